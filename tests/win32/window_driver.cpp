// Drives the Windows edition's main window as a user does, under Wine: clicks at the controls'
// centres, key strokes, a paste from the clipboard. Every case starts the program afresh. Beside
// the real window runs the engine's own main form, told the same actions: what the window must
// show (focus moves, boxes and their texts, cleared fields) is what the form tells its view. Each
// conversion's level and XP are also printed as
//     converted <TAB> case <TAB> CLASSE:XP:BÔNUS ... <TAB> level <TAB> xp
// for the runner to compare with the native command-line converter.
//
//   verolune-window-driver Verolune.exe [--only TEXT]   the cases (those whose name holds TEXT)
//   verolune-window-driver Verolune.exe --pose          the windows held still for screenshots
//   verolune-window-driver Verolune.exe --contrast      every text's contrast on its ground, read
//                                                       from the screen (after a pose, for a picture)
//   verolune-window-driver Verolune.exe --readers       what MSAA tells a screen reader of each control
//   verolune-window-driver Verolune.exe --fits          every text of every window, in each language,
//                                                       measured against its box at the screen's DPI
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <functional>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include <oleacc.h>

#include "about_window.h"
#include "control_ids.h"
#include "dpi.h"
#include "fonts.h"
#include "key_stroke.h"
#include "layout.h"
#include "main_form.h"
#include "notice_window.h"
#include "program_under_test.h"
#include "recording_form_view.h"
#include "standard_boxes.h"
#include "text.h"
#include "translation.h"
#include "user_language.h"
#include "xp_tables.h"

using verolune::Component;
using namespace verolune::wintest;
namespace design = verolune::design;
namespace win32 = verolune::win32;

namespace {

// The three arrays run side by side: index 0, 1 or 2 in each of them is the same row of the grid.
// Code that walks rows uses one index for all three, so they must keep the same order and length.
constexpr Component kLists[] = {Component::CB2Cla1, Component::CB2Cla2, Component::CB2Cla3};
constexpr Component kXpFields[] = {Component::Edt2Xp1, Component::Edt2Xp2, Component::Edt2Xp3};
constexpr Component kBonusFields[] = {Component::Edt2Bo1, Component::Edt2Bo2, Component::Edt2Bo3};
// The text fields compareWithModel holds against the form, the two results included.
constexpr Component kFields[] = {Component::Edt2Xp1, Component::Edt2Xp2, Component::Edt2Xp3, Component::Edt2Bo1,
    Component::Edt2Bo2, Component::Edt2Bo3, Component::Edt3Niv, Component::Edt3Xp};

std::string nameOf(Component component)
{
    return std::string(design::componentName(component));
}

// The index is the component's distance from the start of the design's array, which
// ProgramUnderTest::control takes to find the child window: the fourth component gives 3. An
// unknown name throws, so a renamed component shows up as a failed case and not as a wrong
// control.
std::size_t indexIn(const design::WindowDesign& window, std::string_view name)
{
    const design::ComponentDesign* component = window.find(name);
    check(component != nullptr, "no component " + std::string(name) + " in " + std::string(window.name));
    return static_cast<std::size_t>(component - window.components.data());
}

// The engine's main form, told what the user does to the real window.
struct Model {
    // The view is declared before the form because members are made in that order and the form is
    // given a reference to the view. The form hears that it is created only once both exist,
    // before any case tells it anything.
    Model() { form.created(); }
    verolune::testing::RecordingFormView view;
    verolune::MainForm form{view};
};

// One class of the character as a user enters it, such as {"Guerreiro", "12345", "15"}. The
// numbers are text because they are typed as they stand. A row without a class is for the mouse
// only: the keyboard way needs a name whose first letter it can type.
struct Row {
    std::string_view className; // empty: no class chosen
    std::string_view xp;
    std::string_view bonus;
};

// How the user fills the grid: the mouse picks the type and the classes and clicks into each
// field; the keyboard walks the grid with arrows, letters and Enter from the focus the window
// starts with.
enum class Hand { Keyboard, Mouse };

// Pairs the running program with the model and keeps them in step. A method acts on the real
// window, tells the form the same action, and then waits until the window shows what the form
// says. An action told to only one of the two makes every later comparison wrong, so new steps
// must do both. The waits also keep a key or click from overtaking the one before it.
class Session {
public:
    // Returns only once the main window is found, since the program member waits for it while it
    // is made; a program that does not start throws from here.
    explicit Session(const std::wstring& executable)
        : executable(executable)
        , program(executable)
    {
    }

    // Kept for the help case, which works out the program's folder from it.
    std::wstring executable;
    ProgramUnderTest program;
    Model model;

    // The control is looked up once and the focus polled. The failure's wording is a function, so
    // it names where the focus lies when the time is up, not when the wait began.
    void waitForFocus(Component expected)
    {
        HWND wanted = program.control(expected);
        program.waitUntil([&] { return program.focus() == wanted; },
            [&] { return "the focus in " + nameOf(expected) + " (it is in " + program.focusName() + ")"; });
    }

    // Waits for an exact match. The text now in the field is read again for the failure's wording.
    void waitForText(Component field, const std::string& expected)
    {
        program.waitUntil([&] { return program.text(field) == expected; },
            [&] { return nameOf(field) + " to read \"" + expected + "\" (it reads \"" + program.text(field) + "\")"; });
    }

    // The real window's fields, lists and type against the model's.
    void compareWithModel()
    {
        // The texts are waited for, as the window may still be taking the last action. The lists,
        // the type and the rows after them are read once, so the texts come first.
        for (Component field : kFields) {
            waitForText(field, model.form.text(field));
        }
        for (Component list : kLists) {
            // The items are compared before the choice, since an index means the same class in
            // both only when the lists are equal.
            check(program.items(list) == itemsOf(list), nameOf(list) + " does not offer the classes the form offers");
            check(program.choice(list) == model.form.choice(list),
                nameOf(list) + " has item " + std::to_string(program.choice(list)) + " chosen, the form "
                    + std::to_string(model.form.choice(list)));
        }
        check(program.checked(program.typeButton(model.form.characterType())),
            "the type's button is not the one checked");
        // Rows 1 and 2 are compared; the first row is left out. IsWindowEnabled may return any
        // non-zero value, so it is turned into a bool before it is set against the form's answer.
        for (int row = 1; row < 3; ++row) {
            check((IsWindowEnabled(program.control(kXpFields[row])) != FALSE) == model.form.rowEnabled(row),
                "row " + std::to_string(row) + " is not enabled as the type says");
        }
    }

    // Built anew from the form at each call, so it follows whatever the form's lists hold at that
    // moment.
    std::vector<std::string> itemsOf(Component list) const
    {
        std::vector<std::string> items;
        const int count = model.form.itemCount(list);
        items.reserve(static_cast<std::size_t>(count));
        for (int item = 0; item < count; ++item) {
            // The form keeps the Portuguese names; its lists show them in the program's language.
            items.emplace_back(design::translated(model.form.itemText(list, item)));
        }
        return items;
    }

    // The cases name classes in Portuguese; the lists show them in the program's language.
    int indexOfClass(Component list, std::string_view className) const
    {
        // Both sides are translated, so the comparison holds in either language. The index is good
        // for the list as it stands now; it is asked for just before the choice, not worked out
        // ahead for several rows.
        const std::vector<std::string> items = itemsOf(list);
        for (std::size_t item = 0; item < items.size(); ++item) {
            if (items[item] == design::translated(className)) {
                return static_cast<int>(item);
            }
        }
        throw Failure(nameOf(list) + " does not offer " + std::string(className));
    }

    void chooseTypeByMouse(int type)
    {
        // Clicked first and told to the form second; the waits below need both done, as they
        // compare the window with the form's new state.
        program.click(program.typeButton(type));
        model.form.chosen(Component::RG2Tipo, type);
        program.waitUntil([&] { return program.checked(program.typeButton(type)); },
            "type " + std::to_string(type) + " checked after a click on it");
        // The button can show its check before the rows have followed, so the rows are awaited
        // separately. Without this a click into a row just being enabled could be lost. Edt2Xp3
        // stands for row 2 and Edt2Xp2 for row 1.
        program.waitUntil(
            [&] {
                return (IsWindowEnabled(program.control(Component::Edt2Xp3)) != FALSE) == model.form.rowEnabled(2)
                    && (IsWindowEnabled(program.control(Component::Edt2Xp2)) != FALSE) == model.form.rowEnabled(1);
            },
            "the rows of type " + std::to_string(type) + " enabled");
    }

