// The conversion methods as the command line names them.
#pragma once

#include <optional>
#include <string_view>

#include "conversion_method.h"

namespace verolune::cli {

// "exato", "rápido" or "mínimo", in Portuguese: the working shows its translation.
std::string_view methodName(ConversionMethod method);

// The method a typed name asks for: exato, rapido or minimo, in any case and with or without the
// accents, or exact, quick or minimum, whatever the language; nullopt for anything else.
std::optional<ConversionMethod> methodOfName(std::string_view typed);

} // namespace verolune::cli
