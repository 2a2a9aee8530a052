#include <iostream>
#include <string>
#include <vector>

#include "convert_command_line.h"
#include "exit_status.h"
#include "usage.h"

int main(int argc, char* argv[])
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    const int status = verolune::cli::runConvert(args, std::cin, std::cout, std::cerr);
    // A full disk or a closed pipe must not pass for success.
    if (!std::cout.flush()) {
        std::cerr << verolune::cli::kProgramName << ": não foi possível escrever a saída.\n";
        return verolune::cli::kExitFailure;
    }
    return status;
}
