// The built verolune-convert, run as a process.
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "named_rows.h"
#include "program_run.h"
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
                for (int row = 0; row < 20000; ++row) {
                    input += "Ana,Mago,x,0\n";
                }
                return input;
            }(),
            1,
            [] {
                std::string out = "nome,nível,experiência\n";
                for (int row = 0; row < 20000; ++row) {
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

// The first line where two texts differ, numbered from 1, with both versions of it; empty when equal.
std::string firstDifferentLine(const std::string& expected, const std::string& actual)
{
    std::istringstream expectedLines(expected);
    std::istringstream actualLines(actual);
    std::string wanted;
    std::string got;
    for (int number = 1;; ++number) {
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
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(firstDifferentLine(expected, run.out), "");
}

} // namespace
} // namespace verolune::cli
