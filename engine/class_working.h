// The steps of one class's conversion, kept so that a front end can show the working.
#pragma once

#include <cstdint>

namespace verolune {

struct ClassWorking {
    // The XP without the bonus.
    std::int32_t effective = 0;
    // Where the class is placed between the third-edition level's minimum and the next level's:
    // by the exact method, where effective lies within its second-edition level; by the quick
    // methods, 0.5 or 0.
    double fraction = 0;
    std::int32_t xp3 = 0;
};

} // namespace verolune
