#include "working_text.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "integer_text.h"
#include "method_names.h"

namespace verolune::cli {

std::string fractionText(double fraction)
{
    // Fixed notation never needs more than a few hundred characters for a double.
    std::array<char, 400> digits{};
    const auto [end, error] = std::to_chars(digits.begin(), digits.end(), fraction, std::chars_format::fixed);
    std::string text(digits.begin(), error == std::errc{} ? end : digits.begin());
    std::ranges::replace(text, '.', ',');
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
