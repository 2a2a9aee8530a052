// The designs and the engine speak UTF-8; Windows speaks UTF-16.
#pragma once

#include <string>
#include <string_view>

namespace verolune::win32 {

std::wstring wide(std::string_view utf8);
std::string utf8(std::wstring_view wide);

} // namespace verolune::win32
