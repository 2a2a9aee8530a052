// The whole of verolune-convert behind main(): reads the arguments, runs the conversion and prints.
#pragma once

#include <istream>
#include <ostream>
#include <span>
#include <string>

namespace verolune::cli {

// args leaves out the program's own name; in is read only with --csv. Returns the exit status.
int runConvert(std::span<const std::string> args, std::istream& in, std::ostream& out, std::ostream& err);

} // namespace verolune::cli
