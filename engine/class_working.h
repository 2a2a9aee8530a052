// The steps of one class's conversion, kept so that a front end can show the working.
#pragma once

#include <cstdint>

namespace verolune {

struct ClassWorking {
    // The XP without the bonus.
    std::int32_t effective = 0;
    // How far effective lies between the level's minimum and the next level's.
    double fraction = 0;
    std::int32_t xp3 = 0;
};

} // namespace verolune
