// The rules data every conversion rests on: one experience table per class group of the second
// edition, the single table of the third edition, and the eight class names in list order.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "translation.h"

namespace verolune {

// Entry k is the minimum XP of level k + 1.
using XpTable = std::array<std::int32_t, 20>;

inline constexpr XpTable TabXPGuerreiro{0, 2000, 4000, 8000, 16000, 32000, 64000, 125000, 250000, 500000, 750000,
    1000000, 1250000, 1500000, 1750000, 2000000, 2250000, 2500000, 2750000, 3000000};
inline constexpr XpTable TabXPPaladino{0, 2250, 4500, 9000, 18000, 36000, 75000, 150000, 300000, 600000, 900000,
    1200000, 1500000, 1800000, 2100000, 2400000, 2700000, 3000000, 3300000, 3600000};
inline constexpr XpTable TabXPMago{0, 2500, 5000, 10000, 20000, 40000, 60000, 90000, 135000, 250000, 375000, 750000,
    1125000, 1500000, 1875000, 2250000, 2625000, 3000000, 3375000, 3750000};
inline constexpr XpTable TabXPClerigo{0, 1500, 3000, 6000, 13000, 27500, 55000, 110000, 225000, 450000, 675000, 900000,
    1125000, 1350000, 1575000, 1800000, 2025000, 2250000, 2475000, 2700000};
// Not ascending past level 16: the search never finds a bracket above level 15, and 3500000 XP or
// more reads as level 20. The values are the rules as published; do not "fix" them.
inline constexpr XpTable TabXPDruida{0, 2000, 4000, 7500, 12500, 20000, 35000, 60000, 90000, 125000, 200000, 300000,
    750000, 1500000, 3000000, 3500000, 500000, 1000000, 1500000, 2000000};
inline constexpr XpTable TabXPLadrao{0, 1250, 2500, 5000, 10000, 20000, 40000, 70000, 110000, 160000, 220000, 440000,
    660000, 880000, 1100000, 1320000, 1540000, 1760000, 1980000, 2200000};
inline constexpr XpTable TabXP3rd{0, 1000, 3000, 6000, 10000, 15000, 21000, 28000, 36000, 45000, 55000, 66000, 78000,
    91000, 105000, 120000, 136000, 153000, 171000, 190000};

// In the order of the first class list.
inline constexpr std::array<std::string_view, 8> kClassNames{design::N_("Bardo"), design::N_("Clérigo"),
    design::N_("Druida"), design::N_("Guerreiro"), design::N_("Ladrão"), design::N_("Mago"), design::N_("Paladino"),
    design::N_("Ranger")};

// The table of a class name, compared exactly; nullptr when the text names no class.
const XpTable* tableOfClass(std::string_view className);

// Index of the first entry above xp, or 20 when no entry is: the level reached, counted from 1,
// since entry i opens level i + 1 (0 only for XP below the first entry). A threshold belongs to the
// level it opens. A linear search, since the druid table is not sorted.
int firstEntryAbove(const XpTable& table, std::int32_t xp);

} // namespace verolune
