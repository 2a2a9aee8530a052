#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "convert_command_line.h"
#include "exit_status.h"
#include "translation.h"
#include "usage.h"
#ifdef _WIN32
#include "user_language.h"
#include "windows_console.h"
#endif

namespace {

// Whether two descriptors write one file, as after `2>&1`, or both to one terminal. Windows' fstat
// gives every file the inode 0, so there a zero tells nothing and the streams stay apart.
bool sameFile(int first, int second)
{
    struct stat firstStatus { };
    struct stat secondStatus { };
    return fstat(first, &firstStatus) == 0 && fstat(second, &secondStatus) == 0 && firstStatus.st_ino != 0
        && firstStatus.st_dev == secondStatus.st_dev && firstStatus.st_ino == secondStatus.st_ino;
}

} // namespace

int main([[maybe_unused]] int argc, [[maybe_unused]] char* argv[])
{
    // The language as the platform gives a program's: Windows' display languages, or the locale.
#ifdef _WIN32
    verolune::design::setLanguage(verolune::win32::userLanguage());
#else
    verolune::design::setLanguage(verolune::design::languageFromEnvironment());
#endif
    // A party of a million rows must not cost a write per row: the streams are buffered and
    // reading no longer flushes the output first. Nor a write per error line: those are buffered
    // too, and writing one no longer flushes the output. Where both go to one file, the error lines
    // go through the output's own buffer, so that the file has every line in the order written.
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    std::cerr.unsetf(std::ios::unitbuf);
    std::cerr.tie(nullptr);
    std::ostream& err = sameFile(fileno(stdout), fileno(stderr)) ? std::cout : std::cerr;

#ifdef _WIN32
    // Excel opens a party without the mark in the machine's own encoding, which is not UTF-8.
    const verolune::cli::WindowsProcess process;
    const std::vector<std::string> args = verolune::cli::WindowsProcess::arguments();
    const bool partyByteOrderMark = verolune::cli::WindowsProcess::outputIsFile();
#else
    const std::vector<std::string> args(argv + 1, argv + argc);
    const bool partyByteOrderMark = false;
#endif
    const int status = verolune::cli::runConvert(args, std::cin, std::cout, err, partyByteOrderMark);
    std::cerr.flush();
    // A full disk or a closed pipe must not pass for success.
    if (!std::cout.flush()) {
        std::cerr << verolune::cli::kProgramName << ": "
                  << verolune::design::translated(verolune::design::N_("não foi possível escrever a saída.")) << '\n';
        std::cerr.flush();
        return verolune::cli::kExitFailure;
    }
    return status;
}
