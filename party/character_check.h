// What the front end refuses before the engine runs: the window's lists and field lengths make
// these mistakes impossible there, so the engine does not guard against them.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "class_texts.h"
#include "form_limits.h"

namespace verolune::cli {

// The eight class names in list order and in the program's language, separated by ", ".
std::string classNameList();

// The exact (Portuguese) name of the class that typed names, in Portuguese or in English, in any
// case, with or without accents and blanks around; nullopt when it names none of the eight.
std::optional<std::string_view> exactClassName(std::string_view typed);

// Puts each class in the form the engine reads: the blanks around its three texts taken away, and
// its name in its exact form when it names a class. A name that names none is left for
// checkCharacter to refuse.
void tidyCharacter(std::span<ClassTexts> classes);

// Throws InputError for the first text, in class order, that is not UTF-8, a class that is not
// one of the eight or that is named twice, or an XP or bonus longer than its field. Empty texts
// pass: the engine answers them with its notice.
void checkCharacter(std::span<const ClassTexts> classes);

} // namespace verolune::cli
