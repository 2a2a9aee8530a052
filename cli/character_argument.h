// One class of a character on the command line: CLASSE:XP[:BÔNUS].
#pragma once

#include <string_view>

#include "class_texts.h"
#include "main_window.h"

namespace verolune::cli {

// The bonus when the argument leaves it out: what the window's bonus fields hold at start.
inline constexpr std::string_view kDefaultBonus = design::main_window::kBonusAtStart;

// Splits the argument at each ':' into class, XP and the optional bonus, keeping every text as it
// is (empty ones included). Throws InputError when the argument is not UTF-8 or has fewer than two
// or more than three fields.
ClassTexts parseCharacterArgument(std::string_view argument);

} // namespace verolune::cli