    void chooseClassByMouse(Component list, std::string_view className)
    {
        // Taken before the form hears of the choice.
        const int index = indexOfClass(list, className);
        // The index comes from the form's list and is used on the real one, so the two have to be
        // equal before the click.
        check(program.items(list) == itemsOf(list), nameOf(list) + " does not offer the classes the form offers");
        program.click(program.control(list));
        // ComboLBox is the system's class for a dropped-down list. It is a top-level window, not a
        // child of the field, which is why it is found by class.
        const HWND dropped = program.waitForWindow(L"ComboLBox");
        // Where the item lies once the list has come to rest under the field.
        POINT point{};
        RECT previous{};
        // Each round works out the click's place again along with the test, so the point kept at
        // the end belongs to the list at rest and not to a place it had while opening.
        program.waitUntil(
            [&] {
                RECT rect{};
                GetWindowRect(dropped, &rect);
                // Two successive rounds must give the same rectangle, and it must have some
                // height, as an empty one would equal the empty start value.
                const bool still = EqualRect(&rect, &previous) && rect.bottom > rect.top;
                previous = rect;
                const auto height = static_cast<int>(SendMessageW(dropped, LB_GETITEMHEIGHT, 0, 0));
                const auto top = static_cast<int>(SendMessageW(dropped, LB_GETTOPINDEX, 0, 0));
                RECT client{};
                GetClientRect(dropped, &client);
                // The middle of the item, counted from the first one in view. With item 5, item 2
                // at the top and a height of 16, y is (5 - 2) * 16 + 8 = 56. It is then turned
                // into screen coordinates, which clickAt needs.
                point = {client.right / 2, (index - top) * height + height / 2};
                ClientToScreen(dropped, &point);
                return still && height > 0;
            },
            "the list of " + nameOf(list) + " dropped down");
        program.clickAt(point);
        model.form.chosen(list, index);
        // The list must be gone as well, since it lies over the fields below it and would catch
        // the next click.
        program.waitUntil([&] { return program.choice(list) == index && !IsWindowVisible(dropped); },
            [&] {
                return std::string(className) + " chosen in " + nameOf(list)
                    + " by a click on it, and the list closed (item " + std::to_string(program.choice(list))
                    + " is chosen)";
            });
    }

    // A click into the field, then its text replaced from the keyboard.
    void replaceByMouse(Component field, std::string_view text)
    {
        // The click gives the focus, but where the caret lands depends on the text under the
        // mouse; End then puts it after the last character, so that Backspace reaches all of them.
        program.click(program.control(field));
        waitForFocus(field);
        program.press(VK_END);
        // One Backspace for each character held. The count is read once before the loop, because
        // the keys are only queued and the field may still show its old text between them.
        for (std::size_t held = program.text(field).size(); held > 0; --held) {
            program.press(VK_BACK);
        }
        // Emptied before the new text: a field that already reads it would otherwise seem done
        // before the keys arrive.
        waitForText(field, "");
        program.type(text);
        // The form is told the finished text once, not each key.
        model.form.edited(field, std::string(text));
        waitForText(field, std::string(text));
    }

    // Enter where the focus is, and the focus where the form moves it.
    void enterFrom(Component from)
    {
        // Counted before the form gets the key, so that a move made by this Enter can be told from
        // earlier ones.
        const std::size_t moves = model.view.focusMoves.size();
        model.form.keyTyped(from, verolune::kEnterKey);
        program.press(VK_RETURN);
        // When the form moves nothing there is nothing to wait for, and the focus is not looked
        // at. The Enter walk relies on this: an unchanged count is how it sees its end.
        if (model.view.focusMoves.size() > moves) {
            waitForFocus(model.view.focusMoves.back());
        }
    }

    // A letter typed in a class list that has the focus: the list's search chooses the first class
    // it starts, as the form's lists offer them.
    void searchClass(Component list, char letter)
    {
        // Stays -1 until an item matches, which both ends the loop at the first match and lets the
        // check below tell that there was none.
        int expected = -1;
        const std::vector<std::string> items = itemsOf(list);
        for (std::size_t item = 0; item < items.size() && expected < 0; ++item) {
            // The letter has to come in lower case. Only the first byte is compared, so it must be
            // a plain ASCII letter; an accent further on, as in "Ladrão", does no harm. The cast
            // keeps bytes above 127 from reaching tolower as negative numbers.
            if (std::tolower(static_cast<unsigned char>(items[item][0])) == letter) {
                expected = static_cast<int>(item);
            }
        }
        check(expected >= 0, std::string("no class in ") + nameOf(list) + " starts with " + letter);
        program.type(std::string(1, letter));
        // The form has no search of its own here: it is told the item the letter should choose,
        // and the wait below proves that the real list chose the same.
        model.form.chosen(list, expected);
        program.waitUntil([&] { return program.choice(list) == expected; },
            [&] {
                return items[static_cast<std::size_t>(expected)] + " chosen in " + nameOf(list) + " by typing " + letter
                    + " (item " + std::to_string(program.choice(list)) + " is)";
            });
    }

    // Gives the character to both window and form, one entry of `rows` for each row of the grid
    // from the first. It leaves the converting to the caller. The keyboard way works only on a
    // window just opened, as it starts from the focus it opens with; the mouse way can follow
    // other actions.
    void fill(Hand hand, int type, const std::vector<Row>& rows)
    {
        if (hand == Hand::Mouse) {
            // The type comes first, since it decides which rows are enabled.
            chooseTypeByMouse(type);
            for (std::size_t row = 0; row < rows.size(); ++row) {
                // A row without a class leaves the list as it is and still gets its numbers.
                if (!rows[row].className.empty()) {
                    chooseClassByMouse(kLists[row], rows[row].className);
                }
                replaceByMouse(kXpFields[row], rows[row].xp);
                replaceByMouse(kBonusFields[row], rows[row].bonus);
            }
            return;
        }
        // The window opens with the focus on the chosen type's button; the arrows choose another.
        program.waitUntil([&] { return program.focus() == program.typeButton(0); },
            [&] {
                return "the focus on the type's first button when the window opens (it is in " + program.focusName()
                    + ")";
            });
        // Each Right moves to the next button, so type 2 takes two presses. The form is told only
        // the type where the arrows stop.
        for (int step = 0; step < type; ++step) {
            program.press(VK_RIGHT);
        }
        model.form.chosen(Component::RG2Tipo, type);
        program.waitUntil([&] { return program.checked(program.typeButton(type)); },
            "type " + std::to_string(type) + " checked by the arrow keys");
        // Tab leaves the group of buttons as a whole, whichever of them is checked, and lands in
        // the first class list.
        program.press(VK_TAB);
        waitForFocus(Component::CB2Cla1);
        for (std::size_t row = 0; row < rows.size(); ++row) {
            const std::string_view shownClass = design::translated(rows[row].className);
            // The letter comes from the name as shown, so it follows the program's language.
            // searchClass wants it in lower case.
            searchClass(kLists[row], static_cast<char>(std::tolower(static_cast<unsigned char>(shownClass[0]))));
            // Another class may start with the same letter and come earlier in the list. This
            // makes sure that the letter chose the class the row names, so rows for the keyboard
            // need a class that is the first with its letter.
            check(program.items(kLists[row])[static_cast<std::size_t>(program.choice(kLists[row]))] == shownClass,
                "typing the first letter did not choose " + std::string(shownClass));
            enterFrom(kLists[row]);
            // Typed without emptying the field; the exact wait below fails if anything else is
            // left in it.
            program.type(rows[row].xp);
            model.form.edited(kXpFields[row], std::string(rows[row].xp));
            waitForText(kXpFields[row], std::string(rows[row].xp));
            enterFrom(kXpFields[row]);
            // The bonus field is emptied first, in the same way as by the mouse, so a value it
            // already holds does not end up in front of the new one.
            program.press(VK_END);
            for (std::size_t held = program.text(kBonusFields[row]).size(); held > 0; --held) {
                program.press(VK_BACK);
            }
            program.type(rows[row].bonus);
            model.form.edited(kBonusFields[row], std::string(rows[row].bonus));
            waitForText(kBonusFields[row], std::string(rows[row].bonus));
            // No Enter after the last row: the focus stays in its bonus field and the caller
            // decides what comes next.
            if (row + 1 < rows.size()) {
                enterFrom(kBonusFields[row]);
            }
        }
    }

