// Runs a program as a shell would, with standard input from a text, and keeps what it printed.
#pragma once

#include <string>
#include <vector>

namespace verolune::cli::testing {

struct ProgramRun {
    int exitStatus = -1; // -1 when the program did not exit normally
    std::string out;
    std::string err;
};

ProgramRun runProgram(const std::string& program, const std::vector<std::string>& args, const std::string& input);

} // namespace verolune::cli::testing
