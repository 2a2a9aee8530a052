// The exit statuses of verolune-convert, as scripts see them.
#pragma once

namespace verolune::cli {

inline constexpr int kExitSuccess = 0;
// A character or a party row could not be converted.
inline constexpr int kExitFailure = 1;
// The command line itself is wrong: the usage is shown.
inline constexpr int kExitUsage = 2;

} // namespace verolune::cli
