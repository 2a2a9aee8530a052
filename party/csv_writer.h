// Writes CSV records that any RFC 4180 reader, this program's included, reads back as they were.
#pragma once

#include <ostream>
#include <string>
#include <string_view>

namespace verolune::cli {

// The field as it goes into a record: quoted, with its quotes doubled, when it holds the separator,
// a quote or a line end; as it is otherwise.
std::string csvField(std::string_view text, char separator = ',');

// Builds each record in one reused line and hands it to the stream whole.
class CsvWriter final {
public:
    CsvWriter(std::ostream& out, char separator)
        : out_(out)
        , separator_(separator)
    {
    }
    CsvWriter(const CsvWriter&) = delete;
    CsvWriter& operator=(const CsvWriter&) = delete;

    CsvWriter& field(std::string_view text);
    // Ends the record with LF.
    void endRecord();

private:
    std::ostream& out_;
    char separator_;
    std::string line_;
    bool recordStarted_ = false;
};

} // namespace verolune::cli
