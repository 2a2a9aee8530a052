// One class's conversion written out plainly in the x86 hardware's 80-bit long double, one
// rounding per operation: the yardstick for the engine's software extended type. Only for x86
// (64- and 32-bit), where long double is that format; never part of the program.
#pragma once

#if defined(__x86_64__) || defined(__i386__)

#include <cstdint>
#include <limits>

#include "xp_tables.h"

namespace verolune::reference {

// The 80-bit format is told by its 64-bit significand, not by its size: padded to 16 bytes, it is
// as large as the quad format that -mlong-double-128 gives.
static_assert(std::numeric_limits<long double>::digits == 64, "x86 long double is the 80-bit extended format");

struct Conversion {
    int level; // 20: the level-20 outcome, nothing else is set
    std::int32_t effective;
    double fraction;
    std::int32_t xp3;
};

inline Conversion convert(const XpTable& table, std::int32_t raw, std::int32_t bonus)
{
    int level = 0;
    while (level < 20 && raw >= table[level]) {
        ++level;
    }
    if (level == 20) {
        return {20, 0, 0.0, 0};
    }
    const std::int32_t xpMin = table[level - 1];
    const std::int32_t xpMax = table[level];
    const long double share = static_cast<long double>(bonus) / 100.0L;
    const long double product = static_cast<long double>(raw) * share;
    const auto effective = static_cast<std::int32_t>(static_cast<long double>(raw) - product);
    const auto fraction
        = static_cast<double>(static_cast<long double>(effective - xpMin) / static_cast<long double>(xpMax - xpMin));
    const std::int32_t span = TabXP3rd[level] - TabXP3rd[level - 1];
    const auto add = static_cast<std::int32_t>(static_cast<long double>(span) * static_cast<long double>(fraction));
    return {level, effective, fraction, TabXP3rd[level - 1] + add};
}

} // namespace verolune::reference

#endif
