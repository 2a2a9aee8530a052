#include "main_form.h"

#include <string_view>

#include "conversion_error.h"
#include "xp_tables.h"

namespace verolune {

namespace {

constexpr std::array<std::string_view, static_cast<int>(Component::None)> kComponentNames{"RG2Tipo", "CB2Cla1",
    "CB2Cla2", "CB2Cla3", "Edt2Xp1", "Edt2Xp2", "Edt2Xp3", "Edt2Bo1", "Edt2Bo2", "Edt2Bo3", "Edt3Niv", "Edt3Xp"};

constexpr std::string_view kBonusAtStart = "0";

// The components of a row, and the row of a component (-1 for one of another kind).
Component classList(int row)
{
    return static_cast<Component>(static_cast<int>(Component::CB2Cla1) + row);
}
Component xpField(int row)
{
    return static_cast<Component>(static_cast<int>(Component::Edt2Xp1) + row);
}
Component bonusField(int row)
{
    return static_cast<Component>(static_cast<int>(Component::Edt2Bo1) + row);
}

int rowIn(Component component, Component first)
{
    const int row = static_cast<int>(component) - static_cast<int>(first);
    return row >= 0 && row < kRowCount ? row : -1;
}

bool isDigit(int key)
{
    return key >= '0' && key <= '9';
}

// The number fields' filter: digits, Backspace and Enter pass; any other character is discarded.
void keepDigitsOnly(int& key)
{
    if (!isDigit(key) && key != kBackspaceKey && key != kEnterKey) {
        key = 0;
    }
}

// The first maxLength characters of a UTF-8 text; a character is its lead byte and what follows it.
std::string cutToLength(const std::string& text, std::size_t maxLength)
{
    std::size_t characters = 0;
    for (std::size_t byte = 0; byte < text.size(); ++byte) {
        const bool continuation = (static_cast<unsigned char>(text[byte]) & 0xC0) == 0x80;
        if (!continuation && ++characters > maxLength) {
            return text.substr(0, byte);
        }
    }
    return text;
}

} // namespace

std::string componentName(Component component)
{
    const auto index = static_cast<std::size_t>(component);
    return index < kComponentNames.size() ? std::string(kComponentNames[index]) : std::string();
}

Component componentNamed(const std::string& name)
{
    for (std::size_t index = 0; index < kComponentNames.size(); ++index) {
        if (kComponentNames[index] == name) {
            return static_cast<Component>(index);
        }
    }
    return Component::None;
}

MainForm::MainForm(MainFormView& view)
    : view_(view)
{
    lists_[0].items.assign(kClassNames.begin(), kClassNames.end());
    bonus_.fill(std::string(kBonusAtStart));
}

// The view starts as the design has it; then, as the classic form's creation does, CB2Cla1Change
// fills the second list with every class, none being chosen yet.
void MainForm::FormCreate()
{
    view_.clearItems(Component::CB2Cla1);
    for (const std::string& item : lists_[0].items) {
        view_.addItem(Component::CB2Cla1, item);
    }
    view_.setChoice(Component::CB2Cla1, lists_[0].choice);
    for (int row = 0; row < kRowCount; ++row) {
        view_.setText(xpField(row), xp_.at(row));
        view_.setText(bonusField(row), bonus_.at(row));
    }
    view_.setText(Component::Edt3Niv, resultLevel_);
    view_.setText(Component::Edt3Xp, resultXp_);
    RG2TipoClick();
    CB2Cla1Change();
}

// Row 0 is always enabled; texts and choices of a disabled row stay and show again with it.
void MainForm::RG2TipoClick()
{
    for (int row = 1; row < kRowCount; ++row) {
        view_.setRowEnabled(row, rowEnabled(row));
    }
}

void MainForm::CB2Cla1Change()
{
    clearList(2);
    offerTheOthers(0, 1);
}

void MainForm::CB2Cla2Change()
{
    offerTheOthers(1, 2);
}

void MainForm::CB2Cla1KeyPress(Component sender, int& key)
{
    if (key != kEnterKey) {
        return;
    }
    if (const int row = rowIn(sender, Component::CB2Cla1); row >= 0) {
        view_.moveFocus(xpField(row));
    }
}

void MainForm::Edt2Xp1KeyPress(Component sender, int& key)
{
    keepDigitsOnly(key);
    if (key != kEnterKey) {
        return;
    }
    if (const int row = rowIn(sender, Component::Edt2Xp1); row >= 0) {
        view_.moveFocus(bonusField(row));
    }
}

// Enter goes on to the next row's list while that row is in use; in the last row the focus stays.
void MainForm::Edt2Bo1KeyPress(Component sender, int& key)
{
    keepDigitsOnly(key);
    if (key != kEnterKey) {
        return;
    }
    const int row = rowIn(sender, Component::Edt2Bo1);
    if (row >= 0 && row + 1 < kRowCount && rowEnabled(row + 1)) {
        view_.moveFocus(classList(row + 1));
    }
}

// A text the conversion cannot use ends the command in the application's error report.
void MainForm::BtnConverterClick()
{
    try {
        converter_.convert();
    } catch (const ConversionError& error) {
        view_.showErrorReport(errorReportText(error.message()));
    }
}

// The type and the enabled rows stay; the lists keep their items, since choosing nothing by
// program runs no change handler.
void MainForm::BtnLimparClick()
{
    converter_.resetTotals();
    for (int row = 0; row < kRowCount; ++row) {
        lists_.at(row).choice = -1;
        view_.setChoice(classList(row), -1);
    }
    for (int row = 0; row < kRowCount; ++row) {
        setFieldText(xpField(row), {});
    }
    for (int row = 0; row < kRowCount; ++row) {
        setFieldText(bonusField(row), std::string(kBonusAtStart));
    }
    setFieldText(Component::Edt3Niv, {});
    setFieldText(Component::Edt3Xp, {});
    view_.moveFocus(Component::RG2Tipo);
}

void MainForm::BtnSobreClick()
{
    view_.showAbout();
}

void MainForm::SBAjudaClick()
{
    view_.showHelp();
}

void MainForm::SBFecharClick()
{
    view_.closeForm();
}

void MainForm::typeChosen(int type)
{
    type_ = type;
    RG2TipoClick();
}

void MainForm::classChosen(Component list, int index)
{
    const int row = rowIn(list, Component::CB2Cla1);
    if (row < 0) {
        return;
    }
    ClassListState& state = lists_.at(row);
    state.choice = index >= 0 && index < static_cast<int>(state.items.size()) ? index : -1;
    if (row == 0) {
        CB2Cla1Change();
    } else if (row == 1) {
        CB2Cla2Change();
    }
}

void MainForm::textEdited(Component field, const std::string& text)
{
    const bool xp = rowIn(field, Component::Edt2Xp1) >= 0;
    if (!xp && rowIn(field, Component::Edt2Bo1) < 0) {
        return; // the results are the form's own to write
    }
    const std::string kept = cutToLength(text, xp ? kXpMaxLength : kBonusMaxLength);
    *fieldText(field) = kept;
    if (kept != text) {
        view_.setText(field, kept);
    }
}

bool MainForm::rowEnabled(int row) const
{
    return row == 0 || (row > 0 && row <= type_);
}

int MainForm::itemCount(Component list) const
{
    const int row = rowIn(list, Component::CB2Cla1);
    return row >= 0 ? static_cast<int>(lists_.at(row).items.size()) : 0;
}

std::string MainForm::itemText(Component list, int index) const
{
    const int row = rowIn(list, Component::CB2Cla1);
    if (row < 0 || index < 0 || index >= itemCount(list)) {
        return {};
    }
    return lists_.at(row).items.at(index);
}

int MainForm::choice(Component list) const
{
    const int row = rowIn(list, Component::CB2Cla1);
    return row >= 0 ? lists_.at(row).choice : -1;
}

std::string MainForm::classText(ClassRow row) const
{
    const Component list = classList(row);
    return itemText(list, choice(list));
}

std::string MainForm::xpText(ClassRow row) const
{
    return xp_.at(row);
}

std::string MainForm::bonusText(ClassRow row) const
{
    return bonus_.at(row);
}

std::string MainForm::text(Component field) const
{
    const std::string* text = fieldText(field);
    return text ? *text : std::string();
}

void MainForm::setResultLevel(const std::string& text)
{
    setFieldText(Component::Edt3Niv, text);
}

void MainForm::setResultXp(const std::string& text)
{
    setFieldText(Component::Edt3Xp, text);
}

void MainForm::showNotice()
{
    view_.showNotice();
}

void MainForm::showLevel20Message(std::string_view text)
{
    view_.showLevel20Message(std::string(text));
}

// Fills the list below with the items of the list above other than its choice, none chosen.
void MainForm::offerTheOthers(int above, int below)
{
    clearList(below);
    const std::string chosen = classText(static_cast<ClassRow>(above));
    ClassListState& offered = lists_.at(below);
    for (const std::string& item : lists_.at(above).items) {
        if (item != chosen) {
            offered.items.push_back(item);
            view_.addItem(classList(below), item);
        }
    }
    view_.setChoice(classList(below), -1);
}

void MainForm::clearList(int row)
{
    lists_.at(row) = {};
    view_.clearItems(classList(row));
}

void MainForm::setFieldText(Component field, const std::string& text)
{
    *fieldText(field) = text;
    view_.setText(field, text);
}

std::string* MainForm::fieldText(Component field)
{
    return const_cast<std::string*>(static_cast<const MainForm&>(*this).fieldText(field));
}

const std::string* MainForm::fieldText(Component field) const
{
    if (const int row = rowIn(field, Component::Edt2Xp1); row >= 0) {
        return &xp_.at(row);
    }
    if (const int row = rowIn(field, Component::Edt2Bo1); row >= 0) {
        return &bonus_.at(row);
    }
    if (field == Component::Edt3Niv) {
        return &resultLevel_;
    }
    if (field == Component::Edt3Xp) {
        return &resultXp_;
    }
    return nullptr;
}

} // namespace verolune
