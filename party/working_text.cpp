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

using design::N_;

std::string fractionText(double fraction, design::Language language)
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
    if (language == design::Language::Portuguese) {
        std::replace(text.begin(), text.end(), '.', ','); // not std::ranges: the web build's library lacks it
    }
    return text;
}

std::string detailLine(const ClassDetail& detail, ConversionMethod method)
{
    const design::Language language = design::currentLanguage();
    const std::string_view className = design::translated(detail.className);
    const std::string level = IntToStr(detail.level);
    const std::string xp3 = IntToStr(detail.xp3);
    if (!detail.working) {
        return design::formatted(
            design::translated(N_("%1: nível %2 na 2ª edição, não convertida; %3 XP na 3ª edição")),
            {className, level, xp3});
    }
    const std::string fraction = fractionText(detail.working->fraction, language);
    if (method != ConversionMethod::exact) {
        return design::formatted(
            design::translated(N_("%1: nível %2 na 2ª edição; método %3, fração do nível %4; %5 XP na 3ª edição")),
            {className, level, design::translated(methodName(method)), fraction, xp3});
    }
    return design::formatted(
        design::translated(N_("%1: nível %2 na 2ª edição; sem o bônus, %3 XP; fração do nível %4; %5 XP na 3ª edição")),
        {className, level, IntToStr(detail.working->effective), fraction, xp3});
}

} // namespace verolune::cli
