/*
 * Writes a record field by field, putting quotes around a text just where a reader would otherwise
 * take part of it for a separator, a quote or a line end.
 */
#include "csv_writer.h"

#include <string>

namespace verolune::cli {

std::string csvField(std::string_view text)
{
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
        return std::string(text);
    }
    std::string quoted = "\"";
    for (const char character : text) {
        quoted += character;
        // The second quote marks the first as text: a"b becomes "a""b".
        if (character == '"') {
            quoted += '"';
        }
    }
    return quoted + '"';
}

void writeCsvRecord(std::ostream& out, std::initializer_list<std::string_view> fields)
{
    const char* separator = "";
    for (const std::string_view field : fields) {
        out << separator << csvField(field);
        separator = ",";
    }
    out << '\n';
}

} // namespace verolune::cli
