// The engine as node sees it, through Embind, for the tests. A character converts through the
// same Convert command as on the desktop; a recording view collects what the command shows, so one
// call from JavaScript runs a whole command and returns its outcome. The rules' data and the main
// window's design come along, so the tests take them from here rather than copy them.
#include <string>
#include <string_view>
#include <vector>

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include "conversion_error.h"
#include "converter.h"
#include "main_window.h"
#include "translation.h"
#include "xp_tables.h"

namespace {

using verolune::ClassRow;

// What one Convert command showed. level and xp are the result fields' texts as the command left
// them; error is the error report's text when the command stopped on a conversion error.
struct ConvertOutcome {
    std::string level;
    std::string xp;
    bool notice = false;
    int level20Messages = 0;
    std::string error;
};

// A character given as texts: class, XP and bonus of each row, its row count its type.
class TextsView final : public verolune::ConverterView {
public:
    explicit TextsView(const std::vector<std::string>& texts)
        : texts_(texts)
    {
    }

    int characterType() const override { return static_cast<int>(texts_.size() / 3) - 1; }
    std::string classText(ClassRow row) const override { return text(row, 0); }
    std::string xpText(ClassRow row) const override { return text(row, 1); }
    std::string bonusText(ClassRow row) const override { return text(row, 2); }

    void setResultLevel(const std::string& text) override { outcome.level = text; }
    void setResultXp(const std::string& text) override { outcome.xp = text; }
    void showNotice() override { outcome.notice = true; }
    void showLevel20Message(std::string_view) override { ++outcome.level20Messages; }

    ConvertOutcome outcome;

private:
    std::string text(ClassRow row, std::size_t column) const
    {
        const std::size_t at = std::size_t{row} * 3 + column;
        return at < texts_.size() ? texts_[at] : std::string();
    }

    const std::vector<std::string>& texts_;
};

// texts: class, XP and bonus for each of one to three rows.
ConvertOutcome convertCharacter(const std::vector<std::string>& texts)
{
    TextsView view(texts);
    verolune::Converter converter(view);
    try {
        converter.convert();
    } catch (const verolune::ConversionError& error) {
        view.outcome.error = verolune::errorReportText(error.message());
    }
    return view.outcome;
}

using emscripten::val;

val texts(auto&& items)
{
    val array = val::array();
    for (const auto& item : items) {
        array.call<void>("push", std::string(item));
    }
    return array;
}

// In the order of the first class list.
val classNames()
{
    return texts(verolune::kClassNames);
}

// The second-edition XP table of a class, level 1 first; null for a text that names no class.
val xpTable(const std::string& className)
{
    const verolune::XpTable* table = verolune::tableOfClass(className);
    if (table == nullptr) {
        return val::null();
    }
    val array = val::array();
    for (const std::int32_t xp : *table) {
        array.call<void>("push", xp);
    }
    return array;
}

val rect(const verolune::design::Rect& rect)
{
    val object = val::object();
    object.set("left", rect.left);
    object.set("top", rect.top);
    object.set("width", rect.width);
    object.set("height", rect.height);
    return object;
}

// The main window as designed: its name, caption and client size, and each component in the
// design's order, with its texts as they show.
val mainWindow()
{
    using namespace verolune::design;
    val components = val::array();
    for (const ComponentDesign& design : kMainComponents) {
        val component = val::object();
        component.set("name", std::string(design.name));
        component.set("kind", std::string(kindName(design.kind)));
        component.set("parent", std::string(design.parent));
        component.set("rect", rect(design.rect));
        component.set("text", shownText(design.text));
        component.set("hint", std::string(design.hint));
        component.set("autoSize", design.autoSize);
        component.set("maxLength", design.maxLength);
        component.set("enabled", design.enabled);
        component.set("readOnly", design.readOnly);
        component.set("tabStop", design.tabStop);
        component.set("items", texts(design.items));
        component.set("itemIndex", design.itemIndex);
        val accessible = val::object();
        accessible.set("name", std::string(design.accessible.name));
        accessible.set("description", std::string(design.accessible.description));
        accessible.set("hidden", design.accessible.hidden);
        component.set("accessible", accessible);
        components.call<void>("push", component);
    }
    val window = val::object();
    window.set("name", std::string(kMainWindow.name));
    window.set("caption", std::string(kMainWindow.caption));
    window.set("width", kMainWindow.client.width);
    window.set("height", kMainWindow.client.height);
    window.set("components", components);
    return window;
}

// The language's tag for a list of preferred languages, first first, by the program's rule: what
// the page's choice (web/page/language.js) is held to.
std::string languageFromLocales(const std::vector<std::string>& locales)
{
    const std::vector<std::string_view> views(locales.begin(), locales.end());
    return std::string(verolune::design::languageTag(verolune::design::languageFromLocales(views)));
}

} // namespace

EMSCRIPTEN_BINDINGS(verolune_engine)
{
    using namespace emscripten;
    register_vector<std::string>("StringList");
    value_object<ConvertOutcome>("ConvertOutcome")
        .field("level", &ConvertOutcome::level)
        .field("xp", &ConvertOutcome::xp)
        .field("notice", &ConvertOutcome::notice)
        .field("level20Messages", &ConvertOutcome::level20Messages)
        .field("error", &ConvertOutcome::error);
    function("convertCharacter", &convertCharacter);
    function("classNames", &classNames);
    function("xpTable", &xpTable);
    function("mainWindow", &mainWindow);
    function("languageFromLocales", &languageFromLocales);
}
