// One class on its own: level and bracket, effective XP, fraction and third-edition XP.
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "class_arithmetic.h"
#include "converter.h"
#include "integer_text.h"
#include "named_rows.h"
#include "recording_view.h"

namespace verolune {
namespace {

using verolune::testing::PrintTo;

using testing::RecordingView;

// xpMin and xpMax bound the second-edition level, effective is the XP left after the bonus, and
// fraction is how far effective lies between the bounds. The fraction can be below 0 or above 1,
// because the level is chosen from the XP before the bonus is taken away.
struct ClassCase {
    const char* meaning;
    const char* className;
    const char* xp;
    const char* bonus;
    int level;
    std::int32_t xpMin;
    std::int32_t xpMax;
    std::int32_t effective;
    double fraction;
    std::int32_t xp3;
};

class ClassConversion : public ::testing::TestWithParam<ClassCase> {
protected:
    // The converter already exists when the row is filled in, so these tests rely on it reading
    // the view when a command runs and not when it is built.
    void SetUp() override { view.rows[0] = {GetParam().className, GetParam().xp, GetParam().bonus}; }

    // Declared before converter, which is built from it; members are initialized in this order.
    RecordingView view;
    Converter converter{view};
};

TEST_P(ClassConversion, FindsTheLevelAndBracket)
{
    const ClassCase& c = GetParam();
    // Must come first: this call fills in the state that the next lines read.
    EXPECT_EQ(converter.ChecaClasse(0), c.level);
    EXPECT_EQ(converter.state().XPMin, c.xpMin);
    EXPECT_EQ(converter.state().XPMax, c.xpMax);
    EXPECT_FALSE(converter.state().Nivel20);
}

TEST_P(ClassConversion, TakesAwayTheBonusAndMeasuresTheFraction)
{
    // The two arithmetic steps are called directly with the row's own bracket, so a wrong result
    // here points at the arithmetic and not at the table lookup.
    const ClassCase& c = GetParam();
    const auto effective = effectiveXp(StrToInt(c.xp), StrToInt(c.bonus));
    ASSERT_TRUE(effective);
    EXPECT_EQ(*effective, c.effective);
    const auto fraction = bracketFraction(*effective, c.xpMin, c.xpMax);
    ASSERT_TRUE(fraction);
    EXPECT_NEAR(*fraction, c.fraction, 1e-6);
}

TEST_P(ClassConversion, YieldsTheThirdEditionXpAndKeepsTheLevel)
{
    const ClassCase& c = GetParam();
    converter.convert();
    EXPECT_EQ(view.resultXp, IntToStr(c.xp3));
    EXPECT_EQ(view.resultLevel, IntToStr(c.level));
    EXPECT_EQ(converter.state().NivelClasse[0], c.level);
    EXPECT_TRUE(view.level20Messages.empty());
}

TEST_P(ClassConversion, KeepsItsWorkingForTheFrontEnds)
{
    const ClassCase& c = GetParam();
    converter.convert();
    // Empty for a class that has no working, so it is tested before it is read.
    const auto& working = converter.state().CalculoClasse[0];
    ASSERT_TRUE(working);
    EXPECT_EQ(working->effective, c.effective);
    EXPECT_NEAR(working->fraction, c.fraction, 1e-6);
    EXPECT_EQ(working->xp3, c.xp3);
}

// In the row with bonus_below_the_bracket, 2100 gives level 2, and less 10% it is 1890. (1890 -
// 2000) / 2000 = -0.055, and level 2 runs from 1000 to 3000 in the third edition, so the result is
// 1000 - 110 = 890. Several rows sit one unit from what exact decimals give, such as 39 for 100
// less 60%, or 28959 where 28000 + 0.12 * 8000 would be 28960. Those values are intended, and a
// change to the order or precision of the arithmetic would move them.
INSTANTIATE_TEST_SUITE_P(Rows, ClassConversion,
    ::testing::Values(ClassCase{"quarter_of_the_bracket", "Guerreiro", "5000", "0", 3, 4000, 8000, 5000, 0.25, 3750},
        ClassCase{"bonus_taken_away", "Guerreiro", "5000", "10", 3, 4000, 8000, 4500, 0.125, 3375},
        ClassCase{"bonus_truncates_effective", "Guerreiro", "12345", "15", 4, 8000, 16000, 10493, 0.311625, 7246},
        ClassCase{"threshold_opens_the_level", "Mago", "2500", "0", 2, 2500, 5000, 2500, 0.0, 1000},
        ClassCase{"just_below_level_2", "Ladrão", "1249", "0", 1, 0, 1250, 1249, 0.9992, 999},
        ClassCase{"nothing_earned", "Clérigo", "0", "0", 1, 0, 1500, 0, 0.0, 0},
        ClassCase{"bonus_below_the_bracket", "Guerreiro", "2100", "10", 2, 2000, 4000, 1890, -0.055, 890},
        ClassCase{"99_percent_bonus_rounds_toward_zero", "Guerreiro", "4000", "99", 3, 4000, 8000, 40, -0.99, 31},
        ClassCase{"druid_bracket_with_bonus", "Druida", "3000000", "5", 15, 3000000, 3500000, 2850000, -0.3, 100501},
        ClassCase{"druid_top_bracket", "Druida", "3499999", "0", 15, 3000000, 3500000, 3499999, 0.999998, 119999},
        ClassCase{
            "paladin_just_below_20", "Paladino", "3599999", "0", 19, 3300000, 3600000, 3599999, 0.9999966667, 189999},
        ClassCase{"extended_product_rounds_down", "Guerreiro", "140000", "0", 8, 125000, 250000, 140000, 0.12, 28959},
        ClassCase{"five_percent_bonus", "Guerreiro", "1000", "5", 1, 0, 2000, 950, 0.475, 474},
        ClassCase{"fifteen_percent_at_threshold", "Guerreiro", "125000", "15", 8, 125000, 250000, 106250, -0.15, 26801},
        ClassCase{"sixty_percent_effective_39", "Guerreiro", "100", "60", 1, 0, 2000, 39, 0.0195, 19},
        ClassCase{"99_percent_goes_negative", "Paladino", "3300000", "99", 19, 3300000, 3600000, 33000, -10.89, -35910},
        ClassCase{"negative_bonus_passes_the_bracket", "Guerreiro", "1999", "-9", 1, 0, 2000, 2178, 1.089, 1088},
        ClassCase{"ranger_uses_the_paladin_table", "Ranger", "9000", "0", 4, 9000, 18000, 9000, 0.0, 6000},
        ClassCase{"bard_uses_the_thief_table", "Bardo", "2500", "0", 3, 2500, 5000, 2500, 0.0, 3000},
        ClassCase{"hexadecimal_xp", "Mago", "$9C4", "0", 2, 2500, 5000, 2500, 0.0, 1000}),
    verolune::testing::rowName);

// The double nearest -0.99 lies just above it, and a 64-bit significand keeps that in the product,
// so truncation toward zero lands one unit away from exact decimals.
TEST(ClassArithmetic, ProductKeepsTheFractionsRoundingError)
{
    // (40 - 4000) / 4000 is -0.99, and level 3 spans 3000 XP from 3000. The product falls just
    // short of -2970 and is cut to -2969, which leaves 31.
    const auto fraction = bracketFraction(40, 4000, 8000);
    ASSERT_TRUE(fraction);
    EXPECT_EQ(thirdEditionXp(3, *fraction), 31); // exact decimals, or doubles, give 30

    // The same effect with -0.3 of level 15's 15000 XP: the product is cut to -4499 instead of
    // -4500.
    const auto druid = bracketFraction(2850000, 3000000, 3500000);
    ASSERT_TRUE(druid);
    EXPECT_EQ(thirdEditionXp(15, *druid), 105000 - 4499);
}

TEST(ClassArithmetic, ValuesPastThe32BitRangeAreRefused)
{
    // The lowest 32-bit value is written as a subtraction because 2147483648 does not fit in an
    // int. As a bonus it would multiply the XP by more than 21 million.
    EXPECT_FALSE(effectiveXp(3000, -2147483647 - 1));
    EXPECT_FALSE(effectiveXp(2000000, 2147483647));
    EXPECT_FALSE(bracketFraction(-2147483647 - 1, 2000, 4000));
    // Level 1 spans 1000 XP, so this fraction would ask for 10,000,000,000,000.
    EXPECT_FALSE(thirdEditionXp(1, 1e10));
    // The largest XP itself is within the range, so with no bonus it is accepted.
    EXPECT_TRUE(effectiveXp(2147483647, 0));
}

TEST(ClassArithmetic, FractionsWithNoIntegerPartAreRefused)
{
    // Infinity and NaN cannot be cut to a whole number, and converting them to an integer type is
    // undefined in C++, so they have to be refused before that step.
    EXPECT_FALSE(thirdEditionXp(3, std::numeric_limits<double>::infinity()));
    EXPECT_FALSE(thirdEditionXp(3, -std::numeric_limits<double>::infinity()));
    EXPECT_FALSE(thirdEditionXp(3, std::numeric_limits<double>::quiet_NaN()));
}

struct Level20Case {
    const char* meaning;
    const char* className;
    const char* xp;
};

class Level20Outcome : public ::testing::TestWithParam<Level20Case> { };

TEST_P(Level20Outcome, ShowsTheMessageAndTheTopValues)
{
    RecordingView view;
    view.rows[0] = {GetParam().className, GetParam().xp, "0"};
    Converter converter(view);
    converter.convert();
    // An ASSERT, because the next line reads the first message and must not run when there is
    // none.
    ASSERT_EQ(view.level20Messages.size(), 1u);
    EXPECT_EQ(view.level20Messages[0], "Personagem já alcançou o nível 20.  Nenhum cálculo necessário.");
    EXPECT_EQ(view.resultLevel, "20");
    EXPECT_EQ(view.resultXp, "190000");
    EXPECT_TRUE(converter.state().Nivel20);
    EXPECT_EQ(converter.state().NivelClasse[0], 20);
    // A class at level 20 leaves no working behind, so a front end has to check for it before
    // reading it.
    EXPECT_FALSE(converter.state().CalculoClasse[0]);
}

// The threshold depends on the class: 3000000 for Guerreiro, 3600000 for Paladino and Ranger,
// 3750000 for Mago. Druida goes straight from level 15 to this outcome at 3500000.
INSTANTIATE_TEST_SUITE_P(Rows, Level20Outcome,
    ::testing::Values(Level20Case{"fighter_at_threshold", "Guerreiro", "3000000"},
        Level20Case{"paladin_at_threshold", "Paladino", "3600000"},
        Level20Case{"ranger_at_threshold", "Ranger", "3600000"}, Level20Case{"wizard_at_threshold", "Mago", "3750000"},
        Level20Case{"druid_past_level_15", "Druida", "3500000"}, Level20Case{"largest_typed_xp", "Clérigo", "99999999"},
        Level20Case{"largest_integer", "Ladrão", "2147483647"}),
    verolune::testing::rowName);

TEST(Level20Outcome, TheBonusIsNeverRead)
{
    RecordingView view;
    // Below level 20 this bonus would be refused as not an integer; here the outcome is settled by
    // the XP alone.
    view.rows[0] = {"Guerreiro", "3000000", "abc"};
    Converter converter(view);
    EXPECT_NO_THROW(converter.convert());
    EXPECT_EQ(view.resultXp, "190000");
}

TEST(Level20Outcome, ATextNamingNoClassReadsNoXp)
{
    RecordingView view;
    // Class names are matched with their capital letter, so "clérigo" names none. The XP text
    // would throw if it were read, so returning 20 shows that it was not.
    view.rows[0] = {"clérigo", "not a number", "0"};
    Converter converter(view);
    EXPECT_EQ(converter.ChecaClasse(0), 20);
    EXPECT_TRUE(converter.state().Nivel20);
}

struct RowError {
    const char* meaning;
    const char* xp;
    const char* bonus;
    const char* message;
};

class ClassConversionError : public ::testing::TestWithParam<RowError> { };

TEST_P(ClassConversionError, StopsWithTheMessage)
{
    RecordingView view;
    view.rows[0] = {"Guerreiro", GetParam().xp, GetParam().bonus};
    Converter converter(view);
    try {
        converter.convert();
        // FAIL leaves the test at once, so the checks after the catch run only when the error was
        // thrown.
        FAIL() << "converted";
    } catch (const ConversionError& error) {
        EXPECT_EQ(std::string(error.what()), GetParam().message);
    }
    EXPECT_EQ(view.resultXp, "");
    EXPECT_EQ(converter.state().XPTotal, 0);
    EXPECT_EQ(converter.state().NivelTotal, 0);
}

// Texts that are not integers get the English message; integers that cannot be used get a
// Portuguese one, and both quote the text as typed. $FFFFFFFF is read as a 32-bit value, which
// makes it -1 and so a negative XP. A bonus of 999999999 is a valid integer, but applied to 5000
// it gives about -50,000,000,000, past the 32-bit range.
INSTANTIATE_TEST_SUITE_P(Texts, ClassConversionError,
    ::testing::Values(RowError{"xp_not_an_integer", "12a", "0", "'12a' is not a valid integer value"},
        RowError{"bonus_not_an_integer", "5000", "1 ", "'1 ' is not a valid integer value"},
        RowError{"negative_xp", "-1", "0", "'-1' não é um valor de experiência válido"},
        RowError{"negative_hexadecimal_xp", "$FFFFFFFF", "0", "'$FFFFFFFF' não é um valor de experiência válido"},
        RowError{"bonus_too_large_for_32_bits", "5000", "999999999", "'999999999' não é um valor de bônus válido"},
        RowError{"bonus_too_small_for_32_bits", "5000", "-999999999", "'-999999999' não é um valor de bônus válido"}),
    verolune::testing::rowName);

TEST(ClassConversionError, TheMessageKeepsAPastedNul)
{
    using namespace std::string_literals;
    RecordingView view;
    // The XP is three characters: 5, NUL and 0. The literal is split because "\00" would be read
    // as a single octal escape, and the s suffix keeps the characters after the NUL.
    view.rows[0] = {"Guerreiro",
        "5\0"s
        "0",
        "0"};
    Converter converter(view);
    try {
        converter.convert();
        FAIL() << "converted";
    } catch (const ConversionError& error) {
        // message() is compared instead of what(), since a C string would end at the NUL.
        EXPECT_EQ(error.message(),
            "'5\0"s
            "0' is not a valid integer value");
    }
}

} // namespace
} // namespace verolune
