// The second-edition grid's shape, shared by every front end: its rows and how long its number
// fields' texts may be.
#pragma once

#include <cstddef>
#include <cstdint>

namespace verolune {

// A row of the second-edition grid: 0, 1 or 2.
using ClassRow = std::uint8_t;
inline constexpr int kRowCount = 3;

// The longest texts the XP and bonus fields take, typed or pasted, in characters.
inline constexpr std::size_t kXpMaxLength = 8;
inline constexpr std::size_t kBonusMaxLength = 2;

} // namespace verolune
