// Reads CSV records (RFC 4180: fields separated by one character, a comma unless told otherwise,
// optionally quoted with "" for a quote) and tells on which line of the input each one starts, so
// errors can point at it. The input is read in large blocks and a record's storage is reused, so
// a party of any length reads at the speed of memory.
#pragma once

#include <array>
#include <istream>
#include <optional>
#include <string>
#include <vector>

namespace verolune::cli {

struct CsvRecord {
    std::vector<std::string> fields;
    // Counted from 1; a quoted field that spans lines moves the next records down.
    int firstLine = 0;
    // Set when the quoting is broken; the fields are then read as well as they can be.
    std::optional<std::string> problem;
};

// Lines end in LF, CRLF or a lone CR; inside quotes they are kept as they are. Blank lines hold no
// record but still count. A UTF-8 byte-order mark at the very start, which spreadsheets write, is
// skipped.
class CsvReader final {
public:
    explicit CsvReader(std::istream& in, char separator = ',');
    CsvReader(const CsvReader&) = delete;
    CsvReader& operator=(const CsvReader&) = delete;

    // For a header read with nextLine(), before the rest of the input is split with it.
    void setSeparator(char separator);

    // The next record into record, whose storage is reused; false at the end of the input.
    bool next(CsvRecord& record);
    std::optional<CsvRecord> next();

    // The next line that is not blank, as it is and without its line end, into text; false at
    // the end of the input. lineNumber gets its number.
    bool nextLine(std::string& text, int& lineNumber);

private:
    static constexpr int kEnd = -1;

    int get() { return position_ < end_ || refill() ? static_cast<unsigned char>(buffer_[position_++]) : kEnd; }
    int peek() { return position_ < end_ || refill() ? static_cast<unsigned char>(buffer_[position_]) : kEnd; }
    bool refill();
    bool skipBlankLines();
    // Reads the field at the current position into record; false when it ended the record.
    bool readField(CsvRecord& record);
    void readQuoted(std::string& field, CsvRecord& record);
    // Appends the characters up to the next separator, line end or end of input.
    int readPlain(std::string& field);
    bool consumeLineEnd(int character);

    std::istream& in_;
    char separator_ = 0;
    // The bytes that end an unquoted field's text: the separator and the line ends.
    std::array<bool, 256> stops_{};
    std::vector<char> buffer_;
    std::size_t position_ = 0;
    std::size_t end_ = 0;
    int line_ = 1;
};

} // namespace verolune::cli
