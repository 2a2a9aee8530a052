/*
 * Checks how parseCharacterArgument cuts an argument at its colons, and the message of the
 * InputError it throws when the form is wrong. Each half is a table of rows run through one test
 * body. Whether a class exists or a number is valid plays no part here.
 */
#include <string>

#include <gtest/gtest.h>

#include "character_argument.h"
#include "input_error.h"
#include "named_rows.h"

namespace verolune::cli {
namespace {

using verolune::testing::PrintTo;

struct SplitCase {
    const char* meaning;
    const char* argument;
    const char* className;
    const char* xp;
    const char* bonus;
};

class CharacterArgumentSplit : public ::testing::TestWithParam<SplitCase> { };

TEST_P(CharacterArgumentSplit, GivesEachTextAsTyped)
{
    // The texts come back unjudged and untrimmed: "Bardo: $1F:-9" keeps the blank before $1F.
    const ClassTexts texts = parseCharacterArgument(GetParam().argument);
    EXPECT_EQ(texts.className, GetParam().className);
    EXPECT_EQ(texts.xp, GetParam().xp);
    // "Mago:5000" gives "0", but "Mago:5000:" gives an empty bonus: the default stands in for a
    // field left out, not for an empty one.
    EXPECT_EQ(texts.bonus, GetParam().bonus);
}

INSTANTIATE_TEST_SUITE_P(Arguments, CharacterArgumentSplit,
    ::testing::Values(SplitCase{"bonus_left_out_is_zero", "Mago:5000", "Mago", "5000", "0"},
        SplitCase{"bonus_given", "Ladrão:1249:10", "Ladrão", "1249", "10"},
        // Empty texts reach the engine, which answers them with its notice.
        SplitCase{"empty_xp_is_kept", "Mago::0", "Mago", "", "0"},
        SplitCase{"empty_bonus_given_is_not_the_default", "Mago:5000:", "Mago", "5000", ""},
        SplitCase{"empty_class_is_kept", ":5000", "", "5000", "0"},
        SplitCase{"spaces_signs_and_hex_are_left_to_the_engine", "Bardo: $1F:-9", "Bardo", " $1F", "-9"}),
    verolune::testing::rowName);

struct RefusedCase {
    const char* meaning;
    const char* argument;
    const char* message;
};

class CharacterArgumentRefused : public ::testing::TestWithParam<RefusedCase> { };

TEST_P(CharacterArgumentRefused, SaysWhatIsWrong)
{
    try {
        parseCharacterArgument(GetParam().argument);
        // Without this line an argument that was wrongly accepted would pass the test, as nothing
        // would have been compared.
        FAIL() << "accepted " << GetParam().argument;
    } catch (const InputError& error) {
        EXPECT_STREQ(error.what(), GetParam().message);
    }
}

// The last row also has four fields, yet expects the UTF-8 message: the encoding has to be judged
// before the fields are counted.
INSTANTIATE_TEST_SUITE_P(Arguments, CharacterArgumentRefused,
    ::testing::Values(RefusedCase{"class_alone_lacks_the_xp", "Mago",
                          "'Mago' não está na forma CLASSE:XP[:BÔNUS]: falta a experiência."},
        RefusedCase{"empty_argument_lacks_the_xp", "", "'' não está na forma CLASSE:XP[:BÔNUS]: falta a experiência."},
        RefusedCase{"four_fields_are_too_many", "Mago:5000:0:1",
            "'Mago:5000:0:1' não está na forma CLASSE:XP[:BÔNUS]: há campos demais."},
        RefusedCase{
            "invalid_utf8_is_not_repeated_back", "Mago:5000:\xff\xfe:1", "um argumento não é um texto UTF-8 válido."}),
    verolune::testing::rowName);

} // namespace
} // namespace verolune::cli
