// --csv over whole party files: the header and its separator, every row in its place, errors
// naming the input line.
#include <algorithm>
#include <iterator>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "named_rows.h"
#include "party_csv.h"
#include "utf16_bytes.h"

namespace verolune::cli {
namespace {

using verolune::testing::PrintTo;
using verolune::testing::utf16;

// Names one class group, yet rows under it may carry one, two or three groups, that is 4, 7 or 10
// fields.
constexpr const char* kHeader = "nome,classe,xp,bônus\n";
constexpr const char* kOutputHeader = "nome,nível,experiência\n";
// The wording for runs that force no separator, so it names all three. With a forced one the
// message names just that one, which is why that row of the table spells its text out.
constexpr const char* kHeaderProblem
    = "a primeira linha deveria ser o cabeçalho nome,classe,xp,bônus (com classe,xp,bônus de novo para a segunda e a "
      "terceira classe), separado por vírgula, ponto e vírgula ou tabulação.\n";
// The start of the message for an undecodable file. The reason goes between this and kAdvice,
// which closes the line.
constexpr const char* kNotRead
    = "o arquivo não está em nenhuma das codificações que o programa lê (UTF-8, UTF-16 com marca de ordem de bytes "
      "ou Windows-1252): ";
constexpr const char* kAdvice = " Salve a planilha como \"CSV UTF-8\".\n";
// Stops right before the number, so each expected error adds its count, full stop and line end.
constexpr const char* kFieldCount
    = "a linha deveria ter 4, 7 ou 10 campos (o nome e, de cada classe, classe, xp e bônus), mas tem ";

// One run of convertParty() over a whole file. Output and errors are compared as complete text, so
// a change to a single message or line end shows up here.
struct FileCase {
    const char* meaning;
    std::string input;
    std::string out;
    // Holds notices as well as errors: the level 20 notice appears here while the status stays 0.
    std::string err;
    int status;
    // Filled by position in the table: the forced separator first, then the detail columns, then
    // the byte-order mark on the output. Reordering the members of PartyOptions would change what
    // those rows ask for.
    PartyOptions options = {};
};

class PartyFile : public ::testing::TestWithParam<FileCase> { };

TEST_P(PartyFile, GivesTheExactOutputErrorsAndStatus)
{
    std::istringstream in(GetParam().input);
    std::ostringstream out;
    std::ostringstream err;
    const int status = convertParty(in, out, err, GetParam().options);
    // EXPECT rather than ASSERT, so a failing row shows its output, errors and status together.
    EXPECT_EQ(out.str(), GetParam().out);
    EXPECT_EQ(err.str(), GetParam().err);
    EXPECT_EQ(status, GetParam().status);
}

// Three columns for the result and four for each of three classes make 15. A row with fewer
// classes leaves the rest empty, and a failed row keeps its name followed by 14 empty fields.
// Semicolons are used because the input of that row uses them; the comma file spells out its own
// header and has to quote 0,311625.
const std::string kDetailsHeader = "nome;nível;experiência;nível2_1;xpsembônus_1;fração_1;xp3_1;nível2_2;xpsembônus_2;"
                                   "fração_2;xp3_2;nível2_3;xpsembônus_3;fração_3;xp3_3\n";

INSTANTIATE_TEST_SUITE_P(Files, PartyFile,
    ::testing::Values(FileCase{"one_two_and_three_classes",
                          std::string(kHeader)
                              + "Ana,Guerreiro,5000,0\nBia,Guerreiro,5000,0,Mago,5000,0\nCaio,Guerreiro,5000,0,Mago,"
                                "5000,0,Ladrão,1249,"
                                "0\nDavi,Guerreiro,2100,10\n",
                          std::string(kOutputHeader) + "Ana,3,3750\nBia,4,6750\nCaio,4,7749\nDavi,2,890\n", "", 0},
        FileCase{"semicolons_from_a_brazilian_spreadsheet",
            "nome;classe;xp;bônus\nSilva, Ana;Mago;5000;0\n\"A;B\";Mago;1;0\n",
            "nome;nível;experiência\nSilva, Ana;3;3000\n\"A;B\";1;0\n", "", 0},
        FileCase{
            "tabs", "nome\tclasse\txp\tbônus\nAna\tMago\t5000\t0\n", "nome\tnível\texperiência\nAna\t3\t3000\n", "", 0},
        FileCase{"byte_order_mark_and_crlf", "\xEF\xBB\xBFnome;classe;xp;bônus\r\nAna;Mago;5000;0\r\nBia;Mago;;0\r\n",
            "nome;nível;experiência\nAna;3;3000\nBia;;\n", "linha 3: Preencha todos os campos!!\n", 1},
        FileCase{"header_in_capitals_without_accents_and_with_blanks",
            "NOME , Classe,XP,Bonus,CLASSE,xp,BÔNUS\nAna,Mago,5000,0\n", std::string(kOutputHeader) + "Ana,3,3000\n",
            "", 0},
        FileCase{"header_of_three_classes_takes_rows_of_one",
            "nome,classe,xp,bônus,classe,xp,bônus,classe,xp,bônus\nAna,Mago,5000,0\n",
            std::string(kOutputHeader) + "Ana,3,3000\n", "", 0},
        FileCase{"class_names_in_any_form_with_blanks_around_every_field",
            std::string(kHeader) + "Ana, ladrao ,\t1249 , 0,CLÉRIGO,0,0\n\"Bia\",\"mago\",5000,0\n",
            std::string(kOutputHeader) + "Ana,1,999\nBia,3,3000\n", "", 0},
        FileCase{"headerless_file_is_refused_whole", "Ana,Guerreiro,5000,0\nBia,Mago,5000,0\n", "",
            std::string("linha 1: ") + kHeaderProblem, 1},
        FileCase{"one_row_without_header", "Ana,Guerreiro,5000,0", "", std::string("linha 1: ") + kHeaderProblem, 1},
        FileCase{"header_after_blank_lines_is_found", "\n\r\nnome,classe,xp,bônus\nAna,Mago,5000,0\n",
            std::string(kOutputHeader) + "Ana,3,3000\n", "", 0},
        FileCase{"empty_input", "", "", std::string("linha 1: a entrada está vazia; ") + kHeaderProblem, 1},
        FileCase{"header_only", "nome,classe,xp,bônus", kOutputHeader, "", 0},
        FileCase{
            "header_with_mixed_separators", "nome;classe,xp;bônus\n", "", std::string("linha 1: ") + kHeaderProblem, 1},
        FileCase{"header_with_a_column_too_many", "nome,classe,xp,bônus,nível\n", "",
            std::string("linha 1: ") + kHeaderProblem, 1},
        FileCase{"forced_separator_the_header_does_not_use", "nome,classe,xp,bônus\nAna,Mago,1,0\n", "",
            "linha 1: a primeira linha deveria ser o cabeçalho nome,classe,xp,bônus (com classe,xp,bônus de novo para "
            "a segunda e a terceira classe), separado por ponto e vírgula.\n",
            1, PartyOptions{';'}},
        FileCase{"forced_separator_keeps_the_others_as_text", "nome;classe;xp;bônus\nSilva, Ana\t;Mago;5000;0\n",
            "nome;nível;experiência\nSilva, Ana\t;3;3000\n", "", 0, PartyOptions{';'}},
        FileCase{"wrong_field_counts_keep_their_place",
            std::string(kHeader) + "Ana\nBia,Mago,5000,0\nCaio,Mago,5000,0,Bardo,1000\nDavi;Mago;5000;0\n",
            std::string(kOutputHeader) + "Ana,,\nBia,3,3000\nCaio,,\nDavi;Mago;5000;0,,\n",
            std::string("linha 2: ") + kFieldCount + "1.\nlinha 4: " + kFieldCount + "6.\nlinha 5: " + kFieldCount
                + "1.\n",
            1},
        FileCase{"failing_row_keeps_its_place_and_the_others_convert",
            std::string(kHeader) + "Ana,Guerreiro,5000,0\nBia,Mago,12a,0\nCaio,Mago,5000,0\n",
            std::string(kOutputHeader) + "Ana,3,3750\nBia,,\nCaio,3,3000\n",
            "linha 3: '12a' is not a valid integer value.\n", 1},
        FileCase{"names_come_back_quoted_only_when_they_need_it",
            std::string(kHeader)
                + "\"Silva, Ana\",Guerreiro,5000,0\n\"O \"\"Bravo\"\"\",Mago,5000,0\n\"Bia\",Mago,5000,0\n",
            std::string(kOutputHeader) + "\"Silva, Ana\",3,3750\n\"O \"\"Bravo\"\"\",3,3000\nBia,3,3000\n", "", 0},
        FileCase{"line_numbers_count_blank_lines_and_lines_inside_quotes",
            std::string(kHeader) + "\n\"Ana\nda Silva\",Guerreiro,5000,0\n\r\nBia,Mago,-1,0\n",
            std::string(kOutputHeader) + "\"Ana\nda Silva\",3,3750\nBia,,\n",
            "linha 6: '-1' não é um valor de experiência válido.\n", 1},
        FileCase{"level_20_row_says_so_on_its_line_and_converts",
            std::string(kHeader) + "Ana,Guerreiro,3000000,0,Mago,5000,0\n",
            std::string(kOutputHeader) + "Ana,20,193000\n",
            "linha 2: Personagem já alcançou o nível 20.  Nenhum cálculo necessário.\n", 0},
        FileCase{"details_add_each_class_working",
            "nome;classe;xp;bônus\nAna;Guerreiro;12345;15\nBia;Guerreiro;3000000;0;Ladrão;1249;0\nCaio;Mago;x;0\n",
            kDetailsHeader
                + "Ana;4;7246;4;10493;0,311625;7246;;;;;;;;\nBia;20;190999;20;;;190000;1;1249;0,9992;999;;;;\n"
                  "Caio;;;;;;;;;;;;;;\n",
            "linha 3: Personagem já alcançou o nível 20.  Nenhum cálculo necessário.\n"
            "linha 4: 'x' is not a valid integer value.\n",
            1, PartyOptions{std::nullopt, true}},
        FileCase{"encoding_problem_keeps_the_rows_before_its_line",
            "nome;classe;xp;b\xF4nus\nJo\xE3o;Mago;5000;0\nAna\x81;Mago;5000;0\nBia;Mago;5000;0\n",
            "nome;nível;experiência\nJoão;3;3000\n",
            std::string("linha 3: ") + kNotRead + "não é UTF-8, e o byte 0x81 não existe em Windows-1252." + kAdvice,
            1},
        FileCase{"utf16_without_its_mark_is_named_rather_than_the_header", std::string("n\0o\0m\0e\0,\0", 10), "",
            std::string("linha 1: ") + kNotRead + "tem um byte nulo, como um texto em UTF-16 sem a marca." + kAdvice,
            1},
        FileCase{"byte_order_mark_for_excel", std::string(kHeader) + "Ana,Mago,5000,0\n",
            std::string("\xEF\xBB\xBF") + kOutputHeader + "Ana,3,3000\n", "", 0,
            PartyOptions{std::nullopt, false, true}},
        FileCase{"no_byte_order_mark_without_a_header", "Ana,Mago,5000,0\n", "",
            std::string("linha 1: ") + kHeaderProblem, 1, PartyOptions{std::nullopt, false, true}},
        FileCase{"details_quote_the_decimal_comma_in_a_comma_file", std::string(kHeader) + "Ana,Guerreiro,12345,15\n",
            "nome,nível,experiência,nível2_1,xpsembônus_1,fração_1,xp3_1,nível2_2,xpsembônus_2,fração_2,xp3_2,nível2_3,"
            "xpsembônus_3,fração_3,xp3_3\nAna,4,7246,4,10493,\"0,311625\",7246,,,,,,,,\n",
            "", 0, PartyOptions{std::nullopt, true}}),
    verolune::testing::rowName);

// A party with accents, and quotes that Windows-1252 keeps in 0x80 to 0x9F, with the separator of
// each way Excel saves it.
std::string excelParty(char separator)
{
    // The fields themselves hold no semicolon, comma or tab, so the replacement below touches
    // separators only and no field needs quotes with any of the three.
    std::string text = "nome;classe;xp;bônus\r\nJoão “Fênix”;Clérigo;5000;0\r\nZoë;Ladrão;1249;0\r\n";
    std::ranges::replace(text, ';', separator);
    return text;
}

// The separator has to be the one used in the bytes, because the expected output is built with it.
struct ExcelCase {
    const char* meaning;
    // A std::string rather than a C string, since UTF-16 bytes contain nulls that would end the
    // text early.
    std::string bytes;
    char separator;
};

class PartyAsExcelSavesIt : public ::testing::TestWithParam<ExcelCase> { };

TEST_P(PartyAsExcelSavesIt, ConvertsAsTheSameTextInUtf8)
{
    const char separator = GetParam().separator;
    std::istringstream in(GetParam().bytes);
    std::ostringstream out;
    std::ostringstream err;
    // Called without options, so the separator and the encoding have to be found from the bytes
    // alone.
    EXPECT_EQ(convertParty(in, out, err), 0);
    // The same UTF-8 text is expected for each encoding, with LF line ends although the input has
    // CRLF, and without a mark even where the input has one.
    std::string expected = "nome;nível;experiência\nJoão “Fênix”;3;4999\nZoë;1;999\n";
    std::ranges::replace(expected, ';', separator);
    EXPECT_EQ(out.str(), expected);
    EXPECT_EQ(err.str(), "");
}

// The Windows-1252 row is written byte by byte because this source is UTF-8. Its F is given as
// \x46: a plain F after \x93 would be read as one more hexadecimal digit of that escape. The flag
// of utf16() is true for little-endian.
INSTANTIATE_TEST_SUITE_P(Encodings, PartyAsExcelSavesIt,
    ::testing::Values(ExcelCase{"utf8", excelParty(','), ','},
        ExcelCase{"csv_utf8_with_its_mark", "\xEF\xBB\xBF" + excelParty(';'), ';'},
        ExcelCase{"plain_csv_in_windows_1252",
            "nome;classe;xp;b\xF4nus\r\nJo\xE3o \x93\x46\xEAnix\x94;Cl\xE9rigo;5000;0\r\nZo\xEB;Ladr\xE3o;1249;0\r\n",
            ';'},
        ExcelCase{"unicode_text_in_utf16_le", utf16(excelParty('\t'), true), '\t'},
        ExcelCase{"utf16_be", utf16(excelParty('\t'), false), '\t'}),
    verolune::testing::rowName);

// A single row that fails under a good header. It needs less than FileCase because the output has
// the same shape for each of them.
struct FailedRowCase {
    const char* meaning;
    // Has to start with the name Ana, which the test expects back in the output.
    const char* row;
    // Given without the line prefix and the line end, which the test adds.
    const char* message;
};

class PartyCsvRowFails : public ::testing::TestWithParam<FailedRowCase> { };

TEST_P(PartyCsvRowFails, LeavesLevelAndXpEmptyAndReportsTheLine)
{
    std::istringstream in(std::string(kHeader) + GetParam().row + "\n");
    std::ostringstream out;
    std::ostringstream err;
    const int status = convertParty(in, out, err);
    EXPECT_EQ(out.str(), std::string(kOutputHeader) + "Ana,,\n");
    EXPECT_EQ(err.str(), std::string("linha 2: ") + GetParam().message + "\n");
    EXPECT_EQ(status, 1);
}

// Four groups give 1 + 4 × 3 = 13 fields, past the largest accepted count of 10. The experience
// 123456789 has 9 characters against a limit of 8. A bonus made of blanks counts as not filled in,
// and MAGO counts as a repeat of Mago, so classes are compared without regard to capitals. The row
// with broken quotes still gives its name, because the reader hands over the fields along with the
// problem.
INSTANTIATE_TEST_SUITE_P(Rows, PartyCsvRowFails,
    ::testing::Values(
        FailedRowCase{"four_class_groups", "Ana,Mago,1,0,Bardo,1,0,Druida,1,0,Ranger,1,0",
            "a linha deveria ter 4, 7 ou 10 campos (o nome e, de cada classe, classe, xp e bônus), mas tem 13."},
        FailedRowCase{"unknown_class", "Ana,Monge,5000,0",
            "classe desconhecida: 'Monge'. As classes válidas são: Bardo, Clérigo, Druida, Guerreiro, Ladrão, Mago, "
            "Paladino, Ranger."},
        FailedRowCase{"repeated_class_in_another_form", "Ana,Mago,1,0,MAGO,2,0",
            "a classe 'Mago' foi informada mais de uma vez."},
        FailedRowCase{
            "xp_over_its_limit", "Ana,Mago,123456789,0", "a experiência '123456789' tem mais de 8 caracteres."},
        FailedRowCase{"blank_bonus_shows_the_notice", "Ana,Mago,5000,  ", "Preencha todos os campos!!"},
        FailedRowCase{"engine_error_gets_its_full_stop", "Ana,Mago,$G,0", "'$G' is not a valid integer value."},
        FailedRowCase{"broken_quotes", "Ana,\"Mago\"x,1,0", "aspas fora do lugar no campo 2."}),
    verolune::testing::rowName);

} // namespace
} // namespace verolune::cli
