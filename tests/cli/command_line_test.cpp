// verolune-convert as a script sees it: what goes to each stream and the exit status.
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "convert_command_line.h"
#include "named_rows.h"
#include "translation.h"
#include "usage.h"

namespace verolune::cli {
namespace {

using verolune::testing::PrintTo;

// The two blanks after the first full stop are part of the text. It is the Portuguese wording, so
// it fits only tests that leave the program in that language.
constexpr const char* kLevel20Line = "Personagem já alcançou o nível 20.  Nenhum cálculo necessário.\n";

// All that a script could observe of a run. The streams stay apart, so a test notices a message
// that went to the wrong one.
struct CommandResult {
    int status;
    std::string out;
    std::string err;
};

// Runs the command inside the test process, with string streams in place of the real ones, so
// nothing is shared between runs but the program's language, which is global. Standard input is
// empty unless given; only the --csv rows need it.
CommandResult runCommand(const std::vector<std::string>& args, const std::string& input = "")
{
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    const int status = runConvert(args, in, out, err);
    return CommandResult{status, out.str(), err.str()};
}

// There is no status here, since each row has to succeed. A filled err does not contradict that:
// it holds the notices for classes at level 20.
struct ConvertedCase {
    const char* meaning;
    std::vector<std::string> args;
    std::string out;
    std::string err;
};

class CommandLineConverts : public ::testing::TestWithParam<ConvertedCase> { };

TEST_P(CommandLineConverts, PrintsLevelAndXpAndSucceeds)
{
    const CommandResult result = runCommand(GetParam().args);
    // Several classes add up their third edition XP, and the level is read from the sum:
    // Guerreiro's 3750 and Mago's 3000 make 6750, which is level 4, though each class alone stands
    // at level 3. A single class keeps its own level, even where a bonus leaves it less XP than
    // that level starts with.
    EXPECT_EQ(result.out, GetParam().out);
    // The level 20 notice goes to the error stream, so a script reading the result finds the same
    // two lines as for any other character. It comes once for each class at level 20, hence twice
    // for Guerreiro with Paladino.
    EXPECT_EQ(result.err, GetParam().err);
    EXPECT_EQ(result.status, 0);
}

// Guerreiro:12345:15 loses 15 percent and has 10493 XP left, 0,311625 of the way through level 4.
// The minimum method puts that level's start at 6000, and the quick one, at half the level, gives
// 8000, so the level spans 4000: 6000 + 0,311625 x 4000 = 7246,5, cut to 7246. In
// Guerreiro:2100:10 the level comes from the 2100 typed, but the fraction from the 1890 left,
// which lies below the level's start: -0,055 x 2000 takes 110 from 1000 and leaves 890.
INSTANTIATE_TEST_SUITE_P(Characters, CommandLineConverts,
    ::testing::Values(
        ConvertedCase{"one_class_keeps_its_level", {"Guerreiro:5000"}, "Nível: 3\nExperiência: 3750\n", ""},
        ConvertedCase{"bonus_is_applied", {"Guerreiro:2100:10"}, "Nível: 2\nExperiência: 890\n", ""},
        ConvertedCase{"negative_bonus_of_two_characters", {"Guerreiro:5000:-9"}, "Nível: 3\nExperiência: 4087\n", ""},
        ConvertedCase{"xp_text_goes_to_the_engine_as_typed", {"Guerreiro: $1388"}, "Nível: 3\nExperiência: 3750\n", ""},
        ConvertedCase{"two_classes_take_the_third_edition_level", {"Guerreiro:5000:0", "Mago:5000:0"},
            "Nível: 4\nExperiência: 6750\n", ""},
        ConvertedCase{
            "three_classes", {"Guerreiro:5000", "Mago:5000", "Ladrão:1249"}, "Nível: 4\nExperiência: 7749\n", ""},
        ConvertedCase{"one_class_at_level_20", {"Guerreiro:3000000"}, "Nível: 20\nExperiência: 190000\n", kLevel20Line},
        ConvertedCase{"xp_of_eight_characters_reaches_level_20", {"Mago:12345678"}, "Nível: 20\nExperiência: 190000\n",
            kLevel20Line},
        ConvertedCase{"level_20_among_two_classes", {"Guerreiro:3000000", "Mago:5000"},
            "Nível: 20\nExperiência: 193000\n", kLevel20Line},
        ConvertedCase{"each_class_at_level_20_says_so", {"Guerreiro:3000000", "Paladino:3600000"},
            "Nível: 20\nExperiência: 380000\n", std::string(kLevel20Line) + kLevel20Line},
        ConvertedCase{"names_in_any_case_with_or_without_accents_and_blanks",
            {"clerigo:0", " LADRÃO :1249", "mAgO:5000"}, "Nível: 3\nExperiência: 3999\n", ""},
        ConvertedCase{"combining_accent", {"Cle\u0301rigo:1500"}, "Nível: 2\nExperiência: 1000\n", ""},
        ConvertedCase{"blanks_around_xp_and_bonus", {"Guerreiro: 5000 :\t10 "}, "Nível: 3\nExperiência: 3375\n", ""},
        ConvertedCase{"double_dash_ends_the_options", {"--detalhes", "--", "Mago:5000"},
            "Mago: nível 3 na 2ª edição; sem o bônus, 5000 XP; fração do nível 0; 3000 XP na 3ª edição\n"
            "Nível: 3\nExperiência: 3000\n",
            ""},
        ConvertedCase{"details_show_the_help_example", {"Guerreiro:12345:15", "--detalhes"},
            "Guerreiro: nível 4 na 2ª edição; sem o bônus, 10493 XP; fração do nível 0,311625; 7246 XP na 3ª edição\n"
            "Nível: 4\nExperiência: 7246\n",
            ""},
        ConvertedCase{"details_of_a_negative_fraction_and_a_class_at_level_20",
            {"--detalhes", "paladino:3600000", "Guerreiro:2100:10"},
            "Paladino: nível 20 na 2ª edição, não convertida; 190000 XP na 3ª edição\n"
            "Guerreiro: nível 2 na 2ª edição; sem o bônus, 1890 XP; fração do nível -0,055; 890 XP na 3ª edição\n"
            "Nível: 20\nExperiência: 190890\n",
            kLevel20Line},
        ConvertedCase{"exact_method_by_name_is_the_default", {"--metodo", "exato", "Guerreiro:5000", "Mago:5000:10"},
            "Nível: 4\nExperiência: 6450\n", ""},
        ConvertedCase{"quick_method", {"--metodo", "rapido", "Guerreiro:5000", "Mago:5000:10"},
            "Nível: 4\nExperiência: 9000\n", ""},
        ConvertedCase{"minimum_method_after_equals_sign_with_accent", {"Guerreiro:5000", "--metodo=Mínimo"},
            "Nível: 3\nExperiência: 3000\n", ""},
        ConvertedCase{"quick_method_at_level_20", {"--metodo=rapido", "Guerreiro:3000000"},
            "Nível: 20\nExperiência: 190000\n", kLevel20Line},
        ConvertedCase{"last_method_given_wins", {"--metodo=minimo", "--metodo", "RÁPIDO", "Mago:5000"},
            "Nível: 3\nExperiência: 4500\n", ""},
        ConvertedCase{"details_name_the_quick_method",
            {"--detalhes", "--metodo", "rapido", "Paladino:3600000", "Guerreiro:12345:15"},
            "Paladino: nível 20 na 2ª edição, não convertida; 190000 XP na 3ª edição\n"
            "Guerreiro: nível 4 na 2ª edição; método rápido, fração do nível 0,5; 8000 XP na 3ª edição\n"
            "Nível: 20\nExperiência: 198000\n",
            kLevel20Line},
        ConvertedCase{"details_name_the_minimum_method", {"--detalhes", "--metodo", "minimo", "Guerreiro:12345:15"},
            "Guerreiro: nível 4 na 2ª edição; método mínimo, fração do nível 0; 6000 XP na 3ª edição\n"
            "Nível: 4\nExperiência: 6000\n",
            ""}),
    verolune::testing::rowName);

// The expected text is the whole error stream, newline included, so a second message or a usage
// text after the first line fails the row.
struct FailedCase {
    const char* meaning;
    std::vector<std::string> args;
    std::string err;
};

class CommandLineFails : public ::testing::TestWithParam<FailedCase> { };

TEST_P(CommandLineFails, PrintsOneErrorLineAndNoResult)
{
    const CommandResult result = runCommand(GetParam().args);
    EXPECT_EQ(result.err, GetParam().err);
    // A failure leaves standard output empty, even when an earlier class on the line was converted
    // without trouble: a script cannot mistake half a result for a whole one.
    EXPECT_EQ(result.out, "");
    // Status 1 stands for a character that cannot be converted; a command line that is itself
    // wrong gives 2, as CommandLineUsage checks.
    EXPECT_EQ(result.status, 1);
}

// The length limits are tested from both sides: 12345678 and the bonus -9 convert above, 123456789
// and 100 are refused here. Blanks around a text do not count, as "\t10 " is accepted as a bonus
// of two characters. A class is named in the message by its proper name, not as typed: LADRAO
// after Ladrão is reported as 'Ladrão'. An unknown one is repeated without its outer blanks, so "
// Monge " becomes 'Monge'. A negative bonus is fine, negative XP is not, whichever method is asked
// for.
INSTANTIATE_TEST_SUITE_P(Characters, CommandLineFails,
    ::testing::Values(
        FailedCase{"empty_xp_shows_the_notice", {"Mago::0"}, "verolune-convert: Preencha todos os campos!!\n"},
        FailedCase{"empty_bonus_shows_the_notice", {"Guerreiro:1", "Mago:5000:"},
            "verolune-convert: Preencha todos os campos!!\n"},
        FailedCase{
            "engine_error_gets_its_full_stop", {"Mago:12a"}, "verolune-convert: '12a' is not a valid integer value.\n"},
        FailedCase{"negative_xp", {"Mago:-1"}, "verolune-convert: '-1' não é um valor de experiência válido.\n"},
        FailedCase{"unknown_class_lists_the_valid_names", {" Monge :5000"},
            "verolune-convert: classe desconhecida: 'Monge'. As classes válidas são: Bardo, Clérigo, Druida, "
            "Guerreiro, Ladrão, Mago, Paladino, Ranger.\n"},
        FailedCase{"repeated_class", {"Mago:5000", "Mago:1000"},
            "verolune-convert: a classe 'Mago' foi informada mais de uma vez.\n"},
        FailedCase{"repeated_class_in_another_form", {"Ladrão:5000", "LADRAO:1000"},
            "verolune-convert: a classe 'Ladrão' foi informada mais de uma vez.\n"},
        FailedCase{"details_of_a_failure_are_only_the_error", {"--detalhes", "Mago:1x"},
            "verolune-convert: '1x' is not a valid integer value.\n"},
        FailedCase{"quick_method_refuses_negative_xp", {"--metodo", "rapido", "Mago:-1"},
            "verolune-convert: '-1' não é um valor de experiência válido.\n"},
        FailedCase{"minimum_method_refuses_a_bonus_that_is_no_number", {"--metodo", "minimo", "Mago:5000:x"},
            "verolune-convert: 'x' is not a valid integer value.\n"},
        FailedCase{"xp_of_nine_characters", {"Mago:123456789"},
            "verolune-convert: a experiência '123456789' tem mais de 8 caracteres.\n"},
        FailedCase{"bonus_of_three_characters", {"Mago:5000:100"},
            "verolune-convert: o bônus '100' tem mais de 2 caracteres.\n"},
        FailedCase{"too_many_fields", {"Mago:5000:0:1"},
            "verolune-convert: 'Mago:5000:0:1' não está na forma CLASSE:XP[:BÔNUS]: há campos demais.\n"},
        // The level-20 row converted before the failing one; its message goes with the lost result.
        FailedCase{"error_after_a_level_20_class_is_the_only_line", {"Guerreiro:3000000", "Mago:1x"},
            "verolune-convert: '1x' is not a valid integer value.\n"}),
    verolune::testing::rowName);

// firstLine has no newline; the test adds it, together with the usage text that has to follow.
struct UsageCase {
    const char* meaning;
    std::vector<std::string> args;
    std::string firstLine;
};

class CommandLineUsage : public ::testing::TestWithParam<UsageCase> { };

TEST_P(CommandLineUsage, SaysWhatIsWrongThenShowsTheUsage)
{
    const CommandResult result = runCommand(GetParam().args);
    // The usage text is taken from the program itself, so rewording it does not break these rows.
    // What they fix is the first line and that the whole usage comes right after it, on the error
    // stream.
    EXPECT_EQ(result.err, GetParam().firstLine + "\n" + usageText());
    EXPECT_EQ(result.out, "");
    // Status 2 lets a script tell a wrongly written command from a character that failed to
    // convert, which gives 1.
    EXPECT_EQ(result.status, 2);
}

// One to three classes are allowed, so both none and four are refused with the same line. After
// "--" even --help is a plain argument, which --csv then rejects. A bare --separador counts as an
// unknown option, while a bare --metodo has a message of its own; with an equals sign and nothing
// after it, both are told that the value '' is invalid.
INSTANTIATE_TEST_SUITE_P(Arguments, CommandLineUsage,
    ::testing::Values(UsageCase{"no_arguments", {}, "verolune-convert: informe de uma a três classes."},
        UsageCase{"four_classes", {"Bardo:1", "Mago:1", "Druida:1", "Ranger:1"},
            "verolune-convert: informe de uma a três classes."},
        UsageCase{"unknown_option", {"Mago:1", "--bogus"}, "verolune-convert: opção desconhecida '--bogus'."},
        UsageCase{"unknown_short_option", {"-x"}, "verolune-convert: opção desconhecida '-x'."},
        UsageCase{"csv_with_a_class", {"--csv", "Mago:1"}, "verolune-convert: --csv não aceita outros argumentos."},
        UsageCase{"csv_with_a_class_after_double_dash", {"--csv", "--", "--help"},
            "verolune-convert: --csv não aceita outros argumentos."},
        UsageCase{
            "separator_without_csv", {"--separador=;", "Mago:1"}, "verolune-convert: --separador só vale com --csv."},
        UsageCase{"separator_of_two_characters", {"--csv", "--separador=;;"},
            "verolune-convert: separador inválido ';;': use , ou ; ou tab."},
        UsageCase{"separator_left_empty", {"--csv", "--separador="},
            "verolune-convert: separador inválido '': use , ou ; ou tab."},
        UsageCase{"separator_without_its_value", {"--csv", "--separador"},
            "verolune-convert: opção desconhecida '--separador'."},
        UsageCase{"unknown_method", {"--metodo", "proporcional", "Mago:1"},
            "verolune-convert: método inválido 'proporcional': use exato, rapido ou minimo."},
        UsageCase{"method_left_empty", {"--metodo=", "Mago:1"},
            "verolune-convert: método inválido '': use exato, rapido ou minimo."},
        UsageCase{"method_without_its_value", {"Mago:1", "--metodo"},
            "verolune-convert: falta o método depois de --metodo: use exato, rapido ou minimo."},
        // The method is a word, never a class: a class after --metodo is not taken for one.
        UsageCase{"class_taken_for_the_method", {"--metodo", "Mago:1"},
            "verolune-convert: método inválido 'Mago:1': use exato, rapido ou minimo."}),
    verolune::testing::rowName);

TEST(CommandLineHelp, PrintsTheUsageOnStandardOutput)
{
    // --help wins over everything else that is valid on the line.
    for (const std::vector<std::string>& args :
        {std::vector<std::string>{"--help"}, {"-h"}, {"Mago:1", "--help", "--csv"}, {"-V", "-h"}}) {
        // Two of these lines would end otherwise without the help option: "Mago:1" with --csv is a
        // usage error, and -V prints the version. Help asked for is a success, so it goes to
        // standard output with status 0, whereas the same text after a mistake goes to the error
        // stream with status 2.
        const CommandResult result = runCommand(args);
        EXPECT_EQ(result.out, usageText());
        EXPECT_EQ(result.err, "");
        EXPECT_EQ(result.status, 0);
    }
}

TEST(CommandLineVersion, PrintsTheProjectVersion)
{
    for (const char* option : {"--version", "-V"}) {
        const CommandResult result = runCommand({option});
        // The macro has to be a string literal: it is joined to its neighbours as the test is
        // compiled, and a bare number there would not build.
        EXPECT_EQ(result.out, "verolune-convert " VEROLUNE_EXPECTED_VERSION "\n");
        EXPECT_EQ(result.err, "");
        EXPECT_EQ(result.status, 0);
    }
}

// Only the output varies from row to row; the test itself demands an empty error stream and status
// 0, so parties with a bad row or a class at level 20 belong in LanguageCase, which has fields for
// both.
struct CsvCase {
    const char* meaning;
    std::vector<std::string> args;
    std::string input;
    std::string out;
};

class CommandLineCsv : public ::testing::TestWithParam<CsvCase> { };

TEST_P(CommandLineCsv, PassesItsOptionsToTheParty)
{
    const CommandResult result = runCommand(GetParam().args, GetParam().input);
    // The whole output is compared, its header included, which also shows that the party is
    // written back with the separator it was read with.
    EXPECT_EQ(result.out, GetParam().out);
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.status, 0);
}

// With semicolon forced, the comma in "Silva, Ana" is part of the name. The details add four
// columns for each of three possible classes, so a row has 3 + 12 = 15 columns, and a character of
// one class leaves the last eight empty. Lira's row carries a second class although the header
// names the columns of one. Her quick result is 4500 + 4500 = 9000, with Mago's bonus of 10 making
// no difference. The minimum method gives Mago 3000 for 7500 XP, the same as for 5000.
INSTANTIATE_TEST_SUITE_P(Options, CommandLineCsv,
    ::testing::Values(CsvCase{"party_from_standard_input", {"--csv"}, "nome,classe,xp,bônus\nAna,Guerreiro,5000,0\n",
                          "nome,nível,experiência\nAna,3,3750\n"},
        CsvCase{"forced_semicolon", {"--separador=;", "--csv"}, "nome;classe;xp;bônus\nSilva, Ana;Mago;5000;0\n",
            "nome;nível;experiência\nSilva, Ana;3;3000\n"},
        CsvCase{"forced_tab_by_name", {"--csv", "--separador=tab"}, "nome\tclasse\txp\tbônus\nAna\tMago\t5000\t0\n",
            "nome\tnível\texperiência\nAna\t3\t3000\n"},
        CsvCase{"forced_tab_as_itself", {"--csv", "--separador=\t"}, "nome\tclasse\txp\tbônus\nAna\tMago\t5000\t0\n",
            "nome\tnível\texperiência\nAna\t3\t3000\n"},
        CsvCase{"details_columns", {"--csv", "--detalhes"}, "nome;classe;xp;bônus\nAna;Mago;5000;0\n",
            "nome;nível;experiência;nível2_1;xpsembônus_1;fração_1;xp3_1;nível2_2;xpsembônus_2;fração_2;xp3_2;nível2_3;"
            "xpsembônus_3;fração_3;xp3_3\nAna;3;3000;3;5000;0;3000;;;;;;;;\n"},
        CsvCase{"quick_method_on_every_row", {"--csv", "--metodo", "rapido"},
            "nome,classe,xp,bônus\nAna,Guerreiro,5000,0\nLira,Guerreiro,5000,0,Mago,5000,10\n",
            "nome,nível,experiência\nAna,3,4500\nLira,4,9000\n"},
        CsvCase{"minimum_method_with_details_columns", {"--metodo=minimo", "--csv", "--detalhes"},
            "nome;classe;xp;bônus\nAna;Mago;7500;0\n",
            "nome;nível;experiência;nível2_1;xpsembônus_1;fração_1;xp3_1;nível2_2;xpsembônus_2;fração_2;xp3_2;nível2_3;"
            "xpsembônus_3;fração_3;xp3_3\nAna;3;3000;3;7500;0;3000;;;;;;;;\n"}),
    verolune::testing::rowName);

// The program's language for one test, and Portuguese again after it.
class InLanguage {
public:
    // The language is global to the program, so two of these must not be nested: the inner one's
    // end would leave the rest of the outer one's scope in Portuguese, not in the language it had
    // set.
    explicit InLanguage(design::Language language) { design::setLanguage(language); }
    // Runs however the test is left, by a failed assertion or an exception too. The tests that set
    // no language expect Portuguese texts, and would fail after one that left English behind.
    ~InLanguage() { design::setLanguage(design::Language::Portuguese); }
    // A copy would put Portuguese back when it was destroyed, while the first object's test was
    // still running.
    InLanguage(const InLanguage&) = delete;
    InLanguage& operator=(const InLanguage&) = delete;
};

constexpr design::Language kEnglish = design::Language::English;
constexpr design::Language kPortuguese = design::Language::Portuguese;

// Conversions, failures and parties share this table, so the status and both streams are spelt out
// in each row.
struct LanguageCase {
    const char* meaning;
    design::Language language;
    std::vector<std::string> args;
    std::string input;
    int status;
    std::string out;
    std::string err;
};

class CommandLineLanguage : public ::testing::TestWithParam<LanguageCase> { };

TEST_P(CommandLineLanguage, WritesInTheProgramsLanguageAndReadsBoth)
{
    // The object needs a name: an unnamed one would be destroyed at the end of this statement, and
    // the command would then run in Portuguese.
    const InLanguage language(GetParam().language);
    const CommandResult result = runCommand(GetParam().args, GetParam().input);
    EXPECT_EQ(result.out, GetParam().out);
    EXPECT_EQ(result.err, GetParam().err);
    EXPECT_EQ(result.status, GetParam().status);
}

INSTANTIATE_TEST_SUITE_P(Languages, CommandLineLanguage,
    ::testing::Values(LanguageCase{"english_result", kEnglish, {"Fighter:5000", "Mage:5000:10"}, "", 0,
                          "Level: 4\nExperience: 6450\n", ""},
        LanguageCase{"portuguese_names_in_english", kEnglish, {"guerreiro:5000", " LADRAO :1249", "Mago:5000"}, "", 0,
            "Level: 4\nExperience: 7749\n", ""},
        LanguageCase{"english_names_in_portuguese_any_case", kPortuguese, {"FIGHTER:5000", " thief :1249", "mAgE:5000"},
            "", 0, "Nível: 4\nExperiência: 7749\n", ""},
        LanguageCase{"every_english_name", kPortuguese, {"Bard:1", "Cleric:1", "Druid:1"}, "", 0,
            "Nível: 1\nExperiência: 0\n", ""},
        LanguageCase{"the_other_english_names", kPortuguese, {"Paladin:1", "Ranger:1", "Thief:1"}, "", 0,
            "Nível: 1\nExperiência: 0\n", ""},
        LanguageCase{"english_working_has_a_decimal_point", kEnglish, {"--detalhes", "guerreiro:12345:15"}, "", 0,
            "Fighter: level 4 in the 2nd edition; without the bonus, 10493 XP; fraction of the level 0.311625; 7246 "
            "XP in the 3rd edition\nLevel: 4\nExperience: 7246\n",
            ""},
        LanguageCase{"portuguese_working_of_an_english_name_has_a_decimal_comma", kPortuguese,
            {"--details", "Fighter:2100:10"}, "", 0,
            "Guerreiro: nível 2 na 2ª edição; sem o bônus, 1890 XP; fração do nível -0,055; 890 XP na 3ª "
            "edição\nNível: 2\nExperiência: 890\n",
            ""},
        LanguageCase{"english_working_of_the_quick_method_and_level_20", kEnglish,
            {"--detalhes", "--method", "quick", "Paladin:3600000", "Fighter:12345:15"}, "", 0,
            "Paladin: level 20 in the 2nd edition, not converted; 190000 XP in the 3rd edition\n"
            "Fighter: level 4 in the 2nd edition; quick method, fraction of the level 0.5; 8000 XP in the 3rd "
            "edition\nLevel: 20\nExperience: 198000\n",
            "Character has already reached level 20.  No calculation needed.\n"},
        LanguageCase{"portuguese_name_of_a_method_given_in_english", kPortuguese,
            {"--detalhes", "--metodo=MINIMUM", "Mago:5000"}, "", 0,
            "Mago: nível 3 na 2ª edição; método mínimo, fração do nível 0; 3000 XP na 3ª edição\nNível: 3\n"
            "Experiência: 3000\n",
            ""},
        LanguageCase{
            "english_notice", kEnglish, {"Mage::0"}, "", 1, "", "verolune-convert: Fill in all the fields!!\n"},
        LanguageCase{"english_unknown_class_lists_the_english_names", kEnglish, {"Monk:5000"}, "", 1, "",
            "verolune-convert: unknown class: 'Monk'. The valid classes are: Bard, Cleric, Druid, Fighter, Thief, "
            "Mage, Paladin, Ranger.\n"},
        LanguageCase{"one_class_in_both_languages_is_named_twice", kEnglish, {"Thief:5000", "LADRAO:1000"}, "", 1, "",
            "verolune-convert: the class 'Thief' was given more than once.\n"},
        LanguageCase{"same_in_portuguese", kPortuguese, {"Ladrão:5000", "thief:1000"}, "", 1, "",
            "verolune-convert: a classe 'Ladrão' foi informada mais de uma vez.\n"},
        LanguageCase{"english_field_too_long", kEnglish, {"Mage:5000:100"}, "", 1, "",
            "verolune-convert: the bonus '100' has more than 2 characters.\n"},
        LanguageCase{"english_bad_form", kEnglish, {"Mage"}, "", 1, "",
            "verolune-convert: 'Mage' is not in the form CLASS:XP[:BONUS]: the experience is missing.\n"},
        LanguageCase{"english_engine_error", kEnglish, {"Mage:-1"}, "", 1, "",
            "verolune-convert: '-1' is not a valid experience value.\n"},
        // A party's columns are its header's, whatever the program's language; its messages are the program's.
        LanguageCase{"english_party_in_portuguese", kPortuguese, {"--csv", "--details"},
            "Name,Class,XP,Bonus\nAna,Fighter,12345,15\nBia,Mage,x,0\n", 1,
            "name,level,experience,level2_1,xpwithoutbonus_1,fraction_1,xp3_1,level2_2,xpwithoutbonus_2,fraction_2,"
            "xp3_2,level2_3,xpwithoutbonus_3,fraction_3,xp3_3\nAna,4,7246,4,10493,0.311625,7246,,,,,,,,\n"
            "Bia,,,,,,,,,,,,,,\n",
            "linha 3: 'x' is not a valid integer value.\n"},
        LanguageCase{"portuguese_party_in_english", kEnglish, {"--csv", "--detalhes"},
            "nome;classe;xp;bônus\nAna;Guerreiro;12345;15\nBia;Paladino;3600000;0\n", 0,
            "nome;nível;experiência;nível2_1;xpsembônus_1;fração_1;xp3_1;nível2_2;xpsembônus_2;fração_2;xp3_2;"
            "nível2_3;xpsembônus_3;fração_3;xp3_3\nAna;4;7246;4;10493;0,311625;7246;;;;;;;;\n"
            "Bia;20;190000;20;;;190000;;;;;;;;\n",
            "line 3: Character has already reached level 20.  No calculation needed.\n"},
        LanguageCase{"portuguese_names_in_an_english_party", kEnglish, {"--csv", "--separator=tab"},
            "name\tclass\txp\tbonus\nAna\tClérigo\t1500\t0\n", 0, "name\tlevel\texperience\nAna\t2\t1000\n", ""},
        LanguageCase{"english_party_without_its_header", kEnglish, {"--csv", "--separador=;"}, "Ana;Mage;5000;0\n", 1,
            "",
            "line 1: the first line should be the header name,class,xp,bonus or nome,classe,xp,bônus (with "
            "class,xp,bonus again for the second and the third class), separated by semicolon.\n"},
        LanguageCase{"header_of_two_languages_is_none", kPortuguese, {"--csv"}, "name,classe,xp,bonus\n", 1, "",
            "linha 1: a primeira linha deveria ser o cabeçalho nome,classe,xp,bônus (com classe,xp,bônus de novo "
            "para a segunda e a terceira classe), separado por vírgula, ponto e vírgula ou tabulação.\n"}),
    verolune::testing::rowName);

// Kept apart from UsageCase because the text is English, and the test has to set the language
// before it runs the command.
struct LanguageUsageCase {
    const char* meaning;
    std::vector<std::string> args;
    std::string englishLine;
};

class CommandLineLanguageUsage : public ::testing::TestWithParam<LanguageUsageCase> { };

TEST_P(CommandLineLanguageUsage, SaysWhatIsWrongInEnglishThenShowsTheEnglishUsage)
{
    // Has to outlive the checks as well as the command: usageText() below is worded in the
    // language of the moment, and would be Portuguese again once this object was gone.
    const InLanguage language(kEnglish);
    const CommandResult result = runCommand(GetParam().args);
    EXPECT_EQ(result.err, GetParam().englishLine + "\n" + usageText());
    // The comparison above would also hold if both texts were in the wrong language, since both
    // come from the same function. This fixed beginning shows that the usage really is the English
    // one.
    EXPECT_TRUE(usageText().starts_with("Usage: verolune-convert [--metodo METHOD]")) << usageText();
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.status, 2);
}

