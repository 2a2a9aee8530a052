/*
 * Checks the quoting of csvField on single texts, then sends two records through writeCsvRecord
 * and reads them back with CsvReader, so writer and reader have to agree on the format. The string
 * stream between them holds the bytes exactly as written, line ends included.
 */
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "csv_reader.h"
#include "csv_writer.h"

namespace verolune::cli {
namespace {

struct FieldCase {
    const char* meaning;
    const char* text;
    const char* field;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FieldCase.
void PrintTo(const FieldCase& row, std::ostream* out)
{
    *out << row.meaning;
}

class CsvField : public ::testing::TestWithParam<FieldCase> { };

TEST_P(CsvField, QuotesOnlyWhenNeeded)
{
    EXPECT_EQ(csvField(GetParam().text), GetParam().field);
}

INSTANTIATE_TEST_SUITE_P(Texts, CsvField,
    ::testing::Values(FieldCase{"plain", "Ana", "Ana"}, FieldCase{"empty", "", ""},
        FieldCase{"accents_and_spaces", " Conceição ", " Conceição "},
        FieldCase{"comma", "Silva, Ana", "\"Silva, Ana\""},
        FieldCase{"quotes_are_doubled", "O \"Bravo\"", "\"O \"\"Bravo\"\"\""},
        FieldCase{"line_feed", "a\nb", "\"a\nb\""}, FieldCase{"carriage_return", "a\rb", "\"a\rb\""}),
    [](const auto& info) { return std::string(info.param.meaning); });

TEST(CsvRecordWriting, ReadsBackAsWritten)
{
    // By the doubling rule, the lone quote goes out as four: two enclosing it and two for itself.
    const std::vector<std::string> awkward{"Silva, Ana", "\"", "", "a\r\nb", "x\"y\"", "nível"};
    std::ostringstream out;
    writeCsvRecord(out, {awkward[0], awkward[1], awkward[2], awkward[3], awkward[4], awkward[5]});
    writeCsvRecord(out, {"fim"});

    std::istringstream in(out.str());
    CsvReader reader(in);
    const std::optional<CsvRecord> record = reader.next();
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->fields, awkward);
    EXPECT_FALSE(record->problem.has_value());
    const std::optional<CsvRecord> last = reader.next();
    ASSERT_TRUE(last.has_value());
    EXPECT_EQ(last->fields, std::vector<std::string>{"fim"});
    EXPECT_EQ(last->firstLine, 3);
}

} // namespace
} // namespace verolune::cli
