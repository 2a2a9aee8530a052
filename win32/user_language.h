// The language a Windows program of Verolune speaks: the user's interface languages, in their order
// of preference, as Windows' Settings lists them, through the design's rule (English when the
// first of them that is English or Portuguese is English; Portuguese otherwise). A small library of
// its own, so that every Windows program (the window, the command line) chooses the same way.
#pragma once

#include <string>
#include <vector>

#include "translation.h"

namespace verolune::win32 {

// The user's interface languages as tags ("en-US", "pt-BR"), most preferred first; empty when
// Windows tells none.
std::vector<std::string> userInterfaceLanguages() noexcept;

// The language for them; Portuguese when Windows tells none or anything fails.
design::Language userLanguage() noexcept;

} // namespace verolune::win32
