/*
 * Converts between UTF-8 and UTF-16 in two calls each: the first measures, the second fills a
 * string of exactly that size.
 */
#include "text.h"

#include <windows.h>

namespace verolune::win32 {

std::wstring wide(std::string_view utf8)
{
    // The API treats a length of 0 as an error, so empty text is answered here.
    if (utf8.empty()) {
        return {};
    }
    const int size = static_cast<int>(utf8.size());
    // The length is passed, so no terminating null is counted: the two bytes of "é" give a size of
    // 1.
    std::wstring result(
        static_cast<std::size_t>(MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0)), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, result.data(), static_cast<int>(result.size()));
    return result;
}

std::string utf8(std::wstring_view wide)
{
    if (wide.empty()) {
        return {};
    }
    const int size = static_cast<int>(wide.size());
    std::string result(
        static_cast<std::size_t>(WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr)),
        '\0');
    WideCharToMultiByte(
        CP_UTF8, 0, wide.data(), size, result.data(), static_cast<int>(result.size()), nullptr, nullptr);
    return result;
}

} // namespace verolune::win32
