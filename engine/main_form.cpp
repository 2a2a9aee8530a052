#include "main_form.h"

#include "conversion_error.h"
#include "key_stroke.h"
#include "user_characters.h"
#include "xp_tables.h"

namespace verolune {

namespace {

using design::Handler;

constexpr std::array<Component, kRowCount> kClassLists{Component::CB2Cla1, Component::CB2Cla2, Component::CB2Cla3};
constexpr std::array<Component, kRowCount> kXpFields{Component::Edt2Xp1, Component::Edt2Xp2, Component::Edt2Xp3};
constexpr std::array<Component, kRowCount> kBonusFields{Component::Edt2Bo1, Component::Edt2Bo2, Component::Edt2Bo3};

// The lists show each class in the user's language, while the form and the conversion keep the
// Portuguese name, which the class tables know it by.
std::string shownClassName(const std::string& className)
{
    return std::string(design::translated(className));
}

// The row of a component among those of one kind, or -1.
int rowIn(Component component, const std::array<Component, kRowCount>& kind)
{
    for (int row = 0; row < kRowCount; ++row) {
        if (kind.at(row) == component) {
            return row;
        }
    }
    return -1;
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

std::string startText(Component field)
{
    return std::string(design::designOf(field).text);
}

} // namespace

std::optional<Component> componentNamed(std::string_view name)
{
    if (const design::ComponentDesign* found = design::findMain(name)) {
        return design::componentOf(*found);
    }
    return std::nullopt;
}

MainForm::MainForm(MainFormView& view)
    : view_(view)
{
    lists_[0].items.assign(kClassNames.begin(), kClassNames.end());
    for (int row = 0; row < kRowCount; ++row) {
        xp_.at(row) = startText(kXpFields.at(row));
        bonus_.at(row) = startText(kBonusFields.at(row));
    }
}

void MainForm::created()
{
    int noKey = 0;
    // The creation handler has no sender of its own; the window's first component stands in.
    run(design::kMainWindow.onCreate, Component::Image, noKey);
}

void MainForm::clicked(Component component)
{
    int noKey = 0;
    run(design::designOf(component).events.click, component, noKey);
}

void MainForm::chosen(Component component, int index)
{
    const design::ComponentDesign& design = design::designOf(component);
    int noKey = 0;
    if (design.kind == design::Kind::RadioGroup) {
        if (index < 0 || index >= static_cast<int>(design.items.size())) {
            return; // no such type: the choice stays
        }
        type_ = index;
        run(design.events.click, component, noKey);
        return;
    }
    const int row = rowIn(component, kClassLists);
    if (row < 0) {
        return;
    }
    ClassListState& state = lists_.at(row);
    state.choice = index >= 0 && index < static_cast<int>(state.items.size()) ? index : -1;
    run(design.events.change, component, noKey);
}

int MainForm::keyTyped(Component component, int key)
{
    run(design::designOf(component).events.keyPress, component, key);
    return key;
}

void MainForm::edited(Component field, const std::string& text, std::optional<Replaced> replaced)
{
    std::string* held = fieldText(field);
    const int limit = design::designOf(field).maxLength;
    if (held == nullptr || design::designOf(field).readOnly) {
        return; // the results are the form's own to write
    }
    if (limit <= 0) {
        *held = text;
        return;
    }
    const auto fieldLimit = static_cast<std::size_t>(limit);
    FittedEdit kept = replaced ? fitEdit(*held, text, fieldLimit, *replaced) : fitEdit(*held, text, fieldLimit);
    *held = kept.text;
    if (kept.text != text) {
        view_.keepEdit(field, kept.text, kept.caret);
    }
}

void MainForm::run(Handler handler, Component sender, int& key)
{
    switch (handler) {
    case Handler::FormCreate:
        return FormCreate();
    case Handler::RG2TipoClick:
        return RG2TipoClick();
    case Handler::CB2Cla1Change:
        return CB2Cla1Change();
    case Handler::CB2Cla2Change:
        return CB2Cla2Change();
    case Handler::CB2Cla1KeyPress:
        return CB2Cla1KeyPress(sender, key);
    case Handler::Edt2Xp1KeyPress:
        return Edt2Xp1KeyPress(sender, key);
    case Handler::Edt2Bo1KeyPress:
        return Edt2Bo1KeyPress(sender, key);
    case Handler::BtnConverterClick:
        return BtnConverterClick();
    case Handler::BtnLimparClick:
        return BtnLimparClick();
    case Handler::BtnSobreClick:
        return BtnSobreClick();
    case Handler::SBAjudaClick:
        return SBAjudaClick();
    case Handler::SBFecharClick:
        return SBFecharClick();
    case Handler::None:
    case Handler::FormShow:
    case Handler::SBOkClick:
        return; // nothing here, or the secondary windows' own (secondary_form.h)
    }
}

// The view starts as the design has it; then, as the classic form's creation does, CB2Cla1Change
// fills the second list with every class, none being chosen yet.
void MainForm::FormCreate()
{
    view_.clearItems(Component::CB2Cla1);
    for (const std::string& item : lists_[0].items) {
        view_.addItem(Component::CB2Cla1, shownClassName(item));
    }
    view_.setChoice(Component::CB2Cla1, lists_[0].choice);
    for (int row = 0; row < kRowCount; ++row) {
        view_.setText(kXpFields.at(row), xp_.at(row));
        view_.setText(kBonusFields.at(row), bonus_.at(row));
    }
    view_.setText(Component::Edt3Niv, resultLevel_);
    view_.setText(Component::Edt3Xp, resultXp_);
    RG2TipoClick();
    CB2Cla1Change();
}

// Rows 1 and 2, every component the design puts in them; row 0 is always enabled. Texts and
// choices of a disabled row stay and show again with it.
void MainForm::RG2TipoClick()
{
    for (const design::ComponentDesign& component : design::kMainComponents) {
        if (component.row > 0) {
            view_.setEnabled(design::componentOf(component), rowEnabled(component.row));
        }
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
    if (const int row = rowIn(sender, kClassLists); row >= 0) {
        view_.moveFocus(kXpFields.at(row));
    }
}

void MainForm::Edt2Xp1KeyPress(Component sender, int& key)
{
    keepDigitsOnly(key);
    if (key != kEnterKey) {
        return;
    }
    if (const int row = rowIn(sender, kXpFields); row >= 0) {
        view_.moveFocus(kBonusFields.at(row));
    }
}

// Enter goes on to the next row's list while that row is in use; in the last row the focus stays.
void MainForm::Edt2Bo1KeyPress(Component sender, int& key)
{
    keepDigitsOnly(key);
    if (key != kEnterKey) {
        return;
    }
    const int row = rowIn(sender, kBonusFields);
    if (row >= 0 && row + 1 < kRowCount && rowEnabled(row + 1)) {
        view_.moveFocus(kClassLists.at(row + 1));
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
        view_.setChoice(kClassLists.at(row), -1);
    }
    for (const Component field : kXpFields) {
        setFieldText(field, startText(field));
    }
    for (const Component field : kBonusFields) {
        setFieldText(field, startText(field));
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

bool MainForm::rowEnabled(int row) const
{
    return row == 0 || (row > 0 && row < kRowCount && row <= type_);
}

int MainForm::itemCount(Component list) const
{
    const int row = rowIn(list, kClassLists);
    return row >= 0 ? static_cast<int>(lists_.at(row).items.size()) : 0;
}

std::string MainForm::itemText(Component list, int index) const
{
    const int row = rowIn(list, kClassLists);
    if (row < 0 || index < 0 || index >= itemCount(list)) {
        return {};
    }
    return lists_.at(row).items.at(index);
}

int MainForm::choice(Component list) const
{
    const int row = rowIn(list, kClassLists);
    return row >= 0 ? lists_.at(row).choice : -1;
}

std::string MainForm::classText(ClassRow row) const
{
    const Component list = kClassLists.at(row);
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
            view_.addItem(kClassLists.at(below), shownClassName(item));
        }
    }
    view_.setChoice(kClassLists.at(below), -1);
}

void MainForm::clearList(int row)
{
    lists_.at(row) = {};
    view_.clearItems(kClassLists.at(row));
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
    if (const int row = rowIn(field, kXpFields); row >= 0) {
        return &xp_.at(row);
    }
    if (const int row = rowIn(field, kBonusFields); row >= 0) {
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
