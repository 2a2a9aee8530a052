// The windows' models as the page sees them, through Embind: the main form's and the secondary
// windows'. The page hands in an object with the view's methods; the model's calls reach it with
// component names, which are the page's element ids, and the page reports what the user does in
// the model's own verbs, by the same names.
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include "about_window.h"
#include "key_stroke.h"
#include "main_form.h"
#include "notice_window.h"
#include "secondary_form.h"
#include "translation.h"

namespace {

using emscripten::val;
using verolune::Component;
using verolune::componentName;
using verolune::componentNamed;

std::string nameOf(Component component)
{
    return std::string(componentName(component));
}

class PageView final : public verolune::MainFormView {
public:
    explicit PageView(val page)
        : page_(std::move(page))
    {
    }

    void setText(Component field, const std::string& text) override
    {
        page_.call<void>("setText", nameOf(field), text);
    }
    void keepEdit(Component field, const std::string& text, std::size_t caret) override
    {
        page_.call<void>("keepEdit", nameOf(field), text, static_cast<double>(caret));
    }
    void clearItems(Component list) override { page_.call<void>("clearItems", nameOf(list)); }
    void addItem(Component list, const std::string& text) override { page_.call<void>("addItem", nameOf(list), text); }
    void setChoice(Component list, int index) override { page_.call<void>("setChoice", nameOf(list), index); }
    void setEnabled(Component component, bool enabled) override
    {
        page_.call<void>("setEnabled", nameOf(component), enabled);
    }
    void moveFocus(Component component) override { page_.call<void>("moveFocus", nameOf(component)); }
    void showNotice() override { page_.call<void>("showNotice"); }
    void showLevel20Message(const std::string& text) override { page_.call<void>("showLevel20Message", text); }
    void showErrorReport(const std::string& text) override { page_.call<void>("showErrorReport", text); }
    void showAbout() override { page_.call<void>("showAbout"); }
    void showHelp() override { page_.call<void>("showHelp"); }
    void closeForm() override { page_.call<void>("closeForm"); }

private:
    val page_;
};

// The model and its view, owned together; JavaScript keeps one for the page's life. A name that is
// no component of the main window reports nothing.
class Form final {
public:
    explicit Form(val page)
        : view_(std::move(page))
    {
    }

    void created() { form_.created(); }

    void clicked(const std::string& name)
    {
        if (const std::optional<Component> component = componentNamed(name)) {
            form_.clicked(*component);
        }
    }

    void chosen(const std::string& name, int index)
    {
        if (const std::optional<Component> component = componentNamed(name)) {
            form_.chosen(*component, index);
        }
    }

    // What is left of the key: JavaScript has no reference to a number for the model to change.
    int keyTyped(const std::string& name, int key)
    {
        const std::optional<Component> component = componentNamed(name);
        return component ? form_.keyTyped(*component, key) : key;
    }

    // replaced: {from, to}, the part of the former text the edit replaced in UTF-16 code units, or
    // null where the page cannot tell.
    void edited(const std::string& name, const std::string& text, const val& replaced)
    {
        const std::optional<Component> component = componentNamed(name);
        if (!component) {
            return;
        }
        if (replaced.isNull() || replaced.isUndefined()) {
            form_.edited(*component, text);
        } else {
            form_.edited(*component, text,
                verolune::Replaced{replaced["from"].as<std::size_t>(), replaced["to"].as<std::size_t>()});
        }
    }

private:
    PageView view_;
    verolune::MainForm form_{view_};
};

// A secondary window's model and its view, owned together: JavaScript keeps one for each dialog
// for the page's life, naming the window by the dialog's id. The view is an object with beep()
// and close().
class SecondaryWindow final {
public:
    SecondaryWindow(const std::string& window, val page)
        : view_(std::move(page))
        , form_(designNamed(window), view_)
    {
    }

    void shown() { form_.shown(); }
    void clicked(const std::string& name) { form_.clicked(name); }
    bool cancelCloses() const { return form_.cancelCloses(); }

private:
    class PageView final : public verolune::SecondaryFormView {
    public:
        explicit PageView(val page)
            : page_(std::move(page))
        {
        }
        void beep() override { page_.call<void>("beep"); }
        void close() override { page_.call<void>("close"); }

    private:
        val page_;
    };

    static const verolune::design::WindowDesign& designNamed(std::string_view name)
    {
        for (const verolune::design::WindowDesign* design :
            {&verolune::design::kNoticeWindow, &verolune::design::kAboutWindow}) {
            if (design->name == name) {
                return *design;
            }
        }
        throw std::invalid_argument("no secondary window is named " + std::string(name));
    }

    PageView view_;
    verolune::SecondaryForm form_;
};

// The code point of a text that holds exactly one (UTF-8, as Embind hands JavaScript's strings
// over); nullopt for an empty text or a longer one, such as a key's name.
std::optional<char32_t> soleCodePoint(std::string_view text)
{
    if (text.empty()) {
        return std::nullopt;
    }
    const auto lead = static_cast<unsigned char>(text[0]);
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : 4;
    if (text.size() != length) {
        return std::nullopt;
    }
    char32_t codePoint = length == 1 ? lead : lead & (0x7f >> length);
    for (std::size_t at = 1; at < length; ++at) {
        codePoint = (codePoint << 6) | (static_cast<unsigned char>(text[at]) & 0x3f);
    }
    return codePoint;
}

// The character a key stroke types, from what a keydown event gives (event.key and whether Ctrl
// and Alt are held) or from one character of a beforeinput event's text; null for none.
val typedCharacter(const std::string& key, bool control, bool alt)
{
    verolune::KeyStroke stroke{.control = control, .alt = alt};
    if (key == "Backspace") {
        stroke.key = verolune::KeyStroke::Key::Backspace;
    } else if (key == "Enter") {
        stroke.key = verolune::KeyStroke::Key::Enter;
    } else if (key == "Escape") {
        stroke.key = verolune::KeyStroke::Key::Escape;
    } else if (const std::optional<char32_t> character = soleCodePoint(key)) {
        stroke.key = verolune::KeyStroke::Key::Character;
        stroke.character = *character;
    }
    const std::optional<int> typed = verolune::typedCharacter(stroke);
    return typed ? val(*typed) : val::null();
}

// The language the models show their texts in (class names, the level-20 box, error reports), by
// the page's tag ("pt-BR", "en"), once, before the windows bind. A tag of no language of the
// program leaves Portuguese.
void setLanguage(const std::string& tag)
{
    using verolune::design::Language;
    for (const Language language : {Language::Portuguese, Language::English}) {
        if (verolune::design::languageTag(language) == tag) {
            verolune::design::setLanguage(language);
        }
    }
}

} // namespace

EMSCRIPTEN_BINDINGS(verolune_form)
{
    using namespace emscripten;
    function("setLanguage", &setLanguage);
    function("typedCharacter", &typedCharacter);
    class_<Form>("Form")
        .constructor<val>()
        .function("created", &Form::created)
        .function("clicked", &Form::clicked)
        .function("chosen", &Form::chosen)
        .function("keyTyped", &Form::keyTyped)
        .function("edited", &Form::edited);
    class_<SecondaryWindow>("SecondaryForm")
        .constructor<std::string, val>()
        .function("shown", &SecondaryWindow::shown)
        .function("clicked", &SecondaryWindow::clicked)
        .function("cancelCloses", &SecondaryWindow::cancelCloses);
}
