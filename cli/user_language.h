// The language verolune-convert writes in, chosen as its platform chooses a program's language.
#pragma once

#include "translation.h"

namespace verolune::cli {

// Linux: LANGUAGE, then the first set of LC_ALL, LC_MESSAGES and LANG, as gettext reads them.
// Windows: the user's display languages, in their order of preference.
design::Language userLanguage();

} // namespace verolune::cli