// Options are matched whole: --detail is refused although --details is accepted. A message about
// an option names it as it was typed, so --method is told of --method, where the Portuguese rows
// above are told of --metodo.
INSTANTIATE_TEST_SUITE_P(Arguments, CommandLineLanguageUsage,
    ::testing::Values(LanguageUsageCase{"no_arguments", {}, "verolune-convert: give one to three classes."},
        LanguageUsageCase{"unknown_option", {"--detail"}, "verolune-convert: unknown option '--detail'."},
        LanguageUsageCase{"unknown_method", {"--method=fast", "Mage:1"},
            "verolune-convert: invalid method 'fast': use exact, quick or minimum."},
        LanguageUsageCase{"english_option_without_its_method", {"Mage:1", "--method"},
            "verolune-convert: no method after --method: use exact, quick or minimum."},
        LanguageUsageCase{"bad_separator", {"--csv", "--separator=|"},
            "verolune-convert: invalid separator '|': use , or ; or tab."}),
    verolune::testing::rowName);

TEST(CommandLineLanguageHelp, ListsTheClassesInTheProgramsLanguage)
{
    // The class lists are written out here because comparing the output with usageText() alone
    // would not notice a list in the wrong language. Both keep the same order of classes, so the
    // English list is not alphabetical: Thief stands before Mage, as Ladrão does before Mago.
    for (const auto& [language, classes] : {std::pair{kPortuguese,
                                                "Classes: Bardo, Clérigo, Druida, Guerreiro, "
                                                "Ladrão, Mago, Paladino, Ranger\n"},
             std::pair{kEnglish, "Classes: Bard, Cleric, Druid, Fighter, Thief, Mage, Paladin, Ranger\n"}}) {
        // Made anew in each round and destroyed at its end, after the last check, so the two
        // languages do not overlap.
        const InLanguage inLanguage(language);
        const CommandResult result = runCommand({"--help"});
        EXPECT_NE(result.out.find(classes), std::string::npos) << result.out;
        EXPECT_EQ(result.out, usageText());
    }
}

