// The main form's rules without a toolkit: which rows a type enables, what each class list offers,
// the number fields' filter and limits, where Enter moves the focus, and what Clear resets. Each
// case also checks that the view was told everything the form now holds.
#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "key_stroke.h"
#include "main_form.h"
#include "named_rows.h"
#include "recording_form_view.h"
#include "xp_tables.h"

namespace verolune {
namespace {

using testing::PrintTo;
using testing::RecordingFormView;
using testing::rowName;

constexpr std::array kLists{Component::CB2Cla1, Component::CB2Cla2, Component::CB2Cla3};
// The result fields Edt3Niv and Edt3Xp are left out, because the form does not take edits to them.
constexpr std::array kNumberFields{Component::Edt2Xp1, Component::Edt2Xp2, Component::Edt2Xp3, Component::Edt2Bo1,
    Component::Edt2Bo2, Component::Edt2Bo3};

// Keeps the order of kClassNames. The tests compare whole vectors, so a list that offers the right
// classes in another order fails too.
std::vector<std::string> allClassesBut(std::initializer_list<std::string_view> chosen)
{
    std::vector<std::string> classes;
    for (const std::string_view name : kClassNames) {
        if (std::find(chosen.begin(), chosen.end(), name) == chosen.end()) {
            classes.emplace_back(name);
        }
    }
    return classes;
}

class MainFormTest : public ::testing::Test {
protected:
    // Every test body starts after created() has run, from the state that StartsAsDesigned checks.
    MainFormTest() { form.created(); }

    // Chooses an item as a user does in the toolkit's list, which then reports it; no name reports
    // the list's choice again, as Backspace does.
    void choose(Component list, const char* className = nullptr)
    {
        // The report repeats the form's own choice, so the view's selection needs no change first.
        if (className == nullptr) {
            form.chosen(list, form.choice(list));
            return;
        }
        for (int index = 0; index < form.itemCount(list); ++index) {
            if (form.itemText(list, index) == className) {
                // A toolkit's list has already moved its selection when it reports, so the view is
                // changed before the form hears of it. The tests therefore do not require the form
                // to send the choice back.
                view.lists[list].choice = index;
                form.chosen(list, index);
                return;
            }
        }
        // Records the failure without ending the test, so the expectations after the call still
        // run.
        ADD_FAILURE() << className << " is not offered in " << componentName(list);
    }

    // The key as a toolkit reports it typed in its sender; returns what is left.
    int press(Component sender, int key) { return form.keyTyped(sender, key); }

    std::vector<std::string> items(Component list) const
    {
        std::vector<std::string> items;
        for (int index = 0; index < form.itemCount(list); ++index) {
            items.push_back(form.itemText(list, index));
        }
        return items;
    }

    // What the view shows is what the form holds.
    void expectViewShowsTheForm()
    {
        for (const Component list : kLists) {
            // Names the list in both failure messages below, which would otherwise not tell which
            // one differed.
            SCOPED_TRACE(componentName(list));
            EXPECT_EQ(view.lists[list].items, items(list));
            EXPECT_EQ(view.lists[list].choice, form.choice(list));
        }
        for (const Component field : kNumberFields) {
            EXPECT_EQ(view.texts[field], form.text(field)) << componentName(field);
        }
        EXPECT_EQ(view.texts[Component::Edt3Niv], form.text(Component::Edt3Niv));
        EXPECT_EQ(view.texts[Component::Edt3Xp], form.text(Component::Edt3Xp));
        for (int row = 0; row < kRowCount; ++row) {
            EXPECT_EQ(view.rowEnabled(row), form.rowEnabled(row)) << "row " << row;
        }
    }

