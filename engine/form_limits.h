// The second-edition grid's shape, shared by every front end: its rows and how long its number
// fields' texts may be, as the main window's design gives them.
#pragma once

#include <cstddef>
#include <cstdint>

#include "main_window.h"

namespace verolune {

// A row of the second-edition grid: 0, 1 or 2.
using ClassRow = std::uint8_t;
inline constexpr int kRowCount = 3;

// The longest texts the XP and bonus fields take, typed or pasted, in characters as the user sees
// them (user_characters.h).
inline constexpr std::size_t kXpMaxLength = design::main_window::kXpMaxLength;
inline constexpr std::size_t kBonusMaxLength = design::main_window::kBonusMaxLength;

} // namespace verolune
