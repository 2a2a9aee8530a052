// --csv over whole parties: every row keeps its place, errors name the input line.
#include <ostream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "party_csv.h"

namespace verolune::cli {
namespace {

// Expected at the start of the output whatever the input's own header says, even when the input is
// empty.
constexpr const char* kOutputHeader = "nome,nível,experiência\n";

class PartyCsv : public ::testing::Test {
protected:
    // Runs one conversion in memory and returns its exit status. The output lands in the fixture's
    // two streams, so read them after the call; a second call in the same test appends to what the
    // first one wrote.
    int convert(const std::string& input)
    {
        std::istringstream in(input);
        return convertParty(in, out, err);
    }

    std::ostringstream out;
    std::ostringstream err;
};

TEST_F(PartyCsv, ConvertsCharactersOfOneTwoAndThreeClasses)
{
    // The header here has two made-up names, which shows that the first record is skipped without
    // checking its names or width.
    const int status = convert("qualquer,cabeçalho\n"
                               "Ana,Guerreiro,5000,0\n"
                               "Bia,Guerreiro,5000,0,Mago,5000,0\n"
                               "Caio,Guerreiro,5000,0,Mago,5000,0,Ladrão,1249,0\n"
                               "Davi,Guerreiro,2100,10\n");
    // The XP column is the sum over the classes: 3750 for Guerreiro plus 3000 for Mago gives Bia
    // 6750, and Ladrão adds 999 to give Caio 7749.
    EXPECT_EQ(out.str(), std::string(kOutputHeader) + "Ana,3,3750\nBia,4,6750\nCaio,4,7749\nDavi,2,890\n");
    EXPECT_EQ(err.str(), "");
    EXPECT_EQ(status, 0);
}

TEST_F(PartyCsv, AFailingRowKeepsItsPlaceAndTheOthersStillConvert)
{
    const int status = convert("nome,classe,xp,bônus\n"
                               "Ana,Guerreiro,5000,0\n"
                               "Bia,Mago,12a,0\n"
                               "Caio,Mago,5000,0\n");
    // Bia still gets a row with both commas, so the columns stay aligned and output rows can be
    // matched to input rows by position.
    EXPECT_EQ(out.str(), std::string(kOutputHeader) + "Ana,3,3750\nBia,,\nCaio,3,3000\n");
    EXPECT_EQ(err.str(), "linha 3: '12a' is not a valid integer value.\n");
    // One failed row is enough for status 1, even though the rows around it converted.
    EXPECT_EQ(status, 1);
}

TEST_F(PartyCsv, NamesComeBackQuotedOnlyWhenTheyNeedIt)
{
    const int status = convert("nome,classe,xp,bônus\n"
                               "\"Silva, Ana\",Guerreiro,5000,0\n"
                               "\"O \"\"Bravo\"\"\",Mago,5000,0\n"
                               "\"Bia\",Mago,5000,0\n");
    // Quoting follows the name's content, not how it was typed: Bia arrives in quotes and leaves
    // without them, while the comma and the inner quotes force them on the other two.
    EXPECT_EQ(
        out.str(), std::string(kOutputHeader) + "\"Silva, Ana\",3,3750\n\"O \"\"Bravo\"\"\",3,3000\nBia,3,3000\n");
    EXPECT_EQ(status, 0);
}

TEST_F(PartyCsv, CrlfInputGivesTheSameOutputAsLf)
{
    // A carriage return left on the last field would turn the bonus 0 into another text, and Ana
    // and Caio would no longer convert.
    const int status = convert("nome,classe,xp,bônus\r\n"
                               "Ana,Guerreiro,5000,0\r\n"
                               "Bia,Mago,,0\r\n"
                               "Caio,Mago,5000,0\r\n");
    EXPECT_EQ(out.str(), std::string(kOutputHeader) + "Ana,3,3750\nBia,,\nCaio,3,3000\n");
    EXPECT_EQ(err.str(), "linha 3: Preencha todos os campos!!\n");
    EXPECT_EQ(status, 1);
}

TEST_F(PartyCsv, LineNumbersCountBlankLinesAndLinesInsideQuotes)
{
    const int status = convert("nome,classe,xp,bônus\n"
                               "\n"
                               "\"Ana\nda Silva\",Guerreiro,5000,0\n"
                               "\r\n"
                               "Bia,Mago,-1,0\n");
    EXPECT_EQ(out.str(), std::string(kOutputHeader) + "\"Ana\nda Silva\",3,3750\nBia,,\n");
    // Counting physical lines: header 1, blank 2, Ana 3 and 4 because of the break inside her
    // quotes, the CR LF blank 5, so Bia is on 6. Counting records would give 3.
    EXPECT_EQ(err.str(), "linha 6: '-1' não é um valor de experiência válido.\n");
    EXPECT_EQ(status, 1);
}

TEST_F(PartyCsv, ALevel20RowSaysSoOnItsLineAndStillConverts)
{
    const int status = convert("nome,classe,xp,bônus\n"
                               "Ana,Guerreiro,3000000,0,Mago,5000,0\n");
    EXPECT_EQ(out.str(), std::string(kOutputHeader) + "Ana,20,193000\n");
    // This message is a notice, not a failure: it goes to the error stream with the row's line
    // number, yet the row keeps its values and the status stays 0. Text on the error stream
    // therefore doesn't by itself mean status 1.
    EXPECT_EQ(err.str(), "linha 2: Personagem já alcançou o nível 20.  Nenhum cálculo necessário.\n");
    EXPECT_EQ(status, 0);
}

TEST_F(PartyCsv, EmptyInputOrHeaderOnlyGivesTheHeader)
{
    // The last input has blank lines before its header, so these are skipped and "nome" is still
    // taken as the header rather than as a row.
    for (const char* input : {"", "nome,classe,xp,bônus\n", "nome,classe,xp,bônus", "\n\nnome\n\n"}) {
        // The fixture's stream is shared by the four runs, so it is emptied before each one. The
        // error stream is not, which lets the single check after the loop cover them all.
        out.str("");
        EXPECT_EQ(convert(input), 0) << input;
        EXPECT_EQ(out.str(), kOutputHeader) << input;
    }
    EXPECT_EQ(err.str(), "");
}

TEST_F(PartyCsv, LastRowWithoutLineEndConverts)
{
    EXPECT_EQ(convert("nome\nAna,Guerreiro,5000,0"), 0);
    EXPECT_EQ(out.str(), std::string(kOutputHeader) + "Ana,3,3750\n");
}

// A row that must fail and the message expected for it, without the "linha 2: " prefix and the
// line end, which the test adds. The row has to begin with the name Ana, since the expected output
// is fixed.
struct FailedRowCase {
    const char* meaning;
    const char* row;
    const char* message;
};

void PrintTo(const FailedRowCase& row, std::ostream* out)
{
    *out << row.meaning;
}

// PartyCsv already derives from Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class PartyCsvRowFails : public PartyCsv, public ::testing::WithParamInterface<FailedRowCase> { };

TEST_P(PartyCsvRowFails, LeavesLevelAndXpEmptyAndReportsTheLine)
{
    const int status = convert(std::string("nome,classe,xp,bônus\n") + GetParam().row + "\n");
    EXPECT_EQ(out.str(), std::string(kOutputHeader) + "Ana,,\n");
    EXPECT_EQ(err.str(), std::string("linha 2: ") + GetParam().message + "\n");
    EXPECT_EQ(status, 1);
}

// A valid row has 1 + 3n fields for n from 1 to 3 classes, hence 4, 7 or 10; four classes make 13.
// The meanings become test names, so they must be unique and use only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Rows, PartyCsvRowFails,
    ::testing::Values(
        FailedRowCase{"name_alone", "Ana",
            "a linha deveria ter 4, 7 ou 10 campos (o nome e, de cada classe, classe, xp e bônus), mas tem 1."},
        FailedRowCase{"class_group_cut_short", "Ana,Mago,5000,0,Bardo,1000",
            "a linha deveria ter 4, 7 ou 10 campos (o nome e, de cada classe, classe, xp e bônus), mas tem 6."},
        FailedRowCase{"four_class_groups", "Ana,Mago,1,0,Bardo,1,0,Druida,1,0,Ranger,1,0",
            "a linha deveria ter 4, 7 ou 10 campos (o nome e, de cada classe, classe, xp e bônus), mas tem 13."},
        FailedRowCase{"unknown_class", "Ana,Monge,5000,0",
            "classe desconhecida: 'Monge'. As classes válidas são: Bardo, Clérigo, Druida, Guerreiro, Ladrão, Mago, "
            "Paladino, Ranger."},
        FailedRowCase{"repeated_class", "Ana,Mago,1,0,Mago,2,0", "a classe 'Mago' foi informada mais de uma vez."},
        FailedRowCase{
            "xp_over_its_limit", "Ana,Mago,123456789,0", "a experiência '123456789' tem mais de 8 caracteres."},
        FailedRowCase{"empty_bonus_shows_the_notice", "Ana,Mago,5000,", "Preencha todos os campos!!"},
        FailedRowCase{"engine_error_gets_its_full_stop", "Ana,Mago,$G,0", "'$G' is not a valid integer value."},
        FailedRowCase{"broken_quotes", "Ana,\"Mago\"x,1,0", "aspas fora do lugar no campo 2."}),
    [](const auto& info) { return std::string(info.param.meaning); });

} // namespace
} // namespace verolune::cli
