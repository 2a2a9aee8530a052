// An invariant a fuzz target holds: when it breaks, say which one and stop, so libFuzzer keeps the
// input as a crash.
#pragma once

#include <cstdio>
#include <cstdlib>

namespace verolune::fuzz {

[[noreturn]] inline void invariantBroken(const char* condition, const char* file, int line)
{
    std::fprintf(stderr, "%s:%d: invariant broken: %s\n", file, line, condition);
    std::abort();
}

} // namespace verolune::fuzz

#define FUZZ_CHECK(condition)                                                                                          \
    ((condition) ? static_cast<void>(0) : ::verolune::fuzz::invariantBroken(#condition, __FILE__, __LINE__))
