// Where a component stands: the design places it in its parent, the window in device pixels.
#pragma once

#include <windows.h>

#include "window_design.h"

namespace verolune::win32 {

// The component's rectangle in the window's client area, in design pixels.
design::Rect windowRectOf(const design::WindowDesign& window, const design::ComponentDesign& component);

// The same at `dpi`, in device pixels.
RECT placeOf(const design::WindowDesign& window, const design::ComponentDesign& component, UINT dpi);

} // namespace verolune::win32
