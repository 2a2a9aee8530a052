// Writes CSV records that any RFC 4180 reader, this program's included, reads back as they were.
#pragma once

#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>

namespace verolune::cli {

// The field as it goes into a record: quoted, with its quotes doubled, when it holds a comma, a
// quote or a line end; as it is otherwise.
std::string csvField(std::string_view text);

// The fields separated by commas, then LF.
void writeCsvRecord(std::ostream& out, std::initializer_list<std::string_view> fields);

} // namespace verolune::cli
