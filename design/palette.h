// The colours every face draws the windows in, whatever the desktop's theme. The artwork is light
// and was painted for dark text: a contrast theme's white text, or a dark theme's, would vanish on
// the parchment and the white groups. So the design's colours are these, and a face takes a colour
// from the system only where the design says "the system's": a disabled field, drawn as the system
// draws one with the system's own pair of colours.
#pragma once

#include <cstdint>
#include <string>

#include "window_design.h"

namespace verolune::design {

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    friend constexpr bool operator==(const Rgb&, const Rgb&) = default;
};

struct Palette {
    Rgb windowText{0, 0, 0}; // Colour::WindowText, and a field's text
    Rgb buttonFace{240, 240, 240}; // Colour::ButtonFace: the classic window's grey
    Rgb white{255, 255, 255};
    Rgb black{0, 0, 0};
    // A disabled label's text: the classic grey, which keeps 4.5:1 on the button face.
    Rgb disabledText{109, 109, 109};
};

inline constexpr Palette kPalette;

// The palette's colour for the design's; Inherited and Transparent, which name no colour of their
// own, take the window's text colour.
constexpr Rgb rgbOf(Colour colour)
{
    switch (colour) {
    case Colour::White:
        return kPalette.white;
    case Colour::Black:
        return kPalette.black;
    case Colour::ButtonFace:
        return kPalette.buttonFace;
    case Colour::Inherited:
    case Colour::WindowText:
    case Colour::Transparent:
        break;
    }
    return kPalette.windowText;
}

// As CSS writes it: #rrggbb.
inline std::string cssOf(Rgb colour)
{
    constexpr char kDigits[] = "0123456789abcdef";
    std::string css = "#";
    for (const std::uint8_t channel : {colour.red, colour.green, colour.blue}) {
        css += kDigits[channel >> 4];
        css += kDigits[channel & 0xf];
    }
    return css;
}

} // namespace verolune::design
