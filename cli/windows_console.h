// The Windows build's process: its arguments and standard streams as a Windows user expects them.
// A console shows UTF-16 (WriteConsoleW), whatever its code page; files and pipes get UTF-8, and
// a party written to a file starts with the mark by which Excel knows UTF-8.
#pragma once

#include <memory>
#include <streambuf>
#include <string>
#include <vector>

namespace verolune::cli {

class Utf16Output;

class WindowsProcess final {
public:
    // Reads standard input as bytes unless it is a console (a UTF-16 party holds bytes that text
    // mode would take for the end of the file), and writes standard output and error through the
    // console where they are one.
    WindowsProcess();
    WindowsProcess(const WindowsProcess&) = delete;
    WindowsProcess& operator=(const WindowsProcess&) = delete;
    // Flushes the consoles' text and gives the streams back their own buffers.
    ~WindowsProcess();

    // The arguments, in UTF-8, from the command line's wide text: argv holds the ANSI code page's
    // bytes, which lose every letter the code page has not.
    static std::vector<std::string> arguments();
    // Whether standard output is a file on disk, rather than a console or a pipe.
    static bool outputIsFile();

private:
    std::unique_ptr<Utf16Output> out_;
    std::unique_ptr<Utf16Output> err_;
    std::streambuf* ownOut_;
    std::streambuf* ownErr_;
};

} // namespace verolune::cli
