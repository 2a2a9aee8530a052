// The main form's model as the page sees it, through Embind. The page hands in an object with
// the view's methods; the model's calls reach it with component names, which are the page's
// element ids. Key handlers return the character they let through (0: discarded), since a
// JavaScript number cannot be passed by reference.
#include <string>

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include "form_limits.h"
#include "main_form.h"

namespace {

using emscripten::val;
using verolune::Component;
using verolune::componentName;
using verolune::componentNamed;

class PageView final : public verolune::MainFormView {
public:
    explicit PageView(val page)
        : page_(std::move(page))
    {
    }

    void setText(Component field, const std::string& text) override
    {
        page_.call<void>("setText", componentName(field), text);
    }
    void clearItems(Component list) override { page_.call<void>("clearItems", componentName(list)); }
    void addItem(Component list, const std::string& text) override
    {
        page_.call<void>("addItem", componentName(list), text);
    }
    void setChoice(Component list, int index) override { page_.call<void>("setChoice", componentName(list), index); }
    void setRowEnabled(int row, bool enabled) override { page_.call<void>("setRowEnabled", row, enabled); }
    void moveFocus(Component component) override { page_.call<void>("moveFocus", componentName(component)); }
    void showNotice() override { page_.call<void>("showNotice"); }
    void showLevel20Message(const std::string& text) override { page_.call<void>("showLevel20Message", text); }
    void showErrorReport(const std::string& text) override { page_.call<void>("showErrorReport", text); }
    void showAbout() override { page_.call<void>("showAbout"); }
    void showHelp() override { page_.call<void>("showHelp"); }
    void closeForm() override { page_.call<void>("closeForm"); }

private:
    val page_;
};

// The model and its view, owned together; JavaScript keeps one for the page's life.
class Form final {
public:
    explicit Form(val page)
        : view_(std::move(page))
    {
    }

    void formCreate() { form_.FormCreate(); }
    void typeChosen(int type) { form_.typeChosen(type); }
    void classChosen(const std::string& list, int index) { form_.classChosen(componentNamed(list), index); }
    void textEdited(const std::string& field, const std::string& text)
    {
        form_.textEdited(componentNamed(field), text);
    }

    // The key handler of the component's kind; components without one let every key through.
    int keyPress(const std::string& sender, int key)
    {
        const Component component = componentNamed(sender);
        switch (component) {
        case Component::CB2Cla1:
        case Component::CB2Cla2:
        case Component::CB2Cla3:
            form_.CB2Cla1KeyPress(component, key);
            break;
        case Component::Edt2Xp1:
        case Component::Edt2Xp2:
        case Component::Edt2Xp3:
            form_.Edt2Xp1KeyPress(component, key);
            break;
        case Component::Edt2Bo1:
        case Component::Edt2Bo2:
        case Component::Edt2Bo3:
            form_.Edt2Bo1KeyPress(component, key);
            break;
        default:
            break;
        }
        return key;
    }

    void converterClick() { form_.BtnConverterClick(); }
    void limparClick() { form_.BtnLimparClick(); }
    void sobreClick() { form_.BtnSobreClick(); }
    void ajudaClick() { form_.SBAjudaClick(); }
    void fecharClick() { form_.SBFecharClick(); }

    std::string text(const std::string& field) const { return form_.text(componentNamed(field)); }

private:
    PageView view_;
    verolune::MainForm form_{view_};
};

} // namespace

EMSCRIPTEN_BINDINGS(verolune_form)
{
    using namespace emscripten;
    constant("xpMaxLength", static_cast<int>(verolune::kXpMaxLength));
    constant("bonusMaxLength", static_cast<int>(verolune::kBonusMaxLength));
    class_<Form>("Form")
        .constructor<val>()
        .function("formCreate", &Form::formCreate)
        .function("typeChosen", &Form::typeChosen)
        .function("classChosen", &Form::classChosen)
        .function("textEdited", &Form::textEdited)
        .function("keyPress", &Form::keyPress)
        .function("converterClick", &Form::converterClick)
        .function("limparClick", &Form::limparClick)
        .function("sobreClick", &Form::sobreClick)
        .function("ajudaClick", &Form::ajudaClick)
        .function("fecharClick", &Form::fecharClick)
        .function("text", &Form::text);
}
