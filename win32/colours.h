// The design's palette (design/palette.h) as the system's colour values.
#pragma once

#include <windows.h>

#include "palette.h"

namespace verolune::win32 {

inline COLORREF colourRef(design::Rgb colour)
{
    return RGB(colour.red, colour.green, colour.blue);
}

inline COLORREF colourOf(design::Colour colour)
{
    return colourRef(design::rgbOf(colour));
}

} // namespace verolune::win32
