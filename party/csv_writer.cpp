/*
 * Builds a record field by field in line_ and writes it to the stream in one call when endRecord()
 * is reached. Quoting is decided for each field by appendField(), which csvField() shares.
 */
#include "csv_writer.h"

#include <algorithm>

namespace verolune::cli {

namespace {

void appendField(std::string& line, std::string_view text, char separator)
{
    const auto special = [separator](char character) {
        return character == separator || character == '"' || character == '\r' || character == '\n';
    };
    // Not std::ranges: the WebAssembly toolchain's library lacks it.
    if (std::none_of(text.begin(), text.end(), special)) {
        line += text;
        return;
    }
    line += '"';
    // With a comma as separator, a"b,c becomes "a""b,c".
    for (const char character : text) {
        line += character;
        if (character == '"') {
            line += '"';
        }
    }
    line += '"';
}

} // namespace

std::string csvField(std::string_view text, char separator)
{
    std::string field;
    appendField(field, text, separator);
    return field;
}

CsvWriter& CsvWriter::field(std::string_view text)
{
    // An empty line_ would not tell a new record from one whose first field is empty: "" and then
    // "x" must give ",x".
    if (recordStarted_) {
        line_ += separator_;
    }
    recordStarted_ = true;
    appendField(line_, text, separator_);
    return *this;
}

void CsvWriter::endRecord()
{
    line_ += '\n';
    out_.write(line_.data(), static_cast<std::streamsize>(line_.size()));
    line_.clear();
    recordStarted_ = false;
}

} // namespace verolune::cli
