// One class of a character as the user typed it, before anything reads it.
#pragma once

#include <string>

namespace verolune::cli {

struct ClassTexts {
    std::string className;
    std::string xp;
    std::string bonus;
};

} // namespace verolune::cli
