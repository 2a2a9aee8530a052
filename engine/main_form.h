// The main form without a toolkit: which rows the character type enables, what each class list
// offers, the number fields' filter and limits, where Enter moves the focus, what Clear resets, and
// the Convert command through Converter. A face builds its widgets from the window's design
// (design/main_window.h), reports what the user does to them in the verbs below, and shows what
// MainFormView is told. The verbs run the handlers the design binds to each component's events.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "converter.h"
#include "form_limits.h"
#include "main_window.h"
#include "user_characters.h"

namespace verolune {

using design::Component;
using design::componentName;

// The main window's component of that exact, case-sensitive name; nullopt for any other text.
std::optional<Component> componentNamed(std::string_view name);

// What the form tells its face. Texts are UTF-8.
class MainFormView {
public:
    virtual ~MainFormView() = default;

    // The text of an edit field.
    virtual void setText(Component field, const std::string& text) = 0;
    // An edit left the field longer than it may be: it keeps `text` instead, with the caret at
    // `caret` (in UTF-16 code units, as every toolkit counts them).
    virtual void keepEdit(Component field, const std::string& text, std::size_t caret) = 0;
    // A class list loses its items and its choice.
    virtual void clearItems(Component list) = 0;
    // A class list gains an item at its end. The choice is set afterwards by setChoice.
    virtual void addItem(Component list, const std::string& text) = 0;
    // A class list's choice by index; -1 chooses nothing.
    virtual void setChoice(Component list, int index) = 0;
    virtual void setEnabled(Component component, bool enabled) = 0;
    virtual void moveFocus(Component component) = 0;

    // Modal showings: each returns when the user has closed it.
    // The notice that a needed field is empty: its text is its design's (design/notice_window.h).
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
    // view hears of it once the face reports the window created.
    explicit MainForm(MainFormView& view);
    MainForm(const MainForm&) = delete;
    MainForm& operator=(const MainForm&) = delete;

    // What the user did, as a face reports it.
    // The window and all its components have been built.
    void created();
    // A button was clicked.
    void clicked(Component component);
    // An item was chosen: a type of RG2Tipo, or a class of a list by mouse, arrows or search (-1:
    // none). Shortening a list's search with Backspace reports the choice it keeps.
    void chosen(Component component, int index);
    // A key typed a character in a component (see key_stroke.h); returns what is left of it,
    // 0 when the component's key handler discards it.
    int keyTyped(Component component, int key);
    // A number field's text changed by typing, pasting or editing. A text longer than the field
    // holds is cut to it (user_characters.h), and the view is told. A face that knows which part
    // of the former text the edit replaced says so, and the cut keeps the start of what came in.
    void edited(Component field, const std::string& text, std::optional<Replaced> replaced = std::nullopt);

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

    // The design's handlers, run by the verbs above.
    void run(design::Handler handler, Component sender, int& key);
    void FormCreate();
    void RG2TipoClick();
    void CB2Cla1Change();
    void CB2Cla2Change();
    void CB2Cla1KeyPress(Component sender, int& key);
    void Edt2Xp1KeyPress(Component sender, int& key);
    void Edt2Bo1KeyPress(Component sender, int& key);
    void BtnConverterClick();
    void BtnLimparClick();
    void BtnSobreClick();
    void SBAjudaClick();
    void SBFecharClick();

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
