#include <iostream>
#include <string>
#include <vector>

#include "convert_command_line.h"
#include "exit_status.h"
#include "usage.h"

int main(int argc, char* argv[])
{
    // A party of a million rows must not cost a write per row: the streams are buffered and
    // reading no longer flushes the output first. Error lines are buffered too, and go out at the end.
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    std::cerr.unsetf(std::ios::unitbuf);

    const std::vector<std::string> args(argv + 1, argv + argc);
    const int status = verolune::cli::runConvert(args, std::cin, std::cout, std::cerr);
    std::cerr.flush();
    // A full disk or a closed pipe must not pass for success.
    if (!std::cout.flush()) {
        std::cerr << verolune::cli::kProgramName << ": não foi possível escrever a saída.\n";
        std::cerr.flush();
        return verolune::cli::kExitFailure;
    }
    return status;
}