// Every number of a conversion, the working's included, is the same in both languages: only the
// words and the decimal mark differ.
std::vector<std::string> numbersIn(const std::string& text)
{
    std::vector<std::string> numbers;
    std::string number;
    // The blank added at the end closes a number that the text ends with; without it that number
    // would be lost, as numbers are stored only when another character follows.
    for (const char character : text + ' ') {
        const bool digit = character >= '0' && character <= '9';
        // A minus counts only at the start of a number; after a digit it ends the number and is
        // dropped.
        if (digit || (character == '-' && number.empty())) {
            number += character;
        } else if ((character == ',' || character == '.') && !number.empty() && number != "-") {
            // Both decimal marks become a point, which makes "-0,055" and "-0.055" the same text.
            // Two numbers parted by a bare comma would also merge, "3,3750" into "3.3750", so this
            // suits the sentences of a working but not the rows of a party.
            number += '.';
        } else {
            // Takes back a mark that was only punctuation: "20." gives "20", and a hyphen standing
            // alone gives nothing. The letters after an ordinal end it in the same way, so "2ª"
            // and "2nd" both give "2".
            while (!number.empty() && (number.back() == '.' || number.back() == '-')) {
                number.pop_back();
            }
            if (!number.empty()) {
                numbers.push_back(number);
            }
            number.clear();
        }
    }
    return numbers;
}

