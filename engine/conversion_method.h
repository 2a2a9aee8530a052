#pragma once

namespace verolune {

// How a class's XP is placed in its third-edition level. The program's own proportional
// conversion is the default; the other two are the conversion manual's quick methods, which look
// only at the second-edition level.
enum class ConversionMethod {
    // The class's place within its second-edition level, kept within the third-edition level.
    exact,
    // Halfway between the third-edition level's minimum and the next level's.
    quick,
    // The third-edition level's minimum.
    minimum,
};

} // namespace verolune