    // Must stay declared before form: members are built in this order, and form is given a
    // reference to view.
    RecordingFormView view;
    MainForm form{view};
};

TEST_F(MainFormTest, StartsAsDesigned)
{
    EXPECT_EQ(form.characterType(), 0);
    EXPECT_EQ(items(Component::CB2Cla1), allClassesBut({}));
    EXPECT_EQ(items(Component::CB2Cla2), allClassesBut({}));
    // The third list is filled only once the second has a choice, whereas the second is full from
    // the start.
    EXPECT_TRUE(items(Component::CB2Cla3).empty());
    for (const Component list : kLists) {
        // -1 means no choice, since index 0 is already the first class.
        EXPECT_EQ(form.choice(list), -1);
    }
    EXPECT_EQ(form.xpText(0), "");
    // A bonus starts at "0" and not empty, so a conversion can run with only a class and an XP
    // typed.
    EXPECT_EQ(form.bonusText(2), "0");
    EXPECT_FALSE(form.rowEnabled(1));
    EXPECT_FALSE(form.rowEnabled(2));
    EXPECT_TRUE(view.focusMoves.empty());
    expectViewShowsTheForm();
}

struct TypeCase {
    const char* meaning;
    int type;
    bool row1;
    bool row2;
};

class MainFormTypes : public MainFormTest, public ::testing::WithParamInterface<TypeCase> { };

TEST_P(MainFormTypes, EnableTheirRows)
{
    // Turns all three rows on first. From the starting state rows 1 and 2 are already off, and the
    // single type would pass without disabling anything.
    form.chosen(Component::RG2Tipo, 2);
    form.chosen(Component::RG2Tipo, GetParam().type);
    EXPECT_EQ(view.rowEnabled(0), true);
    EXPECT_EQ(view.rowEnabled(1), GetParam().row1);
    EXPECT_EQ(view.rowEnabled(2), GetParam().row2);
    expectViewShowsTheForm();
}

INSTANTIATE_TEST_SUITE_P(Rows, MainFormTypes,
    ::testing::Values(TypeCase{"single_uses_row_0_only", 0, false, false}, TypeCase{"dual_adds_row_1", 1, true, false},
        TypeCase{"multi_uses_all_three", 2, true, true}),
    rowName);

TEST_F(MainFormTest, ATypeTheRadioGroupDoesNotHaveChangesNothing)
{
    // Type 1 is set first so that a fall back to the starting type 0 would show. The two values
    // tried lie just outside the valid range of 0 to 2.
    form.chosen(Component::RG2Tipo, 1);
    for (const int type : {-1, 3}) {
        form.chosen(Component::RG2Tipo, type);
        EXPECT_EQ(form.characterType(), 1) << type;
    }
    expectViewShowsTheForm();
}

TEST_F(MainFormTest, SwitchingTheTypeKeepsWhatTheRowsHeld)
{
    form.chosen(Component::RG2Tipo, 2);
    // The lists are filled from the top down because a choice in one clears the choices below it;
    // choosing Mago last would lose Bardo and Ranger.
    choose(Component::CB2Cla1, "Mago");
    choose(Component::CB2Cla2, "Bardo");
    choose(Component::CB2Cla3, "Ranger");
    form.edited(Component::Edt2Xp2, "1500");
    form.edited(Component::Edt2Bo3, "7");
    // Type 0 disables rows 1 and 2 but must not empty them, so going back to type 2 finds their
    // classes, XP and bonus again.
    form.chosen(Component::RG2Tipo, 0);
    form.chosen(Component::RG2Tipo, 2);
    EXPECT_EQ(form.classText(1), "Bardo");
    EXPECT_EQ(form.classText(2), "Ranger");
    EXPECT_EQ(form.xpText(1), "1500");
    EXPECT_EQ(form.bonusText(2), "7");
    EXPECT_EQ(view.choiceText(Component::CB2Cla3), "Ranger");
}

struct Choice {
    Component list;
    const char* className; // none: Backspace reports the choice the list keeps
};

// The state expected once all the choices have been made in order. An empty string for a row's
// class means that nothing is chosen there, and an empty vector means that the list offers
// nothing.
struct OfferCase {
    const char* meaning;
    std::vector<Choice> choices;
    const char* first;
    std::vector<std::string> second;
    const char* secondChoice;
    std::vector<std::string> third;
    const char* thirdChoice;
};

class MainFormOffers : public MainFormTest, public ::testing::WithParamInterface<OfferCase> { };

TEST_P(MainFormOffers, OfferOnlyClassesNotChosenAbove)
{
    const OfferCase& c = GetParam();
    for (const Choice& choice : c.choices) {
        choose(choice.list, choice.className);
    }
    EXPECT_EQ(form.classText(0), c.first);
    EXPECT_EQ(items(Component::CB2Cla2), c.second);
    EXPECT_EQ(form.classText(1), c.secondChoice);
    EXPECT_EQ(items(Component::CB2Cla3), c.third);
    EXPECT_EQ(form.classText(2), c.thirdChoice);
    expectViewShowsTheForm();
}

constexpr auto CB2Cla1 = Component::CB2Cla1;
constexpr auto CB2Cla2 = Component::CB2Cla2;
constexpr auto CB2Cla3 = Component::CB2Cla3;

// A report from the first list refills the second without the class chosen and empties the third;
// a report from the second refills the third without both. After Mago, Bardo and Druida, choosing
// Guerreiro leaves the second list with all but Guerreiro and no choice, and the third with
// nothing. Reporting an unchanged choice does the same, so Backspace in the first list keeps Mago
// but loses Bardo and Druida.
INSTANTIATE_TEST_SUITE_P(Lists, MainFormOffers,
    ::testing::Values(OfferCase{"first_choice_offers_the_other_seven", {{CB2Cla1, "Mago"}}, "Mago",
                          allClassesBut({"Mago"}), "", {}, ""},
        OfferCase{"second_choice_offers_the_other_six", {{CB2Cla1, "Mago"}, {CB2Cla2, "Bardo"}}, "Mago",
            allClassesBut({"Mago"}), "Bardo", allClassesBut({"Mago", "Bardo"}), ""},
        OfferCase{"third_choice_changes_no_list", {{CB2Cla1, "Mago"}, {CB2Cla2, "Bardo"}, {CB2Cla3, "Ranger"}}, "Mago",
            allClassesBut({"Mago"}), "Bardo", allClassesBut({"Mago", "Bardo"}), "Ranger"},
        OfferCase{"new_first_choice_empties_the_second_and_third",
            {{CB2Cla1, "Mago"}, {CB2Cla2, "Bardo"}, {CB2Cla3, "Druida"}, {CB2Cla1, "Guerreiro"}}, "Guerreiro",
            allClassesBut({"Guerreiro"}), "", {}, ""},
        OfferCase{"backspace_in_the_first_list_refills_the_others",
            {{CB2Cla1, "Mago"}, {CB2Cla2, "Bardo"}, {CB2Cla3, "Druida"}, {CB2Cla1, nullptr}}, "Mago",
            allClassesBut({"Mago"}), "", {}, ""},
        OfferCase{"backspace_in_the_second_list_refills_the_third",
            {{CB2Cla1, "Mago"}, {CB2Cla2, "Bardo"}, {CB2Cla3, "Druida"}, {CB2Cla2, nullptr}}, "Mago",
            allClassesBut({"Mago"}), "Bardo", allClassesBut({"Mago", "Bardo"}), ""}),
    rowName);

struct KeyCase {
    const char* meaning;
    int key;
    // True when the key comes back unchanged, false when the form returns 0 to swallow it.
    bool kept;
};

class MainFormNumberKeys : public MainFormTest, public ::testing::WithParamInterface<KeyCase> { };

TEST_P(MainFormNumberKeys, PassOnlyDigitsBackspaceAndEnter)
{
    // One field of each kind is tried. Edt2Bo3 sits in a row that the starting type disables, so
    // the filter must not depend on its row being in use.
    for (const Component field : {Component::Edt2Xp1, Component::Edt2Bo3}) {
        EXPECT_EQ(press(field, GetParam().key), GetParam().kept ? GetParam().key : 0) << componentName(field);
    }
}

// The minus and dollar signs are swallowed although StrToInt can read them, so the keyboard is
// held to a stricter form than the conversion. The key 0x663 is a digit in Unicode but lies
// outside '0' to '9', and a filter that asked for any Unicode digit would let it through.
INSTANTIATE_TEST_SUITE_P(Filter, MainFormNumberKeys,
    ::testing::Values(KeyCase{"digit_zero", '0', true}, KeyCase{"digit_nine", '9', true},
        KeyCase{"backspace", kBackspaceKey, true}, KeyCase{"enter", kEnterKey, true}, KeyCase{"letter", 'a', false},
        KeyCase{"minus_sign", '-', false}, KeyCase{"blank", ' ', false}, KeyCase{"dollar_of_hexadecimal", '$', false},
        KeyCase{"ctrl_c", 3, false}, KeyCase{"ctrl_v", 22, false}, KeyCase{"ctrl_x", 24, false},
        KeyCase{"ctrl_z", 26, false}, KeyCase{"escape", 27, false}, KeyCase{"arabic_indic_digit", 0x663, false}),
    rowName);

TEST_F(MainFormTest, ClassListsFilterNoKey)
{
    // The filter goes by the sender: the same 'a' comes back as 0 from an XP field.
    EXPECT_EQ(press(Component::CB2Cla1, 'a'), 'a');
    EXPECT_EQ(press(Component::CB2Cla2, 27), 27);
}

struct EnterCase {
    const char* meaning;
    int type;
    Component from;
    std::optional<Component> to; // none: the focus stays
};

class MainFormEnter : public MainFormTest, public ::testing::WithParamInterface<EnterCase> { };

TEST_P(MainFormEnter, WalksTheGrid)
{
    const EnterCase& c = GetParam();
    // Choosing the type must not move the focus itself, because the comparison below counts every
    // move since the form was made.
    form.chosen(Component::RG2Tipo, c.type);
    EXPECT_EQ(press(c.from, kEnterKey), kEnterKey); // it still goes to the field it was typed in
    // Comparing the whole list catches a second move as well as a wrong one, and an empty list
    // means that no move may happen.
    const std::vector<Component> expected = c.to ? std::vector{*c.to} : std::vector<Component>{};
    EXPECT_EQ(view.focusMoves, expected);
}

// Within a row Enter goes from the list to the XP and then to the bonus. From a bonus it goes on
// only if the type uses the next row: Edt2Bo1 keeps the focus with type 0 and passes it to CB2Cla2
// with type 1. The last bonus does not wrap round to the top.
INSTANTIATE_TEST_SUITE_P(Targets, MainFormEnter,
    ::testing::Values(EnterCase{"first_list_to_its_xp", 0, Component::CB2Cla1, Component::Edt2Xp1},
        EnterCase{"first_xp_to_its_bonus", 0, Component::Edt2Xp1, Component::Edt2Bo1},
        EnterCase{"first_bonus_stays_with_one_class", 0, Component::Edt2Bo1, std::nullopt},
        EnterCase{"first_bonus_to_the_second_list", 1, Component::Edt2Bo1, Component::CB2Cla2},
        EnterCase{"second_list_to_its_xp", 1, Component::CB2Cla2, Component::Edt2Xp2},
        EnterCase{"second_xp_to_its_bonus", 1, Component::Edt2Xp2, Component::Edt2Bo2},
        EnterCase{"second_bonus_stays_with_two_classes", 1, Component::Edt2Bo2, std::nullopt},
        EnterCase{"second_bonus_to_the_third_list", 2, Component::Edt2Bo2, Component::CB2Cla3},
        EnterCase{"third_list_to_its_xp", 2, Component::CB2Cla3, Component::Edt2Xp3},
        EnterCase{"third_xp_to_its_bonus", 2, Component::Edt2Xp3, Component::Edt2Bo3},
        EnterCase{"third_bonus_stays", 2, Component::Edt2Bo3, std::nullopt}),
    rowName);

struct LimitCase {
    const char* meaning;
    Component field;
    const char* edited;
    const char* kept;
};

class MainFormLimits : public MainFormTest, public ::testing::WithParamInterface<LimitCase> { };

TEST_P(MainFormLimits, HoldForAnyEdit)
{
    const LimitCase& c = GetParam();
    // Read before the edit, because edited() reports to the form alone and leaves the recording
    // view as it was. If the text fits, the view must still hold this value afterwards.
    const std::string before = view.texts[c.field];
    form.edited(c.field, c.edited);
    EXPECT_EQ(form.text(c.field), c.kept);
    // The view already shows a text within the limit; a cut one it is told.
    EXPECT_EQ(view.texts[c.field], std::string(c.kept) == c.edited ? before : c.kept);
}

// An XP keeps eight characters and a bonus two, cut at the end: "099" becomes "09", not "99".
// Characters are counted and not bytes: nine accented letters take 18 bytes in UTF-8 and keep
// eight letters, where a limit of eight bytes would leave four.
INSTANTIATE_TEST_SUITE_P(Fields, MainFormLimits,
    ::testing::Values(LimitCase{"xp_of_eight_characters", Component::Edt2Xp2, "12345678", "12345678"},
        LimitCase{"xp_past_eight_is_cut", Component::Edt2Xp1, "123456789012", "12345678"},
        LimitCase{"bonus_past_two_is_cut", Component::Edt2Bo1, "099", "09"},
        LimitCase{"pasted_text_is_not_filtered", Component::Edt2Xp3, "-$1F", "-$1F"},
        LimitCase{"accented_letters_count_once", Component::Edt2Xp1, "ééééééééé", "éééééééé"}),
    rowName);

TEST_F(MainFormTest, ResultFieldsAreTheFormsOwn)
{
    // An edit reported for a result field is dropped, so the field stays empty.
    form.edited(Component::Edt3Xp, "123");
    EXPECT_EQ(form.text(Component::Edt3Xp), "");
}

TEST_F(MainFormTest, ClearAfterAConversionEmptiesTheFieldsAndKeepsTypeAndLists)
{
    form.chosen(Component::RG2Tipo, 1);
    choose(Component::CB2Cla1, "Guerreiro");
    choose(Component::CB2Cla2, "Mago");
    form.edited(Component::Edt2Xp1, "5000");
    form.edited(Component::Edt2Xp2, "5000");
    form.edited(Component::Edt2Bo2, "10");
    form.clicked(Component::BtnConverter);
    // Stops the test if nothing was converted, since clearing fields that are already empty would
    // prove nothing.
    ASSERT_EQ(view.texts[Component::Edt3Xp], "6450");

    form.clicked(Component::BtnLimpar);
    for (const Component list : kLists) {
        EXPECT_EQ(form.choice(list), -1) << componentName(list);
    }
    for (int row = 0; row < kRowCount; ++row) {
        EXPECT_EQ(form.xpText(static_cast<ClassRow>(row)), "");
        // Clear puts the bonus back to its starting "0", not to an empty text.
        EXPECT_EQ(form.bonusText(static_cast<ClassRow>(row)), "0");
    }
    EXPECT_EQ(form.text(Component::Edt3Xp), "");
    EXPECT_EQ(form.text(Component::Edt3Niv), "");
    // This is the whole history of focus moves, so it also shows that the choices and the
    // conversion made none.
    EXPECT_EQ(view.focusMoves, std::vector{Component::RG2Tipo});
    EXPECT_EQ(form.characterType(), 1);
    // Choosing nothing runs no change handler: the second list still lacks the former first choice.
    EXPECT_EQ(items(Component::CB2Cla2), allClassesBut({"Guerreiro"}));
    expectViewShowsTheForm();

    // Without a new first choice the next conversion finds a needed field empty.
    form.edited(Component::Edt2Xp1, "5000");
    form.clicked(Component::BtnConverter);
    // The count covers both conversions, so it also shows that the first one, with every needed
    // field filled, raised no notice.
    EXPECT_EQ(view.notices, 1);
}

TEST_F(MainFormTest, ConvertShowsTheLevel20Message)
{
    choose(Component::CB2Cla1, "Guerreiro");
    // Seven digits, within the eight that the field keeps, and enough to put this class at level
    // 20, where the result is the fixed 190000.
    form.edited(Component::Edt2Xp1, "3000000");
    form.clicked(Component::BtnConverter);
    EXPECT_EQ(view.level20Messages, std::vector<std::string>{std::string(kLevel20Message)});
    EXPECT_EQ(view.texts[Component::Edt3Niv], "20");
    EXPECT_EQ(view.texts[Component::Edt3Xp], "190000");
}

TEST_F(MainFormTest, ATextTheConversionCannotUseEndsInTheErrorReport)
{
    choose(Component::CB2Cla1, "Mago");
    // Like a paste, edited() does not pass through the key filter, which is how a letter can reach
    // the conversion. The report is StrToInt's message with a full stop added.
    form.edited(Component::Edt2Xp1, "12a");
    form.clicked(Component::BtnConverter);
    EXPECT_EQ(view.errorReports, std::vector<std::string>{"'12a' is not a valid integer value."});
    EXPECT_EQ(view.texts[Component::Edt3Xp], "");

    // A failed conversion must leave the form usable: the corrected text converts, and the count
    // of reports stays at one.
    form.edited(Component::Edt2Xp1, "5000");
    form.clicked(Component::BtnConverter);
    EXPECT_EQ(view.texts[Component::Edt3Xp], "3000");
    EXPECT_EQ(view.errorReports.size(), 1u);
}

TEST_F(MainFormTest, TheOtherButtonsOpenTheirWindowsAndClose)
{
    form.clicked(Component::BtnSobre);
    form.clicked(Component::SBAjuda);
    form.clicked(Component::SBFechar);
    // Each count is exactly one after all three clicks, so no button sets off the action of
    // another.
    EXPECT_EQ(view.abouts, 1);
    EXPECT_EQ(view.helps, 1);
    EXPECT_EQ(view.closes, 1);
}

TEST(ComponentNames, AreExactAndCaseSensitive)
{
    for (const Component component : {Component::RG2Tipo, Component::CB2Cla2, Component::Edt2Bo3, Component::Edt3Xp}) {
        // Looking up a component's own name must lead back to that component.
        EXPECT_EQ(componentNamed(componentName(component)), component) << componentName(component);
    }
    EXPECT_EQ(componentName(Component::Edt2Xp2), "Edt2Xp2");
    // A near match gives no component: neither a difference in case nor a trailing space is
    // forgiven.
    EXPECT_EQ(componentNamed("cb2cla1"), std::nullopt);
    EXPECT_EQ(componentNamed("CB2Cla1 "), std::nullopt);
    EXPECT_EQ(componentNamed(""), std::nullopt);
}

} // namespace
} // namespace verolune
