/*
 * Puts a UTF-16 converting buffer under std::cout and std::cerr for as long as a WindowsProcess
 * lives, each only if its handle is a console. It also sets the mode of standard input and reads
 * the command line as UTF-8. The object has to be made before the first input is read or output
 * written.
 */
#include "windows_console.h"

#include <cstdio>
#include <iostream>

#include <fcntl.h>
#include <io.h>
#include <windows.h>
// shellapi.h needs windows.h before it.
#include <boost/locale/utf.hpp>
#include <shellapi.h>

#include "utf16_output.h"

namespace verolune::cli {

namespace {

bool isConsole(HANDLE handle)
{
    DWORD mode = 0;
    // Other character devices, such as NUL, pass the type test too; GetConsoleMode succeeds only
    // for a console.
    return handle != INVALID_HANDLE_VALUE && GetFileType(handle) == FILE_TYPE_CHAR && GetConsoleMode(handle, &mode);
}

std::unique_ptr<Utf16Output> consoleOutput(DWORD stream)
{
    const HANDLE handle = GetStdHandle(stream);
    if (!isConsole(handle)) {
        // Null tells the constructor to leave the stream its own buffer.
        return nullptr;
    }
    return std::make_unique<Utf16Output>([handle](std::u16string_view text) {
        // A console writes at most what fits its buffer at once.
        while (!text.empty()) {
            DWORD written = 0;
            // Success with nothing written counts as failure, or the loop would never end.
            if (!WriteConsoleW(handle, text.data(), static_cast<DWORD>(text.size()), &written, nullptr)
                || written == 0) {
                return false;
            }
            text.remove_prefix(written);
        }
        return true;
    });
}

} // namespace

WindowsProcess::WindowsProcess()
    : out_(consoleOutput(STD_OUTPUT_HANDLE))
    , err_(consoleOutput(STD_ERROR_HANDLE))
    , ownOut_(std::cout.rdbuf())
    , ownErr_(std::cerr.rdbuf())
{
    // Text typed at a console ends with Ctrl+Z, which only text mode takes for the end.
    if (!isConsole(GetStdHandle(STD_INPUT_HANDLE))) {
        _setmode(_fileno(stdin), _O_BINARY);
    }
    if (out_) {
        std::cout.rdbuf(out_.get());
    }
    if (err_) {
        std::cerr.rdbuf(err_.get());
    }
}

WindowsProcess::~WindowsProcess()
{
    // The streams outlive this object, and flush once more as the program ends.
    std::cout.flush();
    std::cerr.flush();
    // Members are destroyed after this body, so the streams let go of out_ and err_ while both
    // still exist.
    std::cout.rdbuf(ownOut_);
    std::cerr.rdbuf(ownErr_);
}

std::vector<std::string> WindowsProcess::arguments()
{
    int count = 0;
    wchar_t** const wide = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    // Index 0 is the program's own name. If the split failed, wide is null and the list stays
    // empty.
    for (int index = 1; wide != nullptr && index < count; ++index) {
        std::string& argument = arguments.emplace_back();
        const std::wstring_view text(wide[index]);
        for (auto at = text.begin(); at != text.end();) {
            // decode joins a surrogate pair into one code point and moves at past what it read, so
            // the loop has no step of its own.
            auto codePoint = boost::locale::utf::utf_traits<wchar_t>::decode(at, text.end());
            if (codePoint == boost::locale::utf::illegal || codePoint == boost::locale::utf::incomplete) {
                codePoint = 0xFFFD;
            }
            boost::locale::utf::utf_traits<char>::encode(codePoint, std::back_inserter(argument));
        }
    }
    // One block holds the pointers and the strings, so one call frees both.
    LocalFree(wide);
    return arguments;
}

bool WindowsProcess::outputIsFile()
{
    return GetFileType(GetStdHandle(STD_OUTPUT_HANDLE)) == FILE_TYPE_DISK;
}

} // namespace verolune::cli
