// Runs a program as a shell would, with standard input from a text, and keeps what it printed.
#pragma once

#include <string>
#include <vector>

namespace verolune::cli::testing {

struct ProgramRun {
    int exitStatus = -1; // -1 when the program did not exit normally
    std::string out;
    std::string err; // empty with ErrorOutput::WithOutput
};

// Where the program's standard error goes: to a file of its own, or to its standard output's, as
// `2>&1` sends it.
enum class ErrorOutput { Apart, WithOutput };

// The program gets this process's environment without the variables that choose its language
// (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), so it speaks Portuguese on any machine, and with locale's
// "NAME=value" settings instead.
ProgramRun runProgram(const std::string& program, const std::vector<std::string>& args, const std::string& input,
    ErrorOutput errors = ErrorOutput::Apart, const std::vector<std::string>& locale = {});

} // namespace verolune::cli::testing
