// One character through the checks and the engine's Convert command, shared by the command line
// and the party CSV so both report alike.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <boost/container/static_vector.hpp>

#include "class_texts.h"
#include "class_working.h"
#include "conversion_method.h"
#include "form_limits.h"

namespace verolune::cli {

// How the engine converted one class, for --detalhes.
struct ClassDetail {
    std::string_view className; // its exact name, kept by the classes converted
    std::uint8_t level = 0; // second edition
    std::optional<ClassWorking> working; // empty at level 20, which is not converted
    std::int32_t xp3 = 0; // what the class adds to the character
};

struct CharacterOutcome {
    static CharacterOutcome failure(std::string message);

    // The message as the user sees it when the character could not be converted; the other
    // members are then empty.
    std::optional<std::string> error;
    std::string level;
    std::string xp;
    std::vector<std::string> level20Messages;
    // One per class, in row order; fixed storage, since a party converts one character per row.
    boost::container::static_vector<ClassDetail, kRowCount> details;
};

// One to three classes, in row order, each converted by method. Their texts are tidied in place
// first (see tidyCharacter); the outcome's details refer to them.
CharacterOutcome convertCharacter(std::span<ClassTexts> classes, ConversionMethod method = ConversionMethod::exact);

} // namespace verolune::cli
