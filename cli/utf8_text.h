// Field limits count characters, not bytes, so a text must be decoded to be measured.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace verolune::cli {

// The number of Unicode code points in text; nullopt when text is not valid UTF-8.
std::optional<std::size_t> codePointCount(std::string_view text);

} // namespace verolune::cli
