#include "working_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <version>

#include "integer_text.h"
#include "method_names.h"

namespace verolune::cli {

std::string fractionText(double fraction)
{
    // Fixed notation never needs more than a few hundred characters for a double.
    std::array<char, 400> digits{};
#if defined(__cpp_lib_to_chars)
    const auto [end, error] = std::to_chars(digits.begin(), digits.end(), fraction, std::chars_format::fixed);
    std::string text(digits.begin(), error == std::errc{} ? end : digits.begin());
#else
    // A C++ library without to_chars for doubles (the WebAssembly toolchain's): the fewest decimals
    // that read back as the same double, each count rounded correctly by printf, give the same text.
    std::string text;
    for (int decimals = 0; decimals < 330; ++decimals) {
        const int length = std::snprintf(digits.data(), digits.size(), "%.*f", decimals, fraction);
        if (length < 0 || static_cast<std::size_t>(length) >= digits.size()) {
            break;
        }
        if (std::strtod(digits.data(), nullptr) == fraction) {
            text.assign(digits.data(), static_cast<std::size_t>(length));
            break;
        }
    }
#endif
    std::replace(text.begin(), text.end(), '.', ','); // not std::ranges: the web build's library lacks it
    return text;
}

std::string detailLine(const ClassDetail& detail, ConversionMethod method)
{
    std::string line = std::string(detail.className) + ": nível " + IntToStr(detail.level) + " na 2ª edição";
    if (!detail.working) {
        return line + ", não convertida; " + IntToStr(detail.xp3) + " XP na 3ª edição";
    }
    if (method != ConversionMethod::exact) {
        return line + "; método " + std::string(methodName(method)) + ", fração do nível "
            + fractionText(detail.working->fraction) + "; " + IntToStr(detail.xp3) + " XP na 3ª edição";
    }
    return line + "; sem o bônus, " + IntToStr(detail.working->effective) + " XP; fração do nível "
        + fractionText(detail.working->fraction) + "; " + IntToStr(detail.xp3) + " XP na 3ª edição";
}

} // namespace verolune::cli