    // Checks a message box against what the form reported and closes it with OK. Caption and
    // message must match exactly, in the language shown. The main window has to be both the owner
    // and disabled, as that is what makes the box modal to it.
    void answerBox(std::string_view caption, const std::string& message)
    {
        // Waits for the box to be active, not only visible, before it is read and clicked.
        const HWND box = program.waitForActiveWindow(kMessageBoxClass);
        check(GetWindow(box, GW_OWNER) == program.mainWindow(), "the box is not owned by the main window");
        const ProgramUnderTest::Box shown = program.readBox(box);
        check(shown.caption == caption,
            "a box captioned \"" + shown.caption + "\", not \"" + std::string(caption) + "\"");
        check(shown.message == message, "a box saying \"" + shown.message + "\", not \"" + message + "\"");
        check(!IsWindowEnabled(program.mainWindow()), "the main window takes input while the box shows");
        program.click(GetDlgItem(box, IDOK));
        // Waited for, because the next box has the same class and could be confused with this one.
        program.waitUntilGone(box, "the box \"" + shown.caption + "\"");
    }

    void answerNotice()
    {
        const HWND notice = program.waitForActiveWindow(kNoticeClass);
        check(GetWindow(notice, GW_OWNER) == program.mainWindow(), "the notice is not owned by the main window");
        check(!IsWindowEnabled(program.mainWindow()), "the main window takes input while the notice shows");
        const design::WindowDesign& design = design::kNoticeWindow;
        // Filled in by the wait below and read by the wording, so that a failure tells the last
        // place seen.
        RECT rect{};
        const auto where = [&] {
            return std::to_string(rect.left) + "," + std::to_string(rect.top) + " sized "
                + std::to_string(rect.right - rect.left) + "x" + std::to_string(rect.bottom - rect.top);
        };
        program.waitUntil(
            [&] {
                // The design's offset is compared with a place on the screen, and its client size
                // with the size of the whole window, which fits a window without a frame. The
                // numbers are used as they stand, without scaling to a DPI.
                GetWindowRect(notice, &rect);
                return rect.left == design.offset.left && rect.top == design.offset.top
                    && rect.right - rect.left == design.client.width && rect.bottom - rect.top == design.client.height;
            },
            [&] {
                return "the notice at " + std::to_string(design.offset.left) + "," + std::to_string(design.offset.top)
                    + " sized " + std::to_string(design.client.width) + "x" + std::to_string(design.client.height)
                    + " (it lies at " + where() + ")";
            },
            {kNoticeClass});
        // It has no default or cancel button.
        program.press(VK_RETURN);
        program.press(VK_ESCAPE);
        // That nothing happens cannot be awaited, so the keys get the settling time and the notice
        // is checked afterwards. It is allowed here, or guard would close it and fail.
        program.settle({kNoticeClass});
        check(IsWindow(notice) && IsWindowVisible(notice), "Enter or Esc closed the notice");
        program.click(program.control(notice, indexIn(design, "SBOk")));
        program.waitUntilGone(notice, "the notice");
    }

    // Converter clicked, every box the form shows answered as a user answers it, and the results
    // the form shows.
    void convert()
    {
        // The view gathers what the form tells it across the whole session, so the records are
        // emptied first; what they hold afterwards comes from this command alone.
        model.view.level20Messages.clear();
        model.view.errorReports.clear();
        model.view.notices = 0;
        // The form goes first, because its records say which boxes the real program has to show
        // and the driver must know them before it can answer.
        model.form.clicked(Component::BtnConverter);
        program.click(program.control(Component::BtnConverter));
        // Answered one at a time: level 20 messages, then error reports, then the notice. The
        // program has to show them in this order, as each answer checks the text of the box in
        // front.
        for (const std::string& message : model.view.level20Messages) {
            answerBox(design::translated(design::kInformationCaption), message);
        }
        for (const std::string& message : model.view.errorReports) {
            answerBox(design::translated(design::kErrorReportCaption), message);
        }
        if (model.view.notices > 0) {
            answerNotice();
        }
        // With every expected box answered, no modal window is allowed here, so one box too many
        // fails the case.
        program.settle();
        check(IsWindowEnabled(program.mainWindow()), "the main window takes no input after the command");
        // The results are awaited even when the form reported an error or gave a notice: the
        // fields must then read whatever the form keeps in them.
        waitForText(Component::Edt3Niv, model.form.text(Component::Edt3Niv));
        waitForText(Component::Edt3Xp, model.form.text(Component::Edt3Xp));
    }

