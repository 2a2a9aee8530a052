// The built verolune-convert, run as a process.
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "named_rows.h"
#include "program_run.h"
#include "translation.h"
#include "usage.h"

namespace verolune::cli {
namespace {

using verolune::testing::PrintTo;

struct ProgramCase {
    const char* meaning;
    std::vector<std::string> args;
    std::string input;
    int exitStatus;
    std::string out;
    std::string err;
};

class Program : public ::testing::TestWithParam<ProgramCase> { };

TEST_P(Program, PrintsAndExitsAsAShellSees)
{
    // The last two arguments keep their defaults. The streams stay apart, so a text printed on the
    // wrong one fails the row, and no locale setting is passed, which is why the expected texts
    // are in Portuguese.
    const testing::ProgramRun run = testing::runProgram(VEROLUNE_CONVERT_PROGRAM, GetParam().args, GetParam().input);
    EXPECT_EQ(run.exitStatus, GetParam().exitStatus);
    EXPECT_EQ(run.out, GetParam().out);
    EXPECT_EQ(run.err, GetParam().err);
}

INSTANTIATE_TEST_SUITE_P(Runs, Program,
    ::testing::Values(
        ProgramCase{"converts_a_character", {"Guerreiro:5000"}, "", 0, "Nível: 3\nExperiência: 3750\n", ""},
        ProgramCase{"level_20_still_succeeds", {"Guerreiro:3000000"}, "", 0, "Nível: 20\nExperiência: 190000\n",
            "Personagem já alcançou o nível 20.  Nenhum cálculo necessário.\n"},
        ProgramCase{"conversion_error_exits_1", {"Mago:12a"}, "", 1, "",
            "verolune-convert: '12a' is not a valid integer value.\n"},
        ProgramCase{"unknown_option_exits_2", {"--bogus"}, "", 2, "",
            "verolune-convert: opção desconhecida '--bogus'.\n" + usageText()},
        ProgramCase{"version", {"--version"}, "", 0, "verolune-convert " VEROLUNE_EXPECTED_VERSION "\n", ""},
        ProgramCase{"party_from_standard_input", {"--csv"},
            "nome;classe;xp;bônus\r\nAna;Mago;5000;0\r\nBia;Mago;x;0\r\n", 1,
            "nome;nível;experiência\nAna;3;3000\nBia;;\n", "linha 3: 'x' is not a valid integer value.\n"},
        ProgramCase{"headerless_party_exits_1_with_no_rows", {"--csv"}, "Ana,Mago,5000,0\n", 1, "",
            "linha 1: a primeira linha deveria ser o cabeçalho nome,classe,xp,bônus (com classe,xp,bônus de novo para "
            "a "
            "segunda e a terceira classe), separado por vírgula, ponto e vírgula ou tabulação.\n"},
        // Larger than every stream buffer on the way, with an error line per row: none is lost.
        ProgramCase{"long_party_keeps_every_row_and_error", {"--csv"},
            [] {
                std::string input = "nome,classe,xp,bônus\n";
                // At 13 bytes a row this makes about 260,000 bytes of input, and the XP 'x' makes
                // each row fail.
                for (int row = 0; row < 20000; ++row) {
                    input += "Ana,Mago,x,0\n";
                }
                return input;
            }(),
            1,
            [] {
                std::string out = "nome,nível,experiência\n";
                for (int row = 0; row < 20000; ++row) {
                    // A refused row still prints its name, with level and experience left empty,
                    // so the output keeps one row for each input row.
                    out += "Ana,,\n";
                }
                return out;
            }(),
            [] {
                std::string err;
                for (int line = 2; line <= 20001; ++line) {
                    err += "linha " + std::to_string(line) + ": 'x' is not a valid integer value.\n";
                }
                return err;
            }()}),
    verolune::testing::rowName);

// The language each locale gets, as the program reads it from its environment: its working, its
// result, the level-20 note and its help.
struct LocaleCase {
    const char* meaning;
    std::vector<std::string> locale;
    // Picks the expected texts, and also the language this process takes on to build the help text
    // it compares with.
    design::Language language;
};

class ProgramLanguage : public ::testing::TestWithParam<LocaleCase> { };

TEST_P(ProgramLanguage, SpeaksTheLocalesLanguage)
{
    const bool english = GetParam().language == design::Language::English;
    // Guerreiro's 12345 less 15% is 10493, and (10493 - 8000) / 8000 = 0.311625. Level 4 runs from
    // 6000 to 10000 in the third edition, so the result is 6000 + 0.311625 * 4000 = 7246, cut to a
    // whole number. Adding the Paladin's 190000 gives the 197246 of the last line. The class name
    // is typed in English for both languages, so the Portuguese rows also show that it is accepted
    // there and printed as Paladino.
    const testing::ProgramRun run = testing::runProgram(VEROLUNE_CONVERT_PROGRAM,
        {"--detalhes", "Guerreiro:12345:15", "Paladin:3600000"}, "", testing::ErrorOutput::Apart, GetParam().locale);
    EXPECT_EQ(run.exitStatus, 0);
    // The decimal sign follows the language too: 0.311625 in English, 0,311625 in Portuguese.
    EXPECT_EQ(run.out,
        english ? "Fighter: level 4 in the 2nd edition; without the bonus, 10493 XP; fraction of the level 0.311625; "
                  "7246 XP in the 3rd edition\n"
                  "Paladin: level 20 in the 2nd edition, not converted; 190000 XP in the 3rd edition\n"
                  "Level: 20\nExperience: 197246\n"
                : "Guerreiro: nível 4 na 2ª edição; sem o bônus, 10493 XP; fração do nível 0,311625; 7246 XP na 3ª "
                  "edição\n"
                  "Paladino: nível 20 na 2ª edição, não convertida; 190000 XP na 3ª edição\n"
                  "Nível: 20\nExperiência: 197246\n");
    EXPECT_EQ(run.err,
        english ? "Character has already reached level 20.  No calculation needed.\n"
                : "Personagem já alcançou o nível 20.  Nenhum cálculo necessário.\n");

    const testing::ProgramRun help
        = testing::runProgram(VEROLUNE_CONVERT_PROGRAM, {"--help"}, "", testing::ErrorOutput::Apart, GetParam().locale);
    // usageText() writes in the language set for this process, not the child's, so that language
    // is switched just for the call. It goes back to Portuguese at once, because other tests here
    // expect Portuguese texts.
    design::setLanguage(GetParam().language);
    const std::string usage = usageText();
    design::setLanguage(design::Language::Portuguese);
    EXPECT_EQ(help.out, usage);
    // Comparing with usageText() would not notice if both sides came out in the wrong language, so
    // the first word is checked as well.
    EXPECT_TRUE(help.out.starts_with(english ? "Usage: " : "Uso: ")) << help.out;
}

// The rows fix which variable wins: LANGUAGE and LC_MESSAGES each override LANG, LC_ALL overrides
// LANG, and a POSIX locale in LC_ALL makes LANGUAGE count for nothing. A language that is neither
// English nor Portuguese, such as French, falls back to Portuguese, as does having no locale.
INSTANTIATE_TEST_SUITE_P(Locales, ProgramLanguage,
    ::testing::Values(LocaleCase{"english_locale", {"LANG=en_US.UTF-8"}, design::Language::English},
        LocaleCase{
            "english_first_in_the_language_list", {"LANGUAGE=en:pt_BR", "LANG=pt_BR.UTF-8"}, design::Language::English},
        LocaleCase{"english_messages_in_a_portuguese_locale", {"LC_MESSAGES=en_GB.UTF-8", "LANG=pt_BR.UTF-8"},
            design::Language::English},
        LocaleCase{"no_locale_at_all", {}, design::Language::Portuguese},
        LocaleCase{"c_locale", {"LANG=C"}, design::Language::Portuguese},
        LocaleCase{
            "posix_locale_ignores_the_language_list", {"LANGUAGE=en", "LC_ALL=POSIX"}, design::Language::Portuguese},
        LocaleCase{"brazilian_locale", {"LANG=pt_BR.UTF-8"}, design::Language::Portuguese},
        LocaleCase{"portuguese_locale", {"LANG=pt_PT.UTF-8"}, design::Language::Portuguese},
        LocaleCase{"french_locale", {"LANG=fr_FR.UTF-8"}, design::Language::Portuguese},
        LocaleCase{"french_lc_all_over_an_english_lang", {"LC_ALL=fr_FR.UTF-8", "LANG=en_US.UTF-8"},
            design::Language::Portuguese}),
    verolune::testing::rowName);

// The first line where two texts differ, numbered from 1, with both versions of it; empty when equal.
std::string firstDifferentLine(const std::string& expected, const std::string& actual)
{
    std::istringstream expectedLines(expected);
    std::istringstream actualLines(actual);
    std::string wanted;
    std::string got;
    for (int number = 1;; ++number) {
        // Both reads happen before either result is tested, so the two texts advance together and
        // stay on the same line number.
        const bool more = static_cast<bool>(std::getline(expectedLines, wanted));
        const bool moreActual = static_cast<bool>(std::getline(actualLines, got));
        if (!more && !moreActual) {
            return "";
        }
        if (more != moreActual || wanted != got) {
            return "line " + std::to_string(number) + ": expected '" + (more ? wanted : "(end)") + "', got '"
                + (moreActual ? got : "(end)") + "'";
        }
    }
}

// As `2>&1` sends them, one file takes a party's rows and error lines in the order they were
// written, each row's error just before the row, however many lines the streams hold back.
TEST(ProgramWithErrorsInOutput, KeepsEachErrorBeforeItsRow)
{
    std::string input = "nome,classe,xp,bônus\n";
    std::string expected = "nome,nível,experiência\n";
    for (int row = 0; row < 20000; ++row) {
        const std::string line = "linha " + std::to_string(row + 2) + ": ";
        // The three kinds of row take turns: one that prints only its result, one that is refused,
        // and one that prints a note and still gets a result. Rows with and without an error line
        // therefore alternate all the way through, and a line that slipped past its neighbour
        // would show.
        switch (row % 3) {
        case 0:
            input += "Ana,Mago,5000,0\n";
            expected += "Ana,3,3000\n";
            break;
        case 1:
            input += "Bia,Mago,x,0\n";
            expected += line + "'x' is not a valid integer value.\nBia,,\n";
            break;
        default:
            input += "Cid,Guerreiro,3000000,0\n";
            expected += line + "Personagem já alcançou o nível 20.  Nenhum cálculo necessário.\nCid,20,190000\n";
        }
    }
    const testing::ProgramRun run
        = testing::runProgram(VEROLUNE_CONVERT_PROGRAM, {"--csv"}, input, testing::ErrorOutput::WithOutput);
    // The refused rows set the status to 1 even though the others converted.
    EXPECT_EQ(run.exitStatus, 1);
    // Comparing the two texts directly would print tens of thousands of lines on a failure; this
    // reports just the first one that differs.
    EXPECT_EQ(firstDifferentLine(expected, run.out), "");
}

} // namespace
} // namespace verolune::cli
