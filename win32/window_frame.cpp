#include "window_frame.h"

#include "dpi.h"
#include "text.h"

namespace verolune::win32 {

std::wstring classNameOf(const design::WindowDesign& design)
{
    return L"T" + wide(design.name);
}

DWORD styleOf(const design::WindowDesign& design)
{
    const DWORD frame = design.border == design::Border::Single ? WS_CAPTION | WS_SYSMENU : WS_SYSMENU;
    return WS_POPUP | WS_CLIPCHILDREN | frame;
}

HMONITOR monitorOf(const design::WindowDesign& design)
{
    if (design.placement == design::Placement::ScreenOffset) {
        if (HWND active = GetForegroundWindow()) {
            return MonitorFromWindow(active, MONITOR_DEFAULTTOPRIMARY);
        }
    }
    return MonitorFromPoint({0, 0}, MONITOR_DEFAULTTOPRIMARY);
}

void placeWindow(HWND window, const DesignedWindow& designed, HMONITOR monitor)
{
    const design::WindowDesign& design = designed.design();
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE));
    const auto exStyle = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_EXSTYLE));
    const SIZE size = windowSizeFor(designed.clientSize(), style, exStyle, designed.dpi());
    MONITORINFO screen{};
    screen.cbSize = sizeof screen;
    GetMonitorInfoW(monitor, &screen);
    const RECT& area = screen.rcMonitor;
    POINT at{};
    if (design.placement == design::Placement::ScreenOffset) {
        at = {area.left + scaled(design.offset.left, designed.dpi()),
            area.top + scaled(design.offset.top, designed.dpi())};
    } else {
        at = {area.left + (area.right - area.left - size.cx) / 2, area.top + (area.bottom - area.top - size.cy) / 2};
    }
    SetWindowPos(window, nullptr, at.x, at.y, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
}

} // namespace verolune::win32
