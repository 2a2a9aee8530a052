// The CSV reader and --csv over arbitrary bytes. Nothing crashes; the reader accounts for every
// line: each line that is not blank lies in exactly one record, and each record starts on a line
// that is not blank; and the party gives one output row per record after its header, under the
// same name, with an error line on that record's line for each row that failed, or, when the
// first line is no header, no output and one error line. The party's records are those of its text
// as the decoder gives it (UTF-8, UTF-16 or Windows-1252, up to the line of bytes in none of them),
// and bytes in none of them add one last error line, on their line.
// The first byte picks the options (bits 0-1: no forced separator, ',', ';' or tab; bit 2:
// --detalhes); the rest is the party.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "csv_reader.h"
#include "fuzz_check.h"
#include "party_csv.h"
#include "text_decoder.h"

namespace verolune::fuzz {
namespace {

using cli::CsvReader;
using cli::CsvRecord;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kLevel20Message = "Personagem já alcançou o nível 20.  Nenhum cálculo necessário.";
constexpr std::size_t kOutputFields = 3;
constexpr std::size_t kDetailFields = 12;

// The input's lines, split at LF, CRLF and lone CR, without their ends; a last line is only one
// when it holds something.
std::vector<std::string_view> physicalLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '\n' || text[at] == '\r') {
            lines.push_back(text.substr(start, at - start));
            if (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n') {
                ++at;
            }
            start = at + 1;
        }
    }
    if (start < text.size()) {
        lines.push_back(text.substr(start));
    }
    return lines;
}

// The line ends inside a record's fields, CRLF counted once.
int lineEndsIn(const CsvRecord& record)
{
    int count = 0;
    for (const std::string& field : record.fields) {
        count += static_cast<int>(physicalLines(field + "x").size()) - 1;
    }
    return count;
}

void checkEveryLineInOneRecord(std::string_view input)
{
    std::istringstream in{std::string(input)};
    CsvReader reader(in);
    const std::vector<std::string_view> lines
        = physicalLines(input.starts_with(kByteOrderMark) ? input.substr(kByteOrderMark.size()) : input);
    const int lineCount = static_cast<int>(lines.size());
    std::vector<int> owners(lines.size(), 0);
    CsvRecord record;
    int records = 0;
    while (reader.next(record)) {
        ++records;
        FUZZ_CHECK(!record.fields.empty());
        FUZZ_CHECK(record.firstLine >= 1 && record.firstLine <= lineCount);
        FUZZ_CHECK(!lines[record.firstLine - 1].empty());
        // A quote left open at a final line end takes the record one past the last line.
        const int last = std::min(record.firstLine + lineEndsIn(record), lineCount);
        for (int line = record.firstLine; line <= last; ++line) {
            FUZZ_CHECK(owners[line - 1] == 0);
            owners[line - 1] = records;
        }
    }
    for (std::size_t line = 0; line < lines.size(); ++line) {
        FUZZ_CHECK(lines[line].empty() || owners[line] != 0);
    }
}

struct ErrorLine {
    int line;
    std::string message;
};

// Every error line reads "linha N: message".
std::vector<ErrorLine> errorLines(const std::string& err)
{
    std::vector<ErrorLine> lines;
    std::istringstream in(err);
    for (std::string text; std::getline(in, text);) {
        FUZZ_CHECK(text.starts_with("linha "));
        const std::size_t colon = text.find(": ");
        FUZZ_CHECK(colon != std::string::npos && colon > 6);
        const std::string number = text.substr(6, colon - 6);
        FUZZ_CHECK(std::ranges::all_of(number, [](char c) { return c >= '0' && c <= '9'; }) && number.size() < 10);
        lines.push_back(ErrorLine{std::stoi(number), text.substr(colon + 2)});
    }
    FUZZ_CHECK(err.empty() || err.ends_with('\n'));
    return lines;
}

void checkParty(std::string_view bytes, const cli::PartyOptions& options)
{
    std::istringstream in{std::string(bytes)};
    std::ostringstream out;
    std::ostringstream err;
    const int status = cli::convertParty(in, out, err, options);
    FUZZ_CHECK(status == 0 || status == 1);
    std::vector<ErrorLine> errors = errorLines(err.str());

    if (out.str().empty()) {
        // No header, or bytes in no encoding before it: one error.
        FUZZ_CHECK(status == 1);
        FUZZ_CHECK(errors.size() == 1);
        return;
    }
    std::istringstream encoded{std::string(bytes)};
    cli::TextDecoder decoder(encoded);
    std::istream decoded(&decoder);
    const std::string input{std::istreambuf_iterator<char>(decoded), std::istreambuf_iterator<char>()};
    if (decoder.problem()) {
        FUZZ_CHECK(status == 1);
        FUZZ_CHECK(!errors.empty());
        FUZZ_CHECK(
            errors.back().line == decoder.problem()->line && errors.back().message == decoder.problem()->message);
        errors.pop_back();
    }
    const char separator = out.str().at(4); // after "nome"
    FUZZ_CHECK(cli::kPartySeparators.find(separator) != std::string_view::npos);
    FUZZ_CHECK(!options.separator || *options.separator == separator);

    // The input's rows after its header, read with the separator the output kept.
    std::istringstream input2{std::string(input)};
    CsvReader inputReader(input2, separator);
    std::string header;
    int headerLine = 0;
    FUZZ_CHECK(inputReader.nextLine(header, headerLine));
    std::istringstream output{out.str()};
    CsvReader outputReader(output, separator);
    CsvRecord outputRecord;
    FUZZ_CHECK(outputReader.next(outputRecord));
    const std::size_t width = kOutputFields + (options.details ? kDetailFields : 0);
    FUZZ_CHECK(outputRecord.fields.size() == width);

    std::set<int> failedLines;
    std::set<int> rowLines;
    CsvRecord row;
    while (inputReader.next(row)) {
        FUZZ_CHECK(row.firstLine > headerLine);
        FUZZ_CHECK(outputReader.next(outputRecord));
        FUZZ_CHECK(!outputRecord.problem);
        FUZZ_CHECK(outputRecord.fields.size() == width);
        FUZZ_CHECK(outputRecord.fields[0] == row.fields[0]);
        rowLines.insert(row.firstLine);
        if (outputRecord.fields[1].empty()) {
            failedLines.insert(row.firstLine);
        }
    }
    FUZZ_CHECK(!outputReader.next(outputRecord));

    std::set<int> reportedLines;
    for (const ErrorLine& error : errors) {
        FUZZ_CHECK(rowLines.contains(error.line));
        if (error.message != kLevel20Message) {
            reportedLines.insert(error.line);
        }
    }
    FUZZ_CHECK(reportedLines == failedLines);
    FUZZ_CHECK(status == (failedLines.empty() && !decoder.problem() ? 0 : 1));
}

} // namespace
} // namespace verolune::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) {
        return 0;
    }
    constexpr std::optional<char> kSeparators[] = {std::nullopt, ',', ';', '\t'};
    const verolune::cli::PartyOptions options{kSeparators[data[0] & 3], (data[0] & 4) != 0};
    const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
    verolune::fuzz::checkEveryLineInOneRecord(input);
    verolune::fuzz::checkParty(input, options);
    return 0;
}