// The parameter is a bare list of arguments with no meaning field, so the rows below are
// instantiated without rowName and get GoogleTest's own numbering.
class CommandLineNumbers : public ::testing::TestWithParam<std::vector<std::string>> { };

TEST_P(CommandLineNumbers, AreTheSameInBothLanguages)
{
    // The details put the level, the XP without the bonus and the fraction of each class into the
    // output, so the working is compared and not just the final result.
    std::vector<std::string> args{"--detalhes"};
    args.insert(args.end(), GetParam().begin(), GetParam().end());
    const auto numbers = [&](design::Language language) {
        // Lives inside the lambda, so each run starts from a language set for it and leaves
        // Portuguese behind.
        const InLanguage inLanguage(language);
        const CommandResult result = runCommand(args);
        EXPECT_EQ(result.status, 0) << result.err;
        // The error stream is read too, so the 20 in a level 20 notice is compared along with the
        // rest.
        return numbersIn(result.out + result.err);
    };
    const std::vector<std::string> portuguese = numbers(kPortuguese);
    // Two empty lists would be equal, so a minimum is asked for first. One class by the exact
    // method gives just eight numbers: for Guerreiro:12345:15 they are 4, 2, 10493, 0.311625, 7246
    // and 3 from the working, then 4 and 7246 from the result.
    EXPECT_GE(portuguese.size(), 8U);
    EXPECT_EQ(portuguese, numbers(kEnglish));
}

// Between them the rows use all eight classes, all three methods, one to three classes at a time,
// and bonuses above, below and at zero. The names are in both languages, often within one row,
// because reading them must not depend on the language the program writes in.
INSTANTIATE_TEST_SUITE_P(EachType, CommandLineNumbers,
    ::testing::Values(std::vector<std::string>{"Guerreiro:12345:15"},
        std::vector<std::string>{"Fighter:5000", "Mago:5000:10"},
        std::vector<std::string>{"Clérigo:12000:5", "Thief:9000:-3", "Mage:4000"},
        std::vector<std::string>{"--metodo=rapido", "Druid:3000000", "Bardo:2100:10"},
        std::vector<std::string>{"--metodo=minimo", "Ranger:150000:7", "Paladin:1"}));

} // namespace
} // namespace verolune::cli
