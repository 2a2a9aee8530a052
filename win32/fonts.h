// The design's two faces as this system has them, and the fonts made of them at one DPI. The
// system is asked for its faces once per program: looking a face up enumerates the system's fonts.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include <windows.h>

#include "window_design.h"

namespace verolune::win32 {

class Fonts final {
public:
    explicit Fonts(UINT dpi);
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;
    ~Fonts();

    // The font of the design at this DPI, made the first time it is asked for and kept while these
    // fonts are.
    HFONT font(const design::Font& font);

private:
    UINT dpi_;
    std::vector<std::pair<design::Font, HFONT>> made_;
};

} // namespace verolune::win32
