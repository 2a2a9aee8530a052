// The main form without a toolkit: which rows the character type enables, what each class list
// offers, the number fields' filter and limits, where Enter moves the focus, what Clear resets, and
// the Convert command through Converter. A front end binds its widgets to it: it reports what the
// user does (keys, edits, choices, clicks) and shows what MainFormView is told.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "converter.h"
#include "form_limits.h"

namespace verolune {

// The components the form's rules address, named as the window's design names them.
enum class Component {
    RG2Tipo,
    CB2Cla1,
    CB2Cla2,
    CB2Cla3,
    Edt2Xp1,
    Edt2Xp2,
    Edt2Xp3,
    Edt2Bo1,
    Edt2Bo2,
    Edt2Bo3,
    Edt3Niv,
    Edt3Xp,
    None, // a name no component of the form has
};

// The component's name, exactly as the design spells it ("CB2Cla1").
std::string componentName(Component component);
// The component of that exact, case-sensitive name; Component::None for any other text.
Component componentNamed(const std::string& name);

// Typed characters as the key handlers see them; 0 is a discarded key.
inline constexpr int kBackspaceKey = 8;
inline constexpr int kEnterKey = 13;

// What the form tells its front end. Texts are UTF-8.
class MainFormView {
public:
    virtual ~MainFormView() = default;

    // The text of an edit field (Edt2Xp1 ... Edt2Bo3, Edt3Niv, Edt3Xp).
    virtual void setText(Component field, const std::string& text) = 0;
    // A class list loses its items and its choice.
    virtual void clearItems(Component list) = 0;
    // A class list gains an item at its end. The choice is set afterwards by setChoice.
    virtual void addItem(Component list, const std::string& text) = 0;
    // A class list's choice by index; -1 chooses nothing.
    virtual void setChoice(Component list, int index) = 0;
    // Row 1 or 2: its class label and list, XP label and field, bonus label and field.
    virtual void setRowEnabled(int row, bool enabled) = 0;
    virtual void moveFocus(Component component) = 0;

    // Modal showings: each returns when the user has closed it.
    virtual void showNotice() = 0;
    virtual void showLevel20Message(const std::string& text) = 0;
    // The application's error report; the text already ends as the report words it.
    virtual void showErrorReport(const std::string& text) = 0;
    virtual void showAbout() = 0;
    virtual void showHelp() = 0;
    // The form closes, and the program with it.
    virtual void closeForm() = 0;
};

class MainForm final : private ConverterView {
public:
    // The form as designed: "Simples", no class chosen, XP fields empty, bonus fields "0". The
    // view hears of it on FormCreate.
    explicit MainForm(MainFormView& view);
    MainForm(const MainForm&) = delete;
    MainForm& operator=(const MainForm&) = delete;

    // Handlers, named after the component and event they serve.
    void FormCreate();
    void RG2TipoClick();
    void CB2Cla1Change();
    void CB2Cla2Change();
    // Key handlers of the three lists, XP fields and bonus fields: sender is the component the key
    // was typed in, key the character it types; a handler that sets key to 0 discards it.
    void CB2Cla1KeyPress(Component sender, int& key);
    void Edt2Xp1KeyPress(Component sender, int& key);
    void Edt2Bo1KeyPress(Component sender, int& key);
    void BtnConverterClick();
    void BtnLimparClick();
    void BtnSobreClick();
    void SBAjudaClick();
    void SBFecharClick();

    // What the toolkit reports.
    // The user chose a type (0 "Simples", 1 "Dupla", 2 "Multi"): runs RG2TipoClick.
    void typeChosen(int type);
    // The user chose an item of a list, by mouse, arrows or search (-1: none), or shortened the
    // search with Backspace, which reports the choice it keeps: runs the list's change handler.
    void classChosen(Component list, int index);
    // A number field's text changed by typing, pasting or editing. A text past the field's limit is
    // cut to it, and the view is told.
    void textEdited(Component field, const std::string& text);

    // The form's state.
    int characterType() const override { return type_; }
    bool rowEnabled(int row) const;
    int itemCount(Component list) const;
    std::string itemText(Component list, int index) const;
    int choice(Component list) const;
    // The chosen item's text, or empty with nothing chosen.
    std::string classText(ClassRow row) const override;
    std::string xpText(ClassRow row) const override;
    std::string bonusText(ClassRow row) const override;
    std::string text(Component field) const;
    const ConversionState& conversionState() const { return converter_.state(); }

private:
    struct ClassListState {
        std::vector<std::string> items;
        int choice = -1;
    };

    // Converter's view: the results and notices go on to the form's view.
    void setResultLevel(const std::string& text) override;
    void setResultXp(const std::string& text) override;
    void showNotice() override;
    void showLevel20Message(std::string_view text) override;

    void offerTheOthers(int above, int below);
    void clearList(int row);
    void setFieldText(Component field, const std::string& text);
    std::string* fieldText(Component field);
    const std::string* fieldText(Component field) const;

    MainFormView& view_;
    int type_ = 0;
    std::array<ClassListState, kRowCount> lists_;
    std::array<std::string, kRowCount> xp_;
    std::array<std::string, kRowCount> bonus_;
    std::string resultLevel_;
    std::string resultXp_;
    Converter converter_{*this};
};

} // namespace verolune
