// Reads CSV records (RFC 4180: comma-separated, fields optionally quoted with "" for a quote) and
// tells on which line of the input each one starts, so errors can point at it.
#pragma once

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
// record but still count.
class CsvReader final {
public:
    explicit CsvReader(std::istream& in)
        : in_(in)
    {
    }

    // The next record, or nullopt at the end of the input.
    std::optional<CsvRecord> next();

private:
    bool skipBlankLines();
    // Reads the field at the current position into record; false when it ended the record.
    bool readField(CsvRecord& record);
    void readQuoted(std::string& field, CsvRecord& record);
    bool consumeLineEnd(int character);

    std::istream& in_;
    int line_ = 1;
};

} // namespace verolune::cli
