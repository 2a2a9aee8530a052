// What a designed window is to the system: its class name (the classic form's class, "T" and the
// window's name), its style from the design's border, and its place from the design's placement,
// at the DPI of the monitor it is shown on.
#pragma once

#include <string>

#include <windows.h>

#include "designed_window.h"

namespace verolune::win32 {

std::wstring classNameOf(const design::WindowDesign& design);
DWORD styleOf(const design::WindowDesign& design);
// The monitor the design places the window on: the primary one for the desktop's centre, the
// active window's for an offset on the screen.
HMONITOR monitorOf(const design::WindowDesign& design);
// Sizes the window to its design at its DPI and places it as designed on `monitor`.
void placeWindow(HWND window, const DesignedWindow& designed, HMONITOR monitor);

} // namespace verolune::win32
