/*
 * Tests the writing side of CSV, first csvField() by itself against exact text, then CsvWriter in
 * a round trip through CsvReader. The round trip writes the same awkward fields with each of three
 * separators and reads them back with that separator, so it holds only while writer and reader
 * agree on quoting and line ends.
 */
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "csv_reader.h"
#include "csv_writer.h"
#include "named_rows.h"

namespace verolune::cli {
namespace {

using verolune::testing::PrintTo;

struct FieldCase {
    const char* meaning;
    const char* text;
    const char* field;
};

class CsvField : public ::testing::TestWithParam<FieldCase> { };

TEST_P(CsvField, QuotesOnlyWhenNeeded)
{
    EXPECT_EQ(csvField(GetParam().text), GetParam().field);
}

// Called with the text alone, csvField() quotes for a comma, a quote or a line end, and leaves
// semicolons and tabs bare.
INSTANTIATE_TEST_SUITE_P(Texts, CsvField,
    ::testing::Values(FieldCase{"plain", "Ana", "Ana"}, FieldCase{"empty", "", ""},
        FieldCase{"accents_and_spaces", " Conceição ", " Conceição "},
        FieldCase{"comma", "Silva, Ana", "\"Silva, Ana\""},
        FieldCase{"quotes_are_doubled", "O \"Bravo\"", "\"O \"\"Bravo\"\"\""},
        FieldCase{"line_feed", "a\nb", "\"a\nb\""}, FieldCase{"carriage_return", "a\rb", "\"a\rb\""},
        FieldCase{"other_separators_need_no_quotes", "a;b\tc", "a;b\tc"}),
    verolune::testing::rowName);

TEST(CsvRecordWriting, ReadsBackAsWritten)
{
    // Holds each of the three separators, so every pass has a field that contains the one in use,
    // besides a lone quote, an empty field and a CRLF that must come back unchanged.
    const std::vector<std::string> awkward{"Silva, Ana", "a;b", "a\tb", "\"", "", "a\r\nb", "x\"y\"", "nível"};
    for (const char separator : {',', ';', '\t'}) {
        std::ostringstream out;
        CsvWriter writer(out, separator);
        for (const std::string& text : awkward) {
            writer.field(text);
        }
        writer.endRecord();
        // A second record shows that endRecord() closed the first and left the writer ready for
        // more.
        writer.field("fim").endRecord();

        std::istringstream in(out.str());
        CsvReader reader(in, separator);
        const std::optional<CsvRecord> record = reader.next();
        ASSERT_TRUE(record.has_value());
        EXPECT_EQ(record->fields, awkward) << "separator " << separator;
        EXPECT_FALSE(record->problem.has_value());
        const std::optional<CsvRecord> last = reader.next();
        ASSERT_TRUE(last.has_value());
        EXPECT_EQ(last->fields, std::vector<std::string>{"fim"});
        EXPECT_EQ(last->firstLine, 3);
    }
}

} // namespace
} // namespace verolune::cli
