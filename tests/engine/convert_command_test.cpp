// The Convert command over whole characters: which fields it needs, which rows it converts,
// what it writes, and that the totals are back at zero however it ends.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "converter.h"
#include "integer_text.h"
#include "named_rows.h"
#include "recording_view.h"

namespace verolune {
namespace {

using verolune::testing::PrintTo;

using testing::RecordingView;
using testing::RowTexts;

// Types a character of `type` into `view`'s rows, from the first.
void typeCharacter(RecordingView& view, int type, const std::vector<RowTexts>& rows)
{
    // The type decides how many rows a conversion uses: 0 takes the first, 1 the first two and 2
    // all three.
    view.type = type;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        // at() throws if a case lists more rows than the view has, instead of writing past them.
        view.rows.at(row) = rows[row];
    }
}

// xp and level are the texts written to the view, so they are compared as strings and a negative
// result keeps its sign.
struct CharacterCase {
    const char* meaning;
    int type;
    std::vector<RowTexts> rows;
    const char* xp;
    const char* level;
    int level20Messages;
};

class ConvertCommand : public ::testing::TestWithParam<CharacterCase> { };

TEST_P(ConvertCommand, WritesTheCharactersXpAndLevel)
{
    const CharacterCase& c = GetParam();
    RecordingView view;
    typeCharacter(view, c.type, c.rows);
    Converter converter(view);
    converter.convert();
    EXPECT_EQ(view.resultXp, c.xp);
    EXPECT_EQ(view.resultLevel, c.level);
    EXPECT_EQ(view.notices, 0);
    EXPECT_EQ(static_cast<int>(view.level20Messages.size()), c.level20Messages);
    // The totals are working sums that go back to zero once the result is written; the result
    // itself is read from the view.
    EXPECT_EQ(converter.state().XPTotal, 0);
    EXPECT_EQ(converter.state().NivelTotal, 0);
}

// Asking for the exact method by name changes nothing: it is what every face has always run.
TEST_P(ConvertCommand, ExactMethodAskedForGivesTheSameResult)
{
    const CharacterCase& c = GetParam();
    RecordingView view;
    typeCharacter(view, c.type, c.rows);
    // The test above leaves the method out, so agreement between the two also pins exact as the
    // default.
    Converter converter(view, ConversionMethod::exact);
    converter.convert();
    EXPECT_EQ(view.resultXp, c.xp);
    EXPECT_EQ(view.resultLevel, c.level);
    EXPECT_EQ(static_cast<int>(view.level20Messages.size()), c.level20Messages);
}

// A single class keeps its second-edition level even when its XP falls below that level's
// third-edition minimum: 890 stays at level 2, which starts at 1000. With two or three classes the
// XP is summed and the level is looked up from the total. Guerreiro and Mago at 5000 give 3750 +
// 3000 = 6750, which is level 4 because that level starts at 6000. A negative total reaches no
// level and gives 0, and a total past 190000 stays at 20.
INSTANTIATE_TEST_SUITE_P(Characters, ConvertCommand,
    ::testing::Values(
        CharacterCase{"single_keeps_second_edition_level", 0, {{"Guerreiro", "5000", "0"}}, "3750", "3", 0},
        CharacterCase{
            "single_level_stands_below_third_edition_minimum", 0, {{"Guerreiro", "2100", "10"}}, "890", "2", 0},
        CharacterCase{"single_at_level_20", 0, {{"Guerreiro", "3000000", "0"}}, "190000", "20", 1},
        CharacterCase{"dual_sums_and_takes_third_edition_level", 1, {{"Guerreiro", "5000", "0"}, {"Mago", "5000", "0"}},
            "6750", "4", 0},
        CharacterCase{"dual_total_past_the_top_is_level_20", 1,
            {{"Guerreiro", "2999999", "0"}, {"Mago", "3749999", "0"}}, "379998", "20", 0},
        CharacterCase{"single_negative_xp_keeps_level", 0, {{"Paladino", "3300000", "99"}}, "-35910", "19", 0},
        CharacterCase{"dual_negative_total_is_level_0", 1, {{"Paladino", "3300000", "99"}, {"Bardo", "0", "0"}},
            "-35910", "0", 0},
        CharacterCase{"multi_sums_three_rows", 2,
            {{"Guerreiro", "5000", "0"}, {"Mago", "5000", "0"}, {"Ladrão", "1249", "0"}}, "7749", "4", 0},
        CharacterCase{
            "total_at_a_threshold_opens_the_level", 1, {{"Mago", "2500", "0"}, {"Clérigo", "0", "0"}}, "1000", "2", 0},
        CharacterCase{"single_ignores_the_other_rows", 0, {{"Guerreiro", "5000", "0"}, {"", "", ""}, {"", "", ""}},
            "3750", "3", 0},
        // A class at level 20 among others counts as the top of the third-edition table.
        CharacterCase{"dual_with_one_class_at_level_20", 1, {{"Guerreiro", "3000000", "0"}, {"Mago", "5000", "0"}},
            "193000", "20", 1},
        CharacterCase{"multi_with_one_class_at_level_20_last", 2,
            {{"Clérigo", "0", "0"}, {"Mago", "5000", "0"}, {"Druida", "3500000", "0"}}, "193000", "20", 1},
        CharacterCase{"multi_with_two_classes_at_level_20", 2,
            {{"Guerreiro", "3000000", "0"}, {"Paladino", "3600000", "0"}, {"Mago", "0", "0"}}, "380000", "20", 2}),
    verolune::testing::rowName);

// The conversion manual's quick methods: each class by its second-edition level alone, then summed
// as the exact method sums.
struct MethodCase {
    const char* meaning;
    ConversionMethod method;
    int type;
    std::vector<RowTexts> rows;
    const char* xp;
    const char* level;
    // How many classes reached level 20, since each one shows its own message, whatever the
    // method.
    int level20Messages;
};

class ConvertCommandMethod : public ::testing::TestWithParam<MethodCase> { };

// Apart from the method passed in, this is the same check as for the exact method, including the
// totals going back to zero.
TEST_P(ConvertCommandMethod, PlacesEachClassByItsLevel)
{
    const MethodCase& c = GetParam();
    RecordingView view;
    typeCharacter(view, c.type, c.rows);
    Converter converter(view, c.method);
    converter.convert();
    EXPECT_EQ(view.resultXp, c.xp);
    EXPECT_EQ(view.resultLevel, c.level);
    EXPECT_EQ(view.notices, 0);
    EXPECT_EQ(static_cast<int>(view.level20Messages.size()), c.level20Messages);
    EXPECT_EQ(converter.state().XPTotal, 0);
    EXPECT_EQ(converter.state().NivelTotal, 0);
}

constexpr auto kQuick = ConversionMethod::quick;
constexpr auto kMinimum = ConversionMethod::minimum;

// Quick takes the midpoint of the third-edition level and minimum takes its start. Level 19 runs
// from 171000 to 190000, so quick gives 180500 and minimum 171000. The position inside the
// second-edition level has no effect: Guerreiro at 4000 and at 7999 both give 4500. In the dual
// row 4500 + 4500 = 9000 is level 4, and a class at level 20 adds 190000 by any method, as in
// 190000 + 4500 = 194500.
INSTANTIATE_TEST_SUITE_P(Characters, ConvertCommandMethod,
    ::testing::Values(
        // Guerreiro 5000 is level 3 (4000 to 8000); the third edition's level 3 runs from 3000 to 6000.
        MethodCase{
            "quick_single_is_halfway_through_the_level", kQuick, 0, {{"Guerreiro", "5000", "0"}}, "4500", "3", 0},
        MethodCase{"minimum_single_is_the_levels_minimum", kMinimum, 0, {{"Guerreiro", "5000", "0"}}, "3000", "3", 0},
        MethodCase{"quick_at_a_second_edition_threshold", kQuick, 0, {{"Guerreiro", "4000", "0"}}, "4500", "3", 0},
        MethodCase{"quick_one_below_the_threshold", kQuick, 0, {{"Guerreiro", "3999", "0"}}, "2000", "2", 0},
        MethodCase{"quick_ignores_the_bonus", kQuick, 0, {{"Guerreiro", "7999", "99"}}, "4500", "3", 0},
        MethodCase{"minimum_ignores_a_negative_bonus", kMinimum, 0, {{"Mago", "5000", "-9"}}, "3000", "3", 0},
        MethodCase{"quick_level_1", kQuick, 0, {{"Bardo", "0", "0"}}, "500", "1", 0},
        MethodCase{"minimum_level_1_is_zero", kMinimum, 0, {{"Bardo", "0", "0"}}, "0", "1", 0},
        MethodCase{"quick_level_19", kQuick, 0, {{"Guerreiro", "2999999", "0"}}, "180500", "19", 0},
        MethodCase{"minimum_level_19", kMinimum, 0, {{"Guerreiro", "2750000", "0"}}, "171000", "19", 0},
        // The druid table stops climbing at level 16: 3499999 is still level 15.
        MethodCase{"quick_druid_below_its_top", kQuick, 0, {{"Druida", "3499999", "0"}}, "112500", "15", 0},
        MethodCase{"quick_single_at_level_20", kQuick, 0, {{"Guerreiro", "3000000", "0"}}, "190000", "20", 1},
        MethodCase{"minimum_single_at_level_20", kMinimum, 0, {{"Druida", "3500000", "0"}}, "190000", "20", 1},
        // A text that names no class takes the level-20 outcome, by every method.
        MethodCase{"quick_unknown_class_reads_as_level_20", kQuick, 0, {{"Monge", "5000", "0"}}, "190000", "20", 1},
        MethodCase{"quick_dual_sums_and_takes_third_edition_level", kQuick, 1,
            {{"Guerreiro", "5000", "0"}, {"Mago", "5000", "10"}}, "9000", "4", 0},
        MethodCase{"minimum_multi_total_at_a_threshold_opens_the_level", kMinimum, 2,
            {{"Guerreiro", "5000", "0"}, {"Mago", "5000", "0"}, {"Ladrão", "1249", "0"}}, "6000", "4", 0},
        MethodCase{"quick_dual_with_one_class_at_level_20", kQuick, 1,
            {{"Guerreiro", "3000000", "0"}, {"Mago", "5000", "0"}}, "194500", "20", 1},
        MethodCase{"minimum_multi_with_two_classes_at_level_20", kMinimum, 2,
            {{"Guerreiro", "3000000", "0"}, {"Paladino", "3600000", "0"}, {"Mago", "0", "0"}}, "380000", "20", 2}),
    verolune::testing::rowName);

// Every method refuses the same texts with the same message.
struct RefusedCase {
    const char* meaning;
    RowTexts row;
    const char* message;
};

class ConvertCommandMethodRefuses : public ::testing::TestWithParam<RefusedCase> { };

TEST_P(ConvertCommandMethodRefuses, AsTheExactMethodDoes)
{
    // The loop runs inside one test, so a row passes only if all three methods refuse it alike.
    for (const ConversionMethod method :
        {ConversionMethod::exact, ConversionMethod::quick, ConversionMethod::minimum}) {
        // A new view and converter for each method, so a result left by one cannot hide or cause a
        // failure in the next.
        RecordingView view;
        view.rows[0] = GetParam().row;
        Converter converter(view, method);
        try {
            converter.convert();
            // ADD_FAILURE records the failure and goes on, so the remaining methods are still
            // tried; FAIL would end the test here.
            ADD_FAILURE() << "converted, by method " << static_cast<int>(method);
        } catch (const ConversionError& error) {
            EXPECT_EQ(error.message(), GetParam().message) << "by method " << static_cast<int>(method);
        }
        EXPECT_EQ(view.resultXp, "");
        EXPECT_EQ(converter.state().XPTotal, 0);
    }
}

// The first three texts are refused for what they say. The last bonus is a valid 32-bit integer,
// but applied to 1000 XP it would give more than 21,000,000,000.
INSTANTIATE_TEST_SUITE_P(Characters, ConvertCommandMethodRefuses,
    ::testing::Values(RefusedCase{"negative_xp", {"Mago", "-5", "0"}, "'-5' não é um valor de experiência válido"},
        RefusedCase{"xp_not_a_number", {"Mago", "1x", "0"}, "'1x' is not a valid integer value"},
        RefusedCase{"bonus_not_a_number", {"Mago", "5000", "zz"}, "'zz' is not a valid integer value"},
        // The quick methods place nothing by the bonus, but a bonus no conversion can use is still refused.
        RefusedCase{"bonus_too_large_for_32_bits", {"Mago", "1000", "-2147483648"},
            "'-2147483648' não é um valor de bônus válido"}),
    verolune::testing::rowName);

struct EmptyFieldCase {
    const char* meaning;
    int type;
    std::vector<RowTexts> rows;
};

class ConvertCommandNotice : public ::testing::TestWithParam<EmptyFieldCase> { };

TEST_P(ConvertCommandNotice, ShowsTheNoticeOnceAndConvertsNothing)
{
    RecordingView view;
    typeCharacter(view, GetParam().type, GetParam().rows);
    // The results are filled in beforehand so that the test can tell a result left alone from one
    // that was cleared.
    view.resultXp = "previous xp";
    view.resultLevel = "previous level";
    Converter converter(view);
    converter.convert();
    // One notice for the whole command, and no exception: an empty field is not treated as a
    // conversion error.
    EXPECT_EQ(view.notices, 1);
    EXPECT_EQ(view.resultXp, "previous xp");
    EXPECT_EQ(view.resultLevel, "previous level");
    EXPECT_TRUE(view.level20Messages.empty());
}

// Which fields must be filled depends on the type. The dual and multi rows leave the gap in their
// last class, so a check that stopped at the first one would miss it.
INSTANTIATE_TEST_SUITE_P(Characters, ConvertCommandNotice,
    ::testing::Values(EmptyFieldCase{"single_without_class", 0, {{"", "5000", "0"}}},
        EmptyFieldCase{"single_without_xp", 0, {{"Mago", "", "0"}}},
        EmptyFieldCase{"single_without_bonus", 0, {{"Mago", "5000", ""}}},
        EmptyFieldCase{"dual_without_second_bonus", 1, {{"Mago", "5000", "0"}, {"Bardo", "5000", ""}}},
        EmptyFieldCase{
            "multi_without_third_class", 2, {{"Mago", "5000", "0"}, {"Bardo", "5000", "0"}, {"", "5000", "0"}}},
        // Emptiness is checked before anything converts: a level-20 row shows no message.
        EmptyFieldCase{"empty_field_after_a_level_20_row", 1, {{"Guerreiro", "3000000", "0"}, {"Mago", "", "0"}}},
        // An invalid text earlier in the order does not hide a later empty one.
        EmptyFieldCase{"invalid_xp_with_empty_bonus", 0, {{"Mago", "abc", ""}}}),
    verolune::testing::rowName);

TEST(ConvertCommandErrors, AnErrorPartWayLeavesTheTotalsAtZeroAndWritesNoResult)
{
    RecordingView view;
    view.type = 2;
    // The bad XP is in the third row, so the command fails after the first two classes have been
    // read.
    view.rows = {RowTexts{"Guerreiro", "3000000", "0"}, RowTexts{"Mago", "5000", "0"}, RowTexts{"Bardo", "1x", "0"}};
    Converter converter(view);
    EXPECT_THROW(converter.convert(), ConversionError);
    // The totals are cleared on the way out by an exception too. Otherwise the retry below would
    // start from what the first two rows had added.
    EXPECT_EQ(converter.state().XPTotal, 0);
    EXPECT_EQ(converter.state().NivelTotal, 0);
    // The level-20 row before the failing one has shown its message and written its values.
    EXPECT_EQ(view.level20Messages.size(), 1u);
    EXPECT_EQ(view.resultXp, "190000");
    EXPECT_EQ(view.resultLevel, "20");

    // Only the bad text is mended, and the same converter is used again.
    view.rows[2].xp = "1000";
    converter.convert();
    // Guerreiro at level 20 gives 190000 and Mago at 5000 gives 3000. Bardo's 1000 is 0.8 of the
    // way to 1250, which is 800 of level 1's 1000 XP.
    EXPECT_EQ(view.resultXp, IntToStr(190000 + 3000 + 800));
}

TEST(ConvertCommandErrors, TheNextCommandStartsClean)
{
    RecordingView view;
    view.type = 1;
    // The first row is valid and worth 3750, and the second fails on its negative XP.
    view.rows = {RowTexts{"Guerreiro", "5000", "0"}, RowTexts{"Mago", "-5", "0"}, RowTexts{}};
    Converter converter(view);
    EXPECT_THROW(converter.convert(), ConversionError);
    view.rows[1].xp = "5000";
    converter.convert();
    // 3750 + 3000. Had the failed command left its first class in the total, this would read
    // 10500.
    EXPECT_EQ(view.resultXp, "6750");
    EXPECT_EQ(view.resultLevel, "4");
}

TEST(ConvertCommandErrors, HugeBonusesOverflowingTheTotalAreRefused)
{
    RecordingView view;
    view.type = 2;
    // Each Ladrão row fits in 32 bits by itself: the bonus raises 1249 to about 2,123,000,000,
    // which converts to about 1,699,000,000 XP. Two of them add up to about 3,397,000,000, past
    // the limit of 2,147,483,647, so it is the sum that has to be refused and not a single class.
    view.rows = {RowTexts{"Ladrão", "1249", "-170000000"}, RowTexts{"Ladrão", "1249", "-170000000"},
        RowTexts{"Guerreiro", "3000000", "0"}};
    Converter converter(view);
    EXPECT_THROW(converter.convert(), ConversionError);
    // The refused sum must not stay behind, whole or wrapped around, for the next command.
    EXPECT_EQ(converter.state().XPTotal, 0);
}

TEST(ConvertCommand, RepeatedCommandsGiveTheSameResult)
{
    RecordingView view;
    view.type = 1;
    // Type 1 uses two rows, so the empty third one brings up no notice.
    view.rows = {RowTexts{"Guerreiro", "5000", "0"}, RowTexts{"Mago", "5000", "0"}, RowTexts{}};
    Converter converter(view);
    converter.convert();
    // The second run has the same input; if the total were not reset between them it would give
    // 13500.
    converter.convert();
    EXPECT_EQ(view.resultXp, "6750");
}

} // namespace
} // namespace verolune
