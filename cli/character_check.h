// What the front end refuses before the engine runs: the window's lists and field lengths make
// these mistakes impossible there, so the engine does not guard against them.
#pragma once

#include <cstddef>
#include <span>
#include <string>

#include "class_texts.h"
#include "form_limits.h"

namespace verolune::cli {

// The eight class names in list order, separated by ", ".
std::string classNameList();

// Throws InputError for the first text, in class order, that is not UTF-8, a class that is not
// one of the eight or that is named twice, or an XP or bonus longer than its field. Empty texts
// pass: the engine answers them with its notice.
void checkCharacter(std::span<const ClassTexts> classes);

} // namespace verolune::cli
