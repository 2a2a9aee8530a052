// The floating-point steps of one class's conversion. They run in a correctly rounded software
// type with a 64-bit significand and round-to-nearest, the classic 80-bit extended format, so
// every compiler and CPU gives the same results, down to the last truncation.
#pragma once

#include <cstdint>
#include <optional>

#include "class_working.h"

namespace verolune {

// Trunc(raw - raw * (bonus / 100)); nullopt when the result does not fit in 32 bits.
std::optional<std::int32_t> effectiveXp(std::int32_t raw, std::int32_t bonus);

// (effective - xpMin) / (xpMax - xpMin), the differences as 32-bit integers and the quotient
// rounded to a double; nullopt when a difference does not fit in 32 bits. Needs xpMin < xpMax.
std::optional<double> bracketFraction(std::int32_t effective, std::int32_t xpMin, std::int32_t xpMax);

// The third-edition XP of level 1 to 19 at that fraction of the level's width:
// TabXP3rd[level - 1] + Trunc(width * fraction); nullopt when it does not fit in 32 bits.
std::optional<std::int32_t> thirdEditionXp(int level, double fraction);

// The three steps above in turn, for a class at level 1 to 19 whose bracket is xpMin to xpMax;
// nullopt when one of them does not fit in 32 bits.
std::optional<ClassWorking> convertClass(
    std::int32_t raw, std::int32_t bonus, int level, std::int32_t xpMin, std::int32_t xpMax);

// The conversion manual's quick methods for a class at level 1 to 19, in integers: the
// third-edition XP at the level's minimum (fraction 0) or halfway to the next level's, truncated
// (fraction 0.5). The XP and bonus place nothing, but they go through convertClass all the same,
// so that every method refuses the same characters; nullopt when convertClass gives it.
std::optional<ClassWorking> convertClassQuickly(
    std::int32_t raw, std::int32_t bonus, int level, std::int32_t xpMin, std::int32_t xpMax, bool halfway);

} // namespace verolune