    // The result as the native converter's arguments take it.
    void report(std::string_view caseName) const
    {
        std::string arguments;
        // The type's number is also the index of its last row, so type 1 writes two:
        // "Guerreiro:5000:0 Mago:5000:10". The arguments come from the form, while the level and
        // the XP are read from the real window, so the comparison tests what the user sees.
        for (int row = 0; row <= model.form.characterType(); ++row) {
            const auto classRow = static_cast<verolune::ClassRow>(row);
            arguments += (row > 0 ? " " : "") + model.form.classText(classRow) + ":" + model.form.xpText(classRow) + ":"
                + model.form.bonusText(classRow);
        }
        // Ends with a flush, so the runner gets the line at once even through a pipe.
        std::cout << "converted\t" << caseName << '\t' << arguments << '\t' << program.text(Component::Edt3Niv) << '\t'
                  << program.text(Component::Edt3Xp) << std::endl;
    }
};

// One character to enter and convert. `rows` holds one more entry than the number of `type`: one
// for type 0, three for type 2.
struct Conversion {
    std::string_view name;
    Hand hand;
    int type;
    std::vector<Row> rows;
};

// Each type is converted both by keyboard and by mouse. The entries are captured by reference in
// the cases, so the table has to live as long as they do; at namespace scope it does.
const std::vector<Conversion> kConversions = {
    {"single class typed", Hand::Keyboard, 0, {{"Guerreiro", "12345", "15"}}},
    {"dual class typed", Hand::Keyboard, 1, {{"Guerreiro", "5000", "0"}, {"Mago", "5000", "10"}}},
    {"multi class typed", Hand::Keyboard, 2,
        {{"Clérigo", "12000", "5"}, {"Ladrão", "9000", "0"}, {"Mago", "4000", "0"}}},
    {"single class clicked, a bonus below its level", Hand::Mouse, 0, {{"Paladino", "3300000", "99"}}},
    {"dual class clicked", Hand::Mouse, 1, {{"Druida", "3000000", "5"}, {"Ranger", "9000", "10"}}},
    {"multi class clicked", Hand::Mouse, 2,
        {{"Bardo", "0", "0"}, {"Ladrão", "1249", "0"}, {"Guerreiro", "140000", "0"}}},
    {"a class at level 20 tells so", Hand::Mouse, 0, {{"Guerreiro", "3000000", "0"}}},
};

// A character converted first, then a needed field left empty: the notice, and the result stays.
struct EmptyField {
    // The first row must be complete, since it is converted alone as a single class before the
    // rest is filled in. The empty text in a later row is the field left out.
    std::string_view name;
    int type;
    std::vector<Row> rows;
};

// The two ways of leaving something out: a text field that is emptied, and a class that is never
// chosen while its XP and bonus are filled in.
const std::vector<EmptyField> kEmptyFields = {
    {"dual with the second bonus emptied", 1, {{"Guerreiro", "5000", "0"}, {"Mago", "5000", ""}}},
    {"multi without a third class", 2, {{"Guerreiro", "5000", "0"}, {"Mago", "5000", "0"}, {"", "5000", "0"}}},
};

// A text that keys could not put into the field in one go, and the field that takes it by way of
// the clipboard.
struct Paste {
    std::string_view name;
    Component field;
    std::string_view pasted;
};

const std::vector<Paste> kPastes = {
    {"letters pasted into the XP", Component::Edt2Xp1, "12a"},
    {"a blank pasted after the bonus", Component::Edt2Bo1, "5 "},
};

// There may be up to three classes, one for each list, and `type` must enable that many rows.
struct Search {
    std::string_view name;
    int type;
    // The classes whose shown names' first letters are typed in turn into the lists, from the
    // first: the letters differ with the language.
    std::vector<std::string_view> classes;
};

// In the last entry the three choices follow one another, so each later search runs in a list the
// earlier choices may have changed.
const std::vector<Search> kSearches = {
    {"a letter chooses the class it starts", 0, {"Ranger"}},
    {"a class whose name has an accent, by its first letter", 0, {"Ladrão"}},
    {"each list searches the classes left to it", 2, {"Mago", "Bardo", "Paladino"}},
};

// A name, which --only searches and the report prints, and the steps. The steps get a session just
// started and tell failure by throwing.
struct Case {
    std::string name;
    std::function<void(Session&)> run;
};

// Builds the list without running anything. Table entries are captured by reference, which is
// sound because the tables outlive the list. Each group's names share a beginning, so --only
// "notice:" picks out one group.
std::vector<Case> cases()
{
    std::vector<Case> all;
    all.reserve(std::size(kConversions));
    for (const Conversion& conversion : kConversions) {
        all.push_back({"conversion: " + std::string(conversion.name), [&conversion](Session& session) {
                           // The plain path through a session: enter the character, convert it
                           // with its boxes answered, and print the result for the runner.
                           session.fill(conversion.hand, conversion.type, conversion.rows);
                           session.convert();
                           session.report(conversion.name);
                       }});
    }
    for (const EmptyField& empty : kEmptyFields) {
        all.push_back({"notice: " + std::string(empty.name), [&empty](Session& session) {
                           // Only the first row, as type 0, so that there is a result on show
                           // before the field is left empty.
                           session.fill(Hand::Mouse, 0, {empty.rows[0]});
                           session.convert();
                           // The first row keeps what it was given; only the rows the new type
                           // adds are filled in.
                           session.chooseTypeByMouse(empty.type);
                           for (std::size_t row = 1; row < empty.rows.size(); ++row) {
                               if (!empty.rows[row].className.empty()) {
                                   session.chooseClassByMouse(kLists[row], empty.rows[row].className);
                               }
                               session.replaceByMouse(kXpFields[row], empty.rows[row].xp);
                               session.replaceByMouse(kBonusFields[row], empty.rows[row].bonus);
                           }
                           // The first conversion set the count to zero and must have left it
                           // there, so a notice seen later belongs to the second.
                           check(session.model.view.notices == 0, "the notice came before Converter");
                           session.convert();
                           // The conversion has already answered the real notice. This makes sure
                           // that the form asked for exactly one, as otherwise the case would pass
                           // without having met any.
                           check(session.model.view.notices == 1, "the form shows no notice for this character");
                       }});
    }
    for (const Paste& paste : kPastes) {
        all.push_back({"error report: " + std::string(paste.name), [&paste](Session& session) {
                           ProgramUnderTest& program = session.program;
                           session.fill(Hand::Mouse, 0, {{"Mago", "5000", "0"}});
                           // Kept for two uses: its length says how many Backspaces empty the
                           // field, and its text puts the field right again at the end.
                           const std::string before = program.text(paste.field);
                           program.putOnClipboard(paste.pasted);
                           program.click(program.control(paste.field));
                           session.waitForFocus(paste.field);
                           program.press(VK_END);
                           for (std::size_t held = before.size(); held > 0; --held) {
                               program.press(VK_BACK);
                           }
                           // Ctrl+V types a control character, which the number fields discard;
                           // the digit after it shows that it was taken.
                           const bool ctrlVKept = session.model.form.keyTyped(paste.field, 'V' - '@') != 0;
                           // The expected text depends on whether the form keeps the control
                           // character; 'V' - '@' is 22, the code Ctrl+V types. For "12a", a
                           // discarded key leaves the field at "7" and a kept one would give
                           // "12a7". The digit is what makes a discarded key visible, as there
                           // would be nothing else to wait for.
                           program.press('V', {VK_CONTROL});
                           program.type("7");
                           session.waitForText(paste.field, ctrlVKept ? std::string(paste.pasted) + "7" : "7");
                           // Takes the digit away, so the paste that follows goes into an empty
                           // field.
                           program.press(VK_BACK);
                           session.waitForText(paste.field, "");
                           // Shift+Insert pastes past the key filter.
                           program.press(VK_INSERT, {VK_SHIFT});
                           // The form is told the pasted text, but the wait is for the text the
                           // form then holds, in case the two differ.
                           session.model.form.edited(paste.field, std::string(paste.pasted));
                           session.waitForText(paste.field, session.model.form.text(paste.field));
                           session.convert();
                           // The conversion answers as many reports as the form made; the count is
                           // checked so that the case cannot pass with none.
                           check(session.model.view.errorReports.size() == 1, "the form reports no error here");
                           // The program goes on, and the next command starts clean.
                           session.replaceByMouse(paste.field, before);
                           // Had the error left something behind, this second conversion would
                           // show it: an unexpected box or a wrong result fails here.
                           session.convert();
                           session.report(paste.name);
                       }});
    }
    for (int type = 0; type < 3; ++type) {
        // The type is captured by value, since the loop's variable is gone by the time the case
        // runs.
        all.push_back({"Enter walk: " + std::string(design::main_window::kTypes[static_cast<std::size_t>(type)]),
            [type](Session& session) {
                ProgramUnderTest& program = session.program;
                session.chooseTypeByMouse(type);
                // The list is reached by Shift+Tab from the field after it, as a click on the list
                // itself would drop it down.
                program.click(program.control(Component::Edt2Xp1));
                session.waitForFocus(Component::Edt2Xp1);
                program.press(VK_TAB, {VK_SHIFT});
                session.waitForFocus(Component::CB2Cla1);
                Component at = Component::CB2Cla1;
                // Follows the form from field to field. enterFrom waits for the real focus after
                // each move, so window and form take the walk together. It ends at the first Enter
                // that records no move.
                for (;;) {
                    const std::size_t moves = session.model.view.focusMoves.size();
                    session.enterFrom(at);
                    if (session.model.view.focusMoves.size() == moves) {
                        break;
                    }
                    at = session.model.view.focusMoves.back();
                }
                // Where the walk ends the focus stays: a digit typed next lands in the same field.
                check(at == kBonusFields[type], "the walk ends in " + nameOf(at));
                // End, Backspace and a digit replace the last character: a field reading "10"
                // would read "15". The field must hold at least one character, as the expected
                // text is cut by one.
                const std::string before = program.text(at);
                program.press(VK_END);
                program.press(VK_BACK);
                program.type("5");
                session.waitForText(at, before.substr(0, before.size() - 1) + "5");
                // The focus is checked again after the typing, so a move that came late is noticed
                // too.
                session.waitForFocus(at);
            }});
    }
    for (const Search& search : kSearches) {
        all.push_back({"type-to-search: " + std::string(search.name), [&search](Session& session) {
                           ProgramUnderTest& program = session.program;
                           session.chooseTypeByMouse(search.type);
                           for (std::size_t row = 0; row < search.classes.size(); ++row) {
                               // The list reached from the keyboard: a click would drop it down.
                               program.click(program.control(kXpFields[row]));
                               // Waited for before Shift+Tab, as the key would otherwise leave
                               // from wherever the focus still was.
                               session.waitForFocus(kXpFields[row]);
                               program.press(VK_TAB, {VK_SHIFT});
                               session.waitForFocus(kLists[row]);
                               // The first letter of the name in the program's language, so the
                               // same entry serves both languages.
                               const std::string_view shown = design::translated(search.classes[row]);
                               session.searchClass(
                                   kLists[row], static_cast<char>(std::tolower(static_cast<unsigned char>(shown[0]))));
                               // The whole window is compared after each choice, not just the list
                               // that was searched, so a change in the other lists is checked too.
                               session.compareWithModel();
                           }
                       }});
    }
    // Converted first, so the result fields hold something for the command to deal with. What each
    // field and the type must be afterwards is asked of the form, not written down here.
    all.push_back({"Limpar resets the fields and keeps the type", [](Session& session) {
                       session.fill(Hand::Mouse, 1, {{"Guerreiro", "5000", "10"}, {"Mago", "7000", "5"}});
                       session.convert();
                       session.model.form.clicked(Component::BtnLimpar);
                       session.program.click(session.program.control(Component::BtnLimpar));
                       session.compareWithModel();
                   }});
    all.push_back({"about opens, and closes on Esc and by the platform's close", [](Session& session) {
                       ProgramUnderTest& program = session.program;
                       // Both ways of closing run in one session, so the second round also shows
                       // that the window can be opened again.
                       for (const WORD key : {VK_ESCAPE, VK_F4}) {
                           program.click(program.control(Component::BtnSobre));
                           const HWND about = program.waitForActiveWindow(kAboutClass);
                           // The title is compared in the program's language.
                           check(program.text(about) == wide(design::captionOf(design::kAboutWindow)),
                               "the about window is titled \"" + narrow(program.text(about)) + "\"");
                           check(GetWindow(about, GW_OWNER) == program.mainWindow(),
                               "the about window is not owned by the main window");
                           check(!IsWindowEnabled(program.mainWindow()), "the main window takes input under about");
                           if (key == VK_F4) {
                               // Alt+F4 sends the close command the close box sends; under Wine the
                               // close box itself is the window manager's, out of SendInput's reach.
                               program.press(VK_F4, {VK_MENU});
                           } else {
                               program.press(key);
                           }
                           program.waitUntilGone(about, "the about window");
                           // The window can disappear before its owner is enabled again. The next
                           // round clicks a button of the main window, which takes no click until
                           // then.
                           program.waitUntil([&] { return IsWindowEnabled(program.mainWindow()) != FALSE; },
                               "the main window to take input again");
                       }
                   }});
    // The size is that of the whole window, compared with the design's client size without
    // scaling. For a window 600 wide on a primary monitor 1920 wide, the left edge must be at
    // (1920 - 600) / 2 = 660. It is polled, as the window may still be moved just after it shows.
    all.push_back({"start-up: the window centred on the desktop at its designed size", [](Session& session) {
                       const HWND window = session.program.mainWindow();
                       const design::Size size = design::kMainWindow.client;
                       RECT rect{};
                       session.program.waitUntil(
                           [&] {
                               GetWindowRect(window, &rect);
                               return rect.right - rect.left == size.width && rect.bottom - rect.top == size.height
                                   && rect.left == (GetSystemMetrics(SM_CXSCREEN) - size.width) / 2
                                   && rect.top == (GetSystemMetrics(SM_CYSCREEN) - size.height) / 2;
                           },
                           [&] {
                               return "the main window centred on the " + std::to_string(GetSystemMetrics(SM_CXSCREEN))
                                   + "x" + std::to_string(GetSystemMetrics(SM_CYSCREEN)) + " desktop, sized "
                                   + std::to_string(size.width) + "x" + std::to_string(size.height) + " (it lies at "
                                   + std::to_string(rect.left) + "," + std::to_string(rect.top) + " sized "
                                   + std::to_string(rect.right - rect.left) + "x"
                                   + std::to_string(rect.bottom - rect.top) + ")";
                           });
                   }});
    all.push_back(
        {"F1 opens nothing; ? opens the help file beside the program, with the system's viewer", [](Session& session) {
             ProgramUnderTest& program = session.program;
             // The runner plants a library of the viewer's name beside the program, which writes
             // this file when it is loaded.
             const std::wstring marker
                 = session.executable.substr(0, session.executable.find_last_of(L"\\/") + 1) + L"hhctrl.ocx.loaded";
             // Only the file's existence is tested, so the folder must not hold it when the case
             // starts.
             const auto planted = [&] { return GetFileAttributesW(marker.c_str()) != INVALID_FILE_ATTRIBUTES; };
             // Nothing to wait for after F1, so it gets the settling time; a modal window would
             // fail there.
             program.press(VK_F1);
             program.settle();
             program.click(program.control(Component::SBAjuda));
             // The platform's HTML Help viewer, its window of the class it registers.
             constexpr std::wstring_view viewer = L"HH Parent";
             // Either outcome ends the wait, so a loaded library is reported at once and by name
             // instead of as a viewer that never came.
             program.waitUntil([&] { return program.findWindow(viewer) != nullptr || planted(); },
                 "the help viewer, or the planted library loaded", {viewer});
             check(!planted(), "the program loaded the hhctrl.ocx planted in its own folder");
             const HWND help = program.waitForWindow(viewer);
             // Posted, so the driver does not wait on the viewer while it closes.
             PostMessageW(help, WM_CLOSE, 0, 0);
             program.waitUntilGone(help, "the help viewer");
         }});
    all.push_back({"X ends the program with status 0", [](Session& session) {
                       // The session's destructor then finds the process already ended and only
                       // closes its handles, so the status read here is the program's own.
                       session.program.click(session.program.control(Component::SBFechar));
                       const DWORD status = session.program.waitForExit();
                       check(status == 0, "the program ended with status " + std::to_string(status));
                   }});
    return all;
}

// Holds each window still until the runner, which reads the driver's output, has taken its
// picture and answers with a line.
void pose(const std::wstring& executable)
{
    // Walks through the main window, the notice and the about window on a fresh program. Each is
    // closed before the next is opened, because the notice and about disable the main window whose
    // buttons open them.
    Session session(executable);
    ProgramUnderTest& program = session.program;
    // Prints which window stands ready and blocks until a line comes. The flush matters, as the
    // runner waits for that output before it answers. The end of the input also lets it go on.
    const auto hold = [](std::string_view what) {
        std::cout << "pose " << what << std::endl;
        std::string answer;
        std::getline(std::cin, answer);
    };
    program.settle();
    hold("main");
    // Nothing has been entered, so the command brings up the notice; no character has to be filled
    // in for its picture.
    program.click(program.control(Component::BtnConverter));
    const HWND notice = program.waitForActiveWindow(kNoticeClass);
    // Gives the window time to be painted in full before the picture is asked for.
    program.settle({kNoticeClass});
    hold("notice");
    program.click(program.control(notice, indexIn(design::kNoticeWindow, "SBOk")));
    program.waitUntilGone(notice, "the notice");
    program.click(program.control(Component::BtnSobre));
    const HWND about = program.waitForActiveWindow(kAboutClass);
    program.settle({kAboutClass});
    hold("about");
    program.press(VK_ESCAPE);
    program.waitUntilGone(about, "the about window");
    program.click(program.control(Component::SBFechar));
    // Waits for the program to end by itself; its exit status is not looked at here.
    program.waitForExit();
}

// WCAG's relative luminance of a colour on the screen.
double luminance(COLORREF colour)
{
    // Turns a channel into linear light. Small values take the straight part: 10 / 255 is 0.039
    // and is divided, while 11 / 255 is 0.043 and takes the power.
    const auto channel = [](BYTE value) {
        const double c = value / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    // The weights add up to 1, so white gives 1 and black 0.
    return 0.2126 * channel(GetRValue(colour)) + 0.7152 * channel(GetGValue(colour))
        + 0.0722 * channel(GetBValue(colour));
}

double contrast(COLORREF a, COLORREF b)
{
    const double first = luminance(a);
    const double second = luminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

// The contrast of the text in a part of the screen against its ground: the ground is the part's
// commonest colour, the text's the colour that stands out from it most (the core of a glyph, not
// its smoothed edges). 1 where nothing stands out: no text, or text the colour of its ground.
double textContrast(RECT area)
{
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    // An empty part has no pixels to count, and the ground below is taken from a map that must
    // hold something. The result 1 is under the limit, so the text is reported rather than
    // skipped.
    if (width <= 0 || height <= 0) {
        return 1;
    }
    // Copied from the screen and not asked of the window, so it shows the colours as drawn. It
    // also means that whatever covers the window is measured instead.
    HDC screen = GetDC(nullptr);
    HDC copy = CreateCompatibleDC(screen);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    // A negative height puts the top row first. The counting itself does not depend on the order
    // of the rows.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    // At 32 bits a pixel the rows have no padding, so the picture can be read as width * height
    // numbers in one run.
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP picture = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ former = SelectObject(copy, picture);
    BitBlt(copy, 0, 0, width, height, screen, area.left, area.top, SRCCOPY);
    // The bitmap is taken out of the device context, as it cannot be deleted while it is selected
    // there.
    SelectObject(copy, former);
    std::map<COLORREF, int> counts;
    const auto* pixels = static_cast<const std::uint32_t*>(bits);
    for (int at = 0; at < width * height; ++at) {
        const std::uint32_t pixel = pixels[at];
        // The bitmap keeps red in the third byte and a COLORREF keeps it in the lowest: 0x00336699
        // becomes 0x00996633. The top byte is left out, so it cannot split one colour into
        // several.
        ++counts[RGB((pixel >> 16) & 0xff, (pixel >> 8) & 0xff, pixel & 0xff)];
    }
    // The pixels belong to the bitmap, so this comes after the counting.
    DeleteObject(picture);
    DeleteDC(copy);
    ReleaseDC(nullptr, screen);
    // Compared by count, not by colour. On a tie the first in the map, the lowest colour value, is
    // taken.
    const COLORREF ground = std::ranges::max_element(counts, {}, [](const auto& entry) { return entry.second; })->first;
    // Starts at 1, the contrast of the ground with itself, which is the result when there is no
    // other colour.
    double most = 1;
    for (const auto& [colour, count] : counts) {
        most = std::max(most, contrast(colour, ground));
    }
    return most;
}

// Maps the rectangle as two points, giving the client area in screen coordinates, which
// textContrast reads from.
RECT onScreen(HWND control)
{
    RECT area{};
    GetClientRect(control, &area);
    MapWindowPoints(control, nullptr, reinterpret_cast<POINT*>(&area), 2);
    return area;
}

// Every text of the main window against its own ground, under whatever colours the system has:
// the labels, enabled or not, the type's buttons, the groups' captions, and every field and list
// that shows a text. The window is filled and converted first, so that the results show too.
void checkContrast(const std::wstring& executable)
{
    Session session(executable);
    ProgramUnderTest& program = session.program;
    // Type 0 fills one row, which leaves the others disabled, so labels in both states are
    // measured in the same window.
    session.fill(Hand::Mouse, 0, {{"Mago", "5000", "0"}});
    session.convert();
    // Brought to the front because the measuring reads the screen, then given time to paint.
    SetForegroundWindow(program.mainWindow());
    program.settle();
    std::cout << "pose contrast" << std::endl;
    // The wait for a line lets the runner take its picture before the measuring and the closing.
    std::string answer;
    std::getline(std::cin, answer);

    const UINT dpi = GetDpiForWindow(program.mainWindow());
    // The distances below are in the design's pixels at 96 DPI: 18 becomes 27 at 144 DPI.
    const auto px = [dpi](int pixels) { return MulDiv(pixels, static_cast<int>(dpi), 96); };
    struct Measured {
        std::string what;
        double ratio;
    };
    std::vector<Measured> measured;
    const design::WindowDesign& window = design::kMainWindow;
    for (std::size_t index = 0; index < window.components.size(); ++index) {
        const design::ComponentDesign& component = window.components[index];
        const std::string name(component.name);
        switch (component.kind) {
        case design::Kind::Label:
        case design::Kind::Edit:
        case design::Kind::ComboBox: {
            HWND control = program.control(program.mainWindow(), index);
            if (program.text(control).empty()) {
                // Goes on to the next component, so an empty field is not reported as text without
                // contrast.
                continue; // no text to read
            }
            RECT area = onScreen(control);
            if (component.kind == design::Kind::ComboBox) {
                area.right -= GetSystemMetrics(SM_CXVSCROLL) + px(2); // the arrow's button
                // Held to the height the design gives the closed field, so that nothing below it
                // is counted.
                area.bottom = area.top + px(component.rect.height);
                // Moves in from the frame on all sides, whose colour could stand out more than the
                // text's.
                InflateRect(&area, -px(3), -px(3));
            }
            measured.push_back({name, textContrast(area)});
            break;
        }
        case design::Kind::GroupBox:
        case design::Kind::RadioGroup: {
            // The caption's first letters, which the ground's picture draws on the group's colour.
            const RECT group = onScreen(program.control(program.mainWindow(), index));
            // A strip 24 by 10 design pixels at the start of the caption. The rest of the group's
            // area holds other controls and would bring in their colours.
            measured.push_back({name + "'s caption",
                textContrast({group.left + px(9), group.top + px(1), group.left + px(33), group.top + px(11)})});
            for (std::size_t item = 0; item < component.items.size(); ++item) {
                // typeButton finds the buttons of this one group only, so another group's items
                // could not be looked up with it.
                if (component.name != "RG2Tipo") {
                    break;
                }
                RECT area = onScreen(program.typeButton(static_cast<int>(item)));
                // The circle has a strong colour of its own that would be taken for the text's.
                area.left += px(18); // past the button's circle
                measured.push_back({name + " " + std::string(component.items[item]), textContrast(area)});
            }
            break;
        }
        case design::Kind::Image:
        case design::Kind::SpeedButton:
            break;
        }
    }
    int low = 0;
    for (const Measured& text : measured) {
        // Counted here and judged after the loop, so that one run lists every text and not only
        // the first that falls short.
        const bool enough = text.ratio >= 4.5;
        low += enough ? 0 : 1;
        std::cout << (enough ? "ok: " : "FAIL: ") << text.what << " has a contrast of " << text.ratio << ":1"
                  << std::endl;
    }
    check(low == 0, std::to_string(low) + " of " + std::to_string(measured.size()) + " texts under 4.5:1");
    // Reached only when the check holds. Otherwise the session's destructor ends the program.
    program.click(program.control(Component::SBFechar));
    program.waitForExit();
}

// What a screen reader hears of each of the main window's controls through MSAA, held to the
// design (spokenNameOf, descriptionOf). A control for which the system's accessibility answers no
// name or no description is listed as such, not failed: Wine's oleacc takes no annotations, and
// names a field by no label.
void checkReaders(const std::wstring& executable)
{
    Session session(executable);
    ProgramUnderTest& program = session.program;
    program.settle();
    // Needed before the accessibility objects are asked for, and undone once the last of them is
    // released.
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    // Takes the getter as a pointer to member, since the name and the description are asked for in
    // the same way. Any answer but S_OK gives an empty text, which is how the comparisons below
    // recognise silence.
    const auto read = [](IAccessible* object, auto getter) {
        VARIANT self{};
        // Asks about the control itself, not about an element inside it.
        self.vt = VT_I4;
        self.lVal = CHILDID_SELF;
        BSTR text = nullptr;
        std::string result;
        if ((object->*getter)(self, &text) == S_OK && text != nullptr) {
            result = narrow(text);
        }
        // The string belongs to the caller and is freed here; a null one is accepted.
        SysFreeString(text);
        return result;
    };
    int wrong = 0;
    std::vector<std::string> unanswered;
    const design::WindowDesign& window = design::kMainWindow;
    for (std::size_t index = 0; index < window.components.size(); ++index) {
        const design::ComponentDesign& component = window.components[index];
        if (component.kind == design::Kind::Image) {
            continue;
        }
        const std::string name(component.name);
        IAccessible* object = nullptr;
        HWND control = program.control(program.mainWindow(), index);
        const HRESULT found = AccessibleObjectFromWindow(
            control, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible, reinterpret_cast<void**>(&object));
        if (found != S_OK || object == nullptr) {
            char code[16];
            // Two characters for 0x, eight digits and the terminator make 11, within the 16 of the
            // buffer.
            std::snprintf(code, sizeof code, "0x%08lx", static_cast<unsigned long>(found));
            unanswered.push_back(name + " (no object: " + code + ")");
            continue;
        }
        const std::string spoken = read(object, &IAccessible::get_accName);
        const std::string description = read(object, &IAccessible::get_accDescription);
        VARIANT self{};
        self.vt = VT_I4;
        self.lVal = CHILDID_SELF;
        // Stays empty when the role is not answered, and is then printed as -1. The role is
        // printed for the reader and compared with nothing.
        VARIANT role{};
        object->get_accRole(self, &role);
        // Released before the comparisons, as the texts have been copied by now.
        object->Release();
        const std::string wantName = design::spokenNameOf(component);
        const std::string wantDescription(design::descriptionOf(component));
        std::cout << name << ": name \"" << spoken << "\", role " << (role.vt == VT_I4 ? role.lVal : -1)
                  << ", description \"" << description << "\"" << std::endl;
        // Silence where the design has a name is listed, and a different name is a failure. Where
        // the design has no name, whatever the system says is accepted.
        if (spoken.empty() && !wantName.empty()) {
            unanswered.push_back(name + " (name)");
        } else if (spoken != wantName && !wantName.empty()) {
            ++wrong;
            std::cout << "FAIL: " << name << " is called \"" << spoken << "\", not \"" << wantName << "\"" << std::endl;
        }
        // Stricter than the name: a description where the design has none also counts as wrong.
        if (description.empty() && !wantDescription.empty()) {
            unanswered.push_back(name + " (description)");
        } else if (description != wantDescription) {
            ++wrong;
            std::cout << "FAIL: " << name << " is described as \"" << description << "\", not \"" << wantDescription
                      << "\"" << std::endl;
        }
    }
    for (const std::string& what : unanswered) {
        std::cout << "not answered by the system: " << what << std::endl;
    }
    // Comes before the check, which may throw.
    CoUninitialize();
    check(wrong == 0, std::to_string(wrong) + " names or descriptions differ from the design's");
    program.click(program.control(Component::SBFechar));
    program.waitForExit();
}

// What a text of a window needs and the room its box gives it, in device pixels.
struct Fit {
    // Both numbers are widths or both are heights, and the label says which text it is about. A
    // text that needs exactly its room still fits.
    std::string what;
    int needed = 0;
    int room = 0;
};

// The languages every text is measured in, one after the other, whatever the program shows.
constexpr design::Language kLanguages[] = {design::Language::Portuguese, design::Language::English};

// The language's tag, used in the labels of the measurements.
std::string nameOf(design::Language language)
{
    return std::string(design::languageTag(language));
}

std::string quoted(const std::wstring& text)
{
    return "\"" + win32::utf8(text) + "\"";
}

// Measures the texts of one window of the program, as they are in each language, with the fonts the
// window makes from the design at its DPI.
class FitMeasure {
public:
    // The memory device context is only for measuring; nothing is drawn on the window. The design
    // is kept by reference and must outlive the object. The window is needed just for the width of
    // its radio buttons, while the other sizes come from the design.
    FitMeasure(HWND window, const design::WindowDesign& design, UINT dpi)
        : window_(window)
        , design_(design)
        , dpi_(dpi)
        , fonts_(dpi)
        , dc_(CreateCompatibleDC(nullptr))
    {
    }
    // A copy would delete the same device context a second time.
    FitMeasure(const FitMeasure&) = delete;
    FitMeasure& operator=(const FitMeasure&) = delete;
    ~FitMeasure() { DeleteDC(dc_); }

    // The width and height on a single line. The former font goes back into the device context
    // each time, since the fonts belong to fonts_ and must not be left selected when they are
    // deleted.
    SIZE extent(const std::wstring& text, HFONT font) const
    {
        HGDIOBJ former = SelectObject(dc_, font);
        SIZE size{};
        GetTextExtentPoint32W(dc_, text.c_str(), static_cast<int>(text.size()), &size);
        SelectObject(dc_, former);
        return size;
    }

    // The height a text takes broken into lines of `width`.
    int wrappedHeight(const std::wstring& text, HFONT font, int width) const
    {
        HGDIOBJ former = SelectObject(dc_, font);
        RECT area{0, 0, width, 0};
        // Only calculates, and puts the height into the bottom edge, the top being 0. No prefix
        // handling, so an ampersand counts as a character.
        DrawTextW(dc_, text.c_str(), static_cast<int>(text.size()), &area, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
        SelectObject(dc_, former);
        return area.bottom;
    }

    // How far an auto-sized label may grow: to the next component at its right in the same row, or
    // its parent's inner edge.
    int labelRoom(const design::ComponentDesign& label) const
    {
        const design::Rect at = win32::windowRectOf(design_, label);
        // Starts from the window's right edge and is only brought further in by what follows.
        int right = design_.client.width;
        if (const design::ComponentDesign* parent = design_.find(label.parent); parent != nullptr) {
            const design::Rect group = win32::windowRectOf(design_, *parent);
            // For a group at 8 that is 200 wide, the inner edge is at 206.
            right = group.left + group.width - 2; // the group's frame
        }
        for (const design::ComponentDesign& other : design_.components) {
            // Only components with the same parent can stand beside the label; pictures are left
            // out of account.
            if (&other == &label || other.kind == design::Kind::Image || other.parent != label.parent) {
                continue;
            }
            const design::Rect r = win32::windowRectOf(design_, other);
            // Counts when it starts further right and the two overlap in height. For a label from
            // 10 to 23, a field starting at 20 is in the row and one starting at 23 is not.
            if (r.left > at.left && r.top < at.top + at.height && r.top + r.height > at.top) {
                right = std::min(right, r.left);
            }
        }
        // Worked out in the design's pixels and scaled once at the end. A label at 20 with a field
        // at 90 has 70 before scaling.
        return win32::scaled(right - at.left, dpi_);
    }

    // Adds a Fit for each text to `fits` without judging it, so the measurements of several
    // windows can be gathered in one list. Font and box are taken once for a component, as they do
    // not change with the language; the text is then measured in each language.
    void measure(std::vector<Fit>& fits)
    {
        const std::string window(design_.name);
        for (std::size_t index = 0; index < design_.components.size(); ++index) {
            const design::ComponentDesign& component = design_.components[index];
            HFONT font = fonts_.font(design::fontOf(design_, component));
            const RECT place = win32::placeOf(design_, component, dpi_);
            const int width = place.right - place.left;
            const int height = place.bottom - place.top;
            for (design::Language language : kLanguages) {
                const std::wstring text = shown(component.text, language);
                const std::string what = window + "." + std::string(component.name) + " in " + nameOf(language) + " ("
                    + quoted(text) + ")";
                switch (component.kind) {
                case design::Kind::Label:
                    // A wrapped or centred label may run over several lines, so it is broken at
                    // the box's width and its height is what must fit.
                    if (component.wordWrap || component.alignment == design::Alignment::Centre) {
                        fits.push_back({what + ", lines' height", wrappedHeight(text, font, width), height});
                    } else {
                        // On one line the width counts. An auto-sized label may grow past its
                        // designed width, so it is given the space up to its neighbour.
                        fits.push_back(
                            {what, extent(text, font).cx, component.autoSize ? labelRoom(component) : width});
                    }
                    break;
                case design::Kind::SpeedButton:
                    // A button without a text gives nothing to measure.
                    if (!text.empty()) {
                        fits.push_back({what, extent(text, font).cx, width});
                    }
                    break;
                case design::Kind::GroupBox:
                case design::Kind::RadioGroup:
                    // Drawn from 8 pixels in, and as far from the other end.
                    fits.push_back({what + "'s caption", extent(text, font).cx, width - win32::scaled(16, dpi_)});
                    // The buttons' width is read from the live window, which therefore has to be
                    // open while it is measured.
                    for (std::size_t item = 0; item < component.items.size(); ++item) {
                        RECT button{};
                        GetClientRect(GetDlgItem(window_, win32::radioItemId(index, static_cast<int>(item))), &button);
                        const std::wstring itemText = shown(component.items[item], language);
                        // Past the button's circle.
                        fits.push_back({window + "." + std::string(component.name) + " item " + std::to_string(item)
                                + " in " + nameOf(language) + " (" + quoted(itemText) + ")",
                            extent(itemText, font).cx, button.right - win32::scaled(18, dpi_)});
                    }
                    break;
                case design::Kind::ComboBox:
                    // Every class the list may offer, beside the arrow's button.
                    for (std::string_view className : verolune::kClassNames) {
                        const std::wstring item = shown(className, language);
                        // The room is the field's width less the arrow's button, which is as wide
                        // as a scroll bar at this DPI, and less 6 design pixels.
                        fits.push_back({window + "." + std::string(component.name) + " in " + nameOf(language)
                                + " offering " + quoted(item),
                            extent(item, font).cx,
                            width - GetSystemMetricsForDpi(SM_CXVSCROLL, dpi_) - win32::scaled(6, dpi_)});
                    }
                    break;
                case design::Kind::Image:
                case design::Kind::Edit:
                    break; // no text, or the user's
                }
            }
        }
        // Other borders are passed over, so the titles of those windows are not measured.
        if (design_.border == design::Border::Single) {
            // The title, beside the icon and the close box.
            NONCLIENTMETRICSW metrics{};
            // The size must be set before the call, which uses it to tell the version of the
            // structure.
            metrics.cbSize = sizeof metrics;
            SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0, dpi_);
            HFONT captionFont = CreateFontIndirectW(&metrics.lfCaptionFont);
            // The window's width less one caption button, the small icon and 12 design pixels in
            // between.
            const int room = win32::scaled(design_.client.width, dpi_) - GetSystemMetricsForDpi(SM_CXSIZE, dpi_)
                - GetSystemMetricsForDpi(SM_CXSMICON, dpi_) - win32::scaled(12, dpi_);
            for (design::Language language : kLanguages) {
                const std::wstring caption = shown(design_.caption, language);
                fits.push_back({window + "'s title in " + nameOf(language) + " (" + quoted(caption) + ")",
                    extent(caption, captionFont).cx, room});
            }
            // Made here and not by fonts_, so it is deleted here, after the last title has been
            // measured.
            DeleteObject(captionFont);
        }
    }

private:
    // Translates into the language given, not the one set for the program, then applies what the
    // design does to a text before it is shown.
    static std::wstring shown(std::string_view text, design::Language language)
    {
        return win32::wide(design::shownText(design::translated(text, language)));
    }

    HWND window_;
    const design::WindowDesign& design_;
    UINT dpi_;
    win32::Fonts fonts_;
    HDC dc_;
};

// Every text of the three windows, in both languages whichever the program shows, measured against
// its box at the screen's DPI: a text wider than its box fails. The fix is a shorter translation,
// never a larger box.
void checkFits(const std::wstring& executable)
{
    // Takes the main window, the notice and about in turn, each measured while it is open. The
    // measurements are gathered first and judged together at the end.
    Session session(executable);
    ProgramUnderTest& program = session.program;
    program.settle();
    // The main window's DPI is used for all three windows.
    const UINT dpi = GetDpiForWindow(program.mainWindow());
    std::vector<Fit> fits;
    FitMeasure(program.mainWindow(), design::kMainWindow, dpi).measure(fits);
    // On an empty grid this brings up the notice, so nothing has to be filled in first.
    program.click(program.control(Component::BtnConverter));
    const HWND notice = program.waitForActiveWindow(kNoticeClass);
    program.settle({kNoticeClass});
    FitMeasure(notice, design::kNoticeWindow, dpi).measure(fits);
    program.click(program.control(notice, indexIn(design::kNoticeWindow, "SBOk")));
    program.waitUntilGone(notice, "the notice");
    program.click(program.control(Component::BtnSobre));
    const HWND about = program.waitForActiveWindow(kAboutClass);
    program.settle({kAboutClass});
    FitMeasure(about, design::kAboutWindow, dpi).measure(fits);
    program.press(VK_ESCAPE);
    program.waitUntilGone(about, "the about window");

    int misfits = 0;
    for (const Fit& fit : fits) {
        const bool fitsIn = fit.needed <= fit.room;
        misfits += fitsIn ? 0 : 1;
        // The DPI as a percentage of 96: 144 gives 150.
        std::cout << (fitsIn ? "ok: " : "FAIL: ") << fit.what << " takes " << fit.needed << " of " << fit.room
                  << " pixels at " << MulDiv(static_cast<int>(dpi), 100, 96) << " %" << std::endl;
    }
    // Comes after the whole list is printed, so every misfit can be read from one run.
    check(
        misfits == 0, std::to_string(misfits) + " of " + std::to_string(fits.size()) + " texts do not fit their boxes");
    program.click(program.control(Component::SBFechar));
    program.waitForExit();
}
} // namespace

int wmain(int argc, wchar_t** argv)
{
    // Set before any window or coordinate is used. Otherwise Windows could give the driver scaled
    // coordinates, and clicks and measurements would miss the real pixels.
    SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
    if (argc < 2) {
        std::cerr
            << "usage: verolune-window-driver Verolune.exe [--only TEXT | --pose | --contrast | --readers | --fits]\n";
        // A status of its own for wrong usage, apart from 1 for a failed run.
        return 2;
    }
    // The language the program chooses under the same Wine session, by the same rule: the model's
    // texts are then the ones the window must show.
    design::setLanguage(verolune::win32::userLanguage());
    const std::wstring executable = argv[1];
    std::string only;
    // The first mode option found runs and ends the program, so options after it are not read. An
    // option that is not known is passed over.
    for (int at = 2; at < argc; ++at) {
        const std::wstring option = argv[at];
        if (option == L"--pose") {
            // Only Failure is caught, the way checks and waits report what went wrong; the session
            // has already closed the program when it arrives here.
            try {
                pose(executable);
                return 0;
            } catch (const Failure& failure) {
                std::cout << "FAIL: posing: " << failure.what() << std::endl;
                return 1;
            }
        }
        if (option == L"--contrast") {
            try {
                checkContrast(executable);
                return 0;
            } catch (const Failure& failure) {
                std::cout << "FAIL: contrast: " << failure.what() << std::endl;
                return 1;
            }
        }
        if (option == L"--readers") {
            try {
                checkReaders(executable);
                return 0;
            } catch (const Failure& failure) {
                std::cout << "FAIL: readers: " << failure.what() << std::endl;
                return 1;
            }
        }
        if (option == L"--fits") {
            try {
                checkFits(executable);
                return 0;
            } catch (const Failure& failure) {
                std::cout << "FAIL: fits: " << failure.what() << std::endl;
                return 1;
            }
        }
        // Needs a text after it; as the last argument it has no effect. The text is taken along
        // with it, so it is not read as an option itself.
        if (option == L"--only" && at + 1 < argc) {
            only = narrow(argv[++at]);
        }
    }
    int failures = 0;
    int run = 0;
    for (const Case& test : cases()) {
        // With no --only the text is empty and is found in every name, so all cases run. The
        // comparison minds upper and lower case.
        if (test.name.find(only) == std::string::npos) {
            continue;
        }
        ++run;
        try {
            // Made inside the try, so a program that does not start counts as a failure of this
            // case and the rest still run. It is destroyed before the next case begins, whichever
            // way this one ends.
            Session session(executable);
            test.run(session);
            std::cout << "ok: " << test.name << std::endl;
        } catch (const Failure& failure) {
            ++failures;
            std::cout << "FAIL: " << test.name << ": " << failure.what() << std::endl;
        }
    }
    std::cout << run - failures << " of " << run << " cases passed" << std::endl;
    // A run in which no case matched also gives 1, so a mistyped --only does not pass for success.
    return failures == 0 && run > 0 ? 0 : 1;
}
