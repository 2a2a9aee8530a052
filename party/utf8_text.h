// The command line reads bytes; every text it shows or measures must be UTF-8 first.
#pragma once

#include <string_view>

namespace verolune::cli {

// Whether text is well-formed UTF-8: no overlong forms, surrogates or values past U+10FFFF.
bool isUtf8(std::string_view text);

} // namespace verolune::cli
