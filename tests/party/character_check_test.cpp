// The mistakes the window's lists and field lengths rule out, refused before the engine runs.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "character_check.h"
#include "input_error.h"
#include "named_rows.h"
#include "pasted_texts.h"

namespace verolune::cli {
namespace {

using verolune::testing::PrintTo;

// classes holds one character's classes, each written as class name, XP and bonus, all still
// texts.
struct AcceptedCase {
    const char* meaning;
    std::vector<ClassTexts> classes;
};

class CharacterCheckAccepts : public ::testing::TestWithParam<AcceptedCase> { };

TEST_P(CharacterCheckAccepts, LetsTheEngineSeeIt)
{
    EXPECT_NO_THROW(checkCharacter(GetParam().classes));
}

// The limits are 8 characters for the XP and 2 for the bonus. "1234567e" with U+0301 is nine code
// points but 8 characters, and "é5" is three bytes but 2 characters. An empty name is refused
// neither as an unknown class nor as a repeat.
INSTANTIATE_TEST_SUITE_P(Characters, CharacterCheckAccepts,
    ::testing::Values(AcceptedCase{"accented_class_names", {{"Clérigo", "1", "0"}, {"Ladrão", "1", "0"}}},
        AcceptedCase{"texts_at_their_limits", {{"Mago", "12345678", "99"}}},
        // Limits count characters: 24 bytes of full-width digits and a 3-byte bonus still fit.
        AcceptedCase{"limits_count_characters_not_bytes", {{"Mago", "１２３４５６７８", "é5"}}},
        // ... nor code points: a decomposed "é" and a flag are one character each.
        AcceptedCase{"limits_count_characters_not_code_points", {{"Mago", "1234567e\u0301", "\U0001f1e7\U0001f1f7"}}},
        // The engine shows its notice for these.
        AcceptedCase{"empty_texts", {{"", "", ""}}},
        AcceptedCase{"two_empty_classes_are_no_repeat", {{"", "1", "0"}, {"", "1", "0"}}}),
    verolune::testing::rowName);

struct RefusedCase {
    const char* meaning;
    std::vector<ClassTexts> classes;
    const char* message;
};

class CharacterCheckRefuses : public ::testing::TestWithParam<RefusedCase> { };

TEST_P(CharacterCheckRefuses, SaysWhatIsWrong)
{
    // Only an InputError counts as a refusal; another exception leaves the body and GoogleTest
    // reports it as a failure.
    try {
        checkCharacter(GetParam().classes);
        FAIL() << "accepted";
    } catch (const InputError& error) {
        EXPECT_STREQ(error.what(), GetParam().message);
    }
}

INSTANTIATE_TEST_SUITE_P(Characters, CharacterCheckRefuses,
    ::testing::Values(RefusedCase{"names_reach_the_check_already_tidied", {{"clérigo", "1", "0"}},
                          "classe desconhecida: 'clérigo'. As classes válidas são: Bardo, Clérigo, Druida, Guerreiro, "
                          "Ladrão, Mago, Paladino, Ranger."},
        RefusedCase{"repeated_class_is_named", {{"Mago", "1", "0"}, {"Bardo", "1", "0"}, {"Mago", "2", "0"}},
            "a classe 'Mago' foi informada mais de uma vez."},
        RefusedCase{"xp_of_nine_characters", {{"Mago", "123456789", "0"}},
            "a experiência '123456789' tem mais de 8 caracteres."},
        RefusedCase{"bonus_of_three_characters", {{"Mago", "1", "100"}}, "o bônus '100' tem mais de 2 caracteres."},
        RefusedCase{
            "bonus_of_three_accented_characters", {{"Mago", "1", "éé5"}}, "o bônus 'éé5' tem mais de 2 caracteres."},
        RefusedCase{"bonus_of_three_decomposed_characters", {{"Mago", "1", "e\u0301e\u03015"}},
            "o bônus 'e\u0301e\u03015' tem mais de 2 caracteres."},
        RefusedCase{"class_not_utf8", {{"Mag\xc3", "1", "0"}}, "o nome de uma classe não é um texto UTF-8 válido."},
        RefusedCase{"xp_not_utf8", {{"Mago", "\xc0\xb1", "0"}}, "a experiência não é um texto UTF-8 válido."},
        RefusedCase{"bonus_not_utf8", {{"Mago", "1", "\x80"}}, "o bônus não é um texto UTF-8 válido."},
        RefusedCase{"first_problem_in_class_order", {{"Mago", "123456789", "0"}, {"Monge", "1", "0"}},
            "a experiência '123456789' tem mais de 8 caracteres."}),
    verolune::testing::rowName);

// exact is the name as the class list writes it, or std::nullopt where no class matches.
struct NameCase {
    const char* meaning;
    const char* typed;
    std::optional<std::string_view> exact;
};

class ExactClassName : public ::testing::TestWithParam<NameCase> { };

TEST_P(ExactClassName, FindsTheClassHoweverItIsWritten)
{
    EXPECT_EQ(exactClassName(GetParam().typed), GetParam().exact);
}

// Case, accents and blanks at the ends make no difference: "LADRAO" and "Ladrao" with U+0303 after
// its second a both give "Ladrão". A blank inside the name, full-width letters and broken UTF-8
// do, and such a text matches no class.
INSTANTIATE_TEST_SUITE_P(Names, ExactClassName,
    ::testing::Values(NameCase{"exact", "Mago", "Mago"}, NameCase{"lower_case", "guerreiro", "Guerreiro"},
        NameCase{"capitals_with_accent", "CLÉRIGO", "Clérigo"}, NameCase{"accent_left_out", "Ladrao", "Ladrão"},
        NameCase{"capitals_without_accent", "LADRAO", "Ladrão"}, NameCase{"combining_accent", "Ladra\u0303o", "Ladrão"},
        NameCase{"blanks_around", " \tRanger  ", "Ranger"},
        NameCase{"other_accent_on_the_same_letter", "Clèrigo", "Clérigo"},
        NameCase{"blank_inside", "Pala dino", std::nullopt}, NameCase{"one_letter_more", "Magos", std::nullopt},
        NameCase{"another_class", "Monge", std::nullopt}, NameCase{"empty", "", std::nullopt},
        NameCase{"full_width_letters", "ＭＡＧＯ", std::nullopt}, NameCase{"not_utf8", "Mag\xc3", std::nullopt}),
    verolune::testing::rowName);

TEST(TidyCharacter, TakesAwayBlanksAndWritesNamesExactly)
{
    // tidyCharacter changes the vector in place. "Monge" is no class, so it only loses its blanks,
    // and a bonus of one blank becomes empty.
    std::vector<ClassTexts> classes{{" mago ", " 5000\t", "\t10 "}, {" Monge ", "1 ", " "}};
    tidyCharacter(classes);
    EXPECT_EQ(classes[0].className, "Mago");
    EXPECT_EQ(classes[0].xp, "5000");
    EXPECT_EQ(classes[0].bonus, "10");
    // Left for the check to refuse, as the user wrote it.
    EXPECT_EQ(classes[1].className, "Monge");
    EXPECT_EQ(classes[1].xp, "1");
    EXPECT_EQ(classes[1].bonus, "");
}

// The rows the faces paste into their fields: a text the field would cut is refused whole here,
// and what the field keeps passes.
TEST(PastedTexts, LengthCheckAgreesWithTheFields)
{
    const std::vector<PastedText> rows = readPastedTexts();
    ASSERT_FALSE(rows.empty()) << VEROLUNE_PASTED_TEXTS_FILE << " has no rows";
    for (const PastedText& row : rows) {
        const bool xp = row.field == "xp";
        // The other texts are valid ones, so only the field the row is about can be the reason for
        // a refusal.
        const auto character = [&](const std::string& text) {
            return std::vector<ClassTexts>{{"Mago", xp ? text : "1", xp ? "0" : text}};
        };
        // Equal texts mean the field cut nothing; a row that was cut has to be refused with its
        // limit in the message.
        if (row.kept == row.pasted) {
            EXPECT_NO_THROW(checkCharacter(character(row.pasted))) << row.name;
        } else {
            try {
                // A text accepted here adds a failure without leaving the test, so the remaining
                // rows are still checked.
                checkCharacter(character(row.pasted));
                ADD_FAILURE() << row.name << ": accepted";
            } catch (const InputError& error) {
                // One side is a std::string, so the characters are compared and not the pointer
                // that what() returns.
                EXPECT_EQ(error.what(),
                    std::string(xp ? "a experiência '" : "o bônus '") + row.pasted + "' tem mais de "
                        + std::to_string(row.limit) + " caracteres.")
                    << row.name;
            }
            EXPECT_NO_THROW(checkCharacter(character(row.kept))) << row.name;
        }
    }
}

} // namespace
} // namespace verolune::cli
