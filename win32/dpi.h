// Per-monitor scaling: the designs are in pixels at 96 dots per inch, and every window lays itself
// out again at its monitor's DPI. The calls that tell a window's own DPI came with Windows 10;
// older systems scale by the system's DPI alone.
#pragma once

#include <windows.h>

namespace verolune::win32 {

inline constexpr UINT kDesignDpi = 96;

// The DPI a window is shown at.
UINT dpiOf(HWND window);

// Design pixels at a DPI.
inline int scaled(int pixels, UINT dpi)
{
    return MulDiv(pixels, static_cast<int>(dpi), static_cast<int>(kDesignDpi));
}

// The outer size of a window with that style whose client area is `client` at `dpi`.
SIZE windowSizeFor(SIZE client, DWORD style, DWORD exStyle, UINT dpi);

} // namespace verolune::win32
