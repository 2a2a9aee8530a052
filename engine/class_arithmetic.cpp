#include "class_arithmetic.h"

#include <limits>

// Boost.Multiprecision's integer header includes <iostream>, though nothing here writes to a
// stream, and with GCC's C++ library every file that includes it sets up the standard streams at
// start-up, which links their locale machinery: three quarters of the Windows program's code. That
// header is skipped here by its include guard; Boost's own stream operators need only <istream>
// and <ostream>, which its headers include as well. Another C++ library's <iostream> is included as
// usual (and the Windows program's size check says so).
#if defined(__GLIBCXX__) && !defined(_GLIBCXX_IOSTREAM)
#define _GLIBCXX_IOSTREAM 1 // NOLINT(bugprone-reserved-identifier): the header's own guard
#endif
#include <boost/multiprecision/cpp_bin_float.hpp>

#include "xp_tables.h"

namespace verolune {

namespace {

// Kept out of the header: Boost.Multiprecision's headers alone cost every file that reads them
// seconds of compiling.
using Extended = boost::multiprecision::cpp_bin_float_double_extended;

// Infinity and NaN have no integer part: refused like any value out of range.
std::optional<std::int32_t> truncToInt32(const Extended& value)
{
    if (!boost::multiprecision::isfinite(value)) {
        return std::nullopt;
    }
    const Extended whole = trunc(value);
    if (whole < std::numeric_limits<std::int32_t>::min() || whole > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return whole.convert_to<std::int32_t>();
}

std::optional<std::int32_t> fitsInt32(std::int64_t value)
{
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
}

} // namespace

std::optional<std::int32_t> effectiveXp(std::int32_t raw, std::int32_t bonus)
{
    // Each operation rounds on its own, in this order: the quotient, the product, the difference.
    const Extended share = Extended(bonus) / Extended(100);
    const Extended product = Extended(raw) * share;
    return truncToInt32(Extended(raw) - product);
}

std::optional<double> bracketFraction(std::int32_t effective, std::int32_t xpMin, std::int32_t xpMax)
{
    const auto above = fitsInt32(std::int64_t{effective} - xpMin);
    const auto width = fitsInt32(std::int64_t{xpMax} - xpMin);
    if (!above || !width) {
        return std::nullopt;
    }
    return (Extended(*above) / Extended(*width)).convert_to<double>();
}

std::optional<std::int32_t> thirdEditionXp(int level, double fraction)
{
    const std::int32_t floor = TabXP3rd.at(level - 1);
    const std::int32_t width = TabXP3rd.at(level) - floor;
    const auto add = truncToInt32(Extended(width) * Extended(fraction));
    if (!add) {
        return std::nullopt;
    }
    return fitsInt32(std::int64_t{floor} + *add);
}

std::optional<ClassWorking> convertClass(
    std::int32_t raw, std::int32_t bonus, int level, std::int32_t xpMin, std::int32_t xpMax)
{
    const auto effective = effectiveXp(raw, bonus);
    const auto fraction = effective ? bracketFraction(*effective, xpMin, xpMax) : std::nullopt;
    const auto xp3 = fraction ? thirdEditionXp(level, *fraction) : std::nullopt;
    if (!xp3) {
        return std::nullopt;
    }
    return ClassWorking{*effective, *fraction, *xp3};
}

std::optional<ClassWorking> convertClassQuickly(
    std::int32_t raw, std::int32_t bonus, int level, std::int32_t xpMin, std::int32_t xpMax, bool halfway)
{
    const auto exact = convertClass(raw, bonus, level, xpMin, xpMax);
    if (!exact) {
        return std::nullopt;
    }
    const std::int32_t floor = TabXP3rd.at(level - 1);
    if (!halfway) {
        return ClassWorking{exact->effective, 0.0, floor};
    }
    // The table ascends, so the width is positive and the halfway point stays below the next level.
    return ClassWorking{exact->effective, 0.5, floor + (TabXP3rd.at(level) - floor) / 2};
}

} // namespace verolune
