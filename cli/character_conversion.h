// One character through the checks and the engine's Convert command, shared by the command line
// and the party CSV so both report alike.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "class_texts.h"

namespace verolune::cli {

struct CharacterOutcome {
    static CharacterOutcome failure(std::string message);

    // The message as the user sees it when the character could not be converted; the other
    // members are then empty.
    std::optional<std::string> error;
    std::string level;
    std::string xp;
    std::vector<std::string> level20Messages;
};

// One to three classes, in row order.
CharacterOutcome convertCharacter(std::vector<ClassTexts> classes);

} // namespace verolune::cli
