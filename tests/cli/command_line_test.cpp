// verolune-convert as a script sees it: what goes to each stream and the exit status.
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "convert_command_line.h"
#include "named_rows.h"
#include "usage.h"

namespace verolune::cli {
namespace {

using verolune::testing::PrintTo;

constexpr const char* kLevel20Line = "Personagem já alcançou o nível 20.  Nenhum cálculo necessário.\n";

struct CommandResult {
    int status;
    std::string out;
    std::string err;
};

CommandResult runCommand(const std::vector<std::string>& args, const std::string& input = "")
{
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    const int status = runConvert(args, in, out, err);
    return CommandResult{status, out.str(), err.str()};
}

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
    EXPECT_EQ(result.out, GetParam().out);
    EXPECT_EQ(result.err, GetParam().err);
    EXPECT_EQ(result.status, 0);
}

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
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.status, 1);
}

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

struct UsageCase {
    const char* meaning;
    std::vector<std::string> args;
    std::string firstLine;
};

class CommandLineUsage : public ::testing::TestWithParam<UsageCase> { };

TEST_P(CommandLineUsage, SaysWhatIsWrongThenShowsTheUsage)
{
    const CommandResult result = runCommand(GetParam().args);
    EXPECT_EQ(result.err, GetParam().firstLine + "\n" + usageText());
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.status, 2);
}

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
        EXPECT_EQ(result.out, "verolune-convert " VEROLUNE_EXPECTED_VERSION "\n");
        EXPECT_EQ(result.err, "");
        EXPECT_EQ(result.status, 0);
    }
}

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
    EXPECT_EQ(result.out, GetParam().out);
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.status, 0);
}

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

} // namespace
} // namespace verolune::cli
