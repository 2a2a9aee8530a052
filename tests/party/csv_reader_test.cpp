/*
 * Checks how CsvReader splits text into records and numbers them by the line they start on. A
 * table of small inputs drives one parameterised test, which pulls records with next() and then
 * expects the end of the input. Two more tests use the form of next() that fills a caller's
 * record: one over a large input, the other after nextLine() has taken a raw line from the same
 * reader. Each reader works on a string stream declared just before it, so the stream outlives it.
 */
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "csv_reader.h"
#include "named_rows.h"

namespace verolune::cli {
namespace {

using verolune::testing::PrintTo;

struct ExpectedRecord {
    std::vector<std::string> fields;
    int firstLine;
    // Rows that leave this out still check it: the reader must then report no problem.
    std::optional<std::string> problem = std::nullopt;
};

struct ReadCase {
    const char* meaning;
    std::string input;
    std::vector<ExpectedRecord> records;
    char separator = ',';
};

class CsvReading : public ::testing::TestWithParam<ReadCase> { };

TEST_P(CsvReading, GivesEachRecordWithItsFirstLine)
{
    std::istringstream in(GetParam().input);
    CsvReader reader(in, GetParam().separator);
    for (const ExpectedRecord& expected : GetParam().records) {
        const std::optional<CsvRecord> record = reader.next();
        // An ASSERT, since the lines below dereference the optional.
        ASSERT_TRUE(record.has_value()) << "missing the record of line " << expected.firstLine;
        EXPECT_EQ(record->fields, expected.fields);
        EXPECT_EQ(record->firstLine, expected.firstLine);
        EXPECT_EQ(record->problem, expected.problem);
    }
    // One call past the expected list catches a surplus record, such as one made from trailing
    // blank lines. For empty_input it is the whole test, as the loop has nothing to run.
    EXPECT_FALSE(reader.next().has_value());
}

INSTANTIATE_TEST_SUITE_P(Inputs, CsvReading,
    ::testing::Values(ReadCase{"empty_input", "", {}},
        ReadCase{"plain_fields_with_lf", "a,b\nc,d\n", {{{"a", "b"}, 1}, {{"c", "d"}, 2}}},
        ReadCase{"crlf_line_ends", "a,b\r\nc,d\r\n", {{{"a", "b"}, 1}, {{"c", "d"}, 2}}},
        ReadCase{"lone_cr_ends_a_line", "a\rb\r", {{{"a"}, 1}, {{"b"}, 2}}},
        ReadCase{"last_line_without_line_end", "a,b\nc", {{{"a", "b"}, 1}, {{"c"}, 2}}},
        ReadCase{"empty_fields", "a,,\n,", {{{"a", "", ""}, 1}, {{"", ""}, 2}}},
        ReadCase{"spaces_are_kept", " a , b \n", {{{" a ", " b "}, 1}}},
        ReadCase{"quoted_comma_and_doubled_quote", "\"a,b\",\"say \"\"hi\"\"\"\n", {{{"a,b", "say \"hi\""}, 1}}},
        ReadCase{"quoted_empty_field_is_not_a_blank_line", "\"\"\n", {{{""}, 1}}},
        ReadCase{"quote_inside_an_unquoted_field_is_text", "a\"b,c\n", {{{"a\"b", "c"}, 1}}},
        ReadCase{"blank_lines_are_skipped_but_counted", "\na\n\r\n\nb\n\n", {{{"a"}, 2}, {{"b"}, 5}}},
        ReadCase{
            "quoted_line_ends_are_kept_and_counted", "\"1\n2\r\n3\",x\ny\n", {{{"1\n2\r\n3", "x"}, 1}, {{"y"}, 4}}},
        ReadCase{"text_after_a_closing_quote", "\"a\"b,c\nd\n",
            {{{"ab", "c"}, 1, "aspas fora do lugar no campo 1."}, {{"d"}, 2}}},
        ReadCase{"byte_order_mark_is_skipped", "\xEF\xBB\xBF\"a\",b\n", {{{"a", "b"}, 1}}},
        ReadCase{"byte_order_mark_later_is_text", "a\n\xEF\xBB\xBF", {{{"a"}, 1}, {{"\xEF\xBB\xBF"}, 2}}},
        ReadCase{"semicolon_separator_leaves_commas_as_text", "a;\"b;c\";d,e\n", {{{"a", "b;c", "d,e"}, 1}}, ';'},
        ReadCase{"tab_separator", "a\t\tb\n", {{{"a", "", "b"}, 1}}, '\t'},
        ReadCase{
            "quote_never_closed", "a,\"b\nc\n", {{{"a", "b\nc\n"}, 1, "aspas abertas no campo 2 nunca se fecham."}}}),
    verolune::testing::rowName);

// The input is read in blocks: records, quotes and line ends that straddle two blocks read whole.
TEST(CsvReadingInBlocks, FieldsAcrossBlocksReadWhole)
{
    const std::string longText(200000, 'x');
    std::istringstream in("nome\r\n" + longText + ",\"" + longText + "\"\"\n\"\r\n" + longText + "\r\nfim");
    CsvReader reader(in);
    // The same record goes into each call, so next() must replace the old fields: after a record
    // of two fields, the next one has to compare equal to a single field.
    CsvRecord record;
    ASSERT_TRUE(reader.next(record));
    ASSERT_TRUE(reader.next(record));
    EXPECT_EQ(record.fields, (std::vector<std::string>{longText, longText + "\"\n"}));
    EXPECT_EQ(record.firstLine, 2);
    ASSERT_TRUE(reader.next(record));
    EXPECT_EQ(record.fields, std::vector<std::string>{longText});
    EXPECT_EQ(record.firstLine, 4);
    ASSERT_TRUE(reader.next(record));
    EXPECT_EQ(record.fields, std::vector<std::string>{"fim"});
    EXPECT_EQ(record.firstLine, 5);
    EXPECT_FALSE(reader.next(record));
}

TEST(CsvReadingLines, GivesTheFirstLineThatIsNotBlankAsItIs)
{
    std::istringstream in("\xEF\xBB\xBF\r\n\n\"a;b\",c\r\nd,e\n");
    CsvReader reader(in);
    std::string line;
    int lineNumber = 0;
    ASSERT_TRUE(reader.nextLine(line, lineNumber));
    EXPECT_EQ(line, "\"a;b\",c");
    EXPECT_EQ(lineNumber, 3);
    CsvRecord record;
    ASSERT_TRUE(reader.next(record));
    EXPECT_EQ(record.fields, (std::vector<std::string>{"d", "e"}));
    EXPECT_EQ(record.firstLine, 4);
}

} // namespace
} // namespace verolune::cli
