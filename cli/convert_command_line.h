// The whole of verolune-convert behind main(): reads the arguments, runs the conversion and prints.
#pragma once

#include <istream>
#include <ostream>
#include <span>
#include <string>

namespace verolune::cli {

// args leaves out the program's own name; in is read only with --csv. partyByteOrderMark starts a
// party's output with UTF-8's mark (PartyOptions). Returns the exit status.
int runConvert(std::span<const std::string> args, std::istream& in, std::ostream& out, std::ostream& err,
    bool partyByteOrderMark = false);

} // namespace verolune::cli
