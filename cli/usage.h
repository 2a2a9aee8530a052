// The texts that describe the program itself: usage, version and the prefix of its messages.
#pragma once

#include <string>
#include <string_view>

namespace verolune::cli {

inline constexpr std::string_view kProgramName = "verolune-convert";

// Several lines, each ending in LF.
std::string usageText();

// "verolune-convert <version>", without a line end.
std::string versionText();

} // namespace verolune::cli
