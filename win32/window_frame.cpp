/*
 * Registers, creates, places and destroys framed windows and routes their messages to objects.
 * createWindow makes a window of 1 x 1 on the chosen monitor and hands the object over as its
 * creation parameter; procedure stores that pointer in the window's user data at WM_NCCREATE and
 * calls handle through it. placeWindow gives the final size and position afterwards, from the
 * client size the DesignedWindow reports. The class must be registered first, under the name
 * classNameOf gives to both steps.
 */
#include "window_frame.h"

#include "dpi.h"
#include "error_report.h"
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
        // There may be no foreground window, for instance while activation changes; the primary
        // monitor serves then.
        if (HWND active = GetForegroundWindow()) {
            return MonitorFromWindow(active, MONITOR_DEFAULTTOPRIMARY);
        }
    }
    // The primary monitor's top left corner is the origin, so this point always finds it.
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
        // Centred on the whole monitor, taskbar included: with an area from 1920 to 3840 and a
        // width of 400, left is 1920 + (1920 - 400) / 2 = 2680.
        at = {area.left + (area.right - area.left - size.cx) / 2, area.top + (area.bottom - area.top - size.cy) / 2};
    }
    SetWindowPos(window, nullptr, at.x, at.y, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
}

FramedWindow::~FramedWindow()
{
    // The derived part of the object is gone by now, so the pointer is cleared first and the
    // messages of DestroyWindow get default handling. IsWindow covers a window already destroyed
    // while window_ kept its handle.
    if (window_ && IsWindow(window_)) {
        SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
        DestroyWindow(window_);
    }
}

void FramedWindow::registerClass(HINSTANCE instance, const design::WindowDesign& design, const wchar_t* icon)
{
    const std::wstring name = classNameOf(design); // the system keeps its own copy
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512)); // IDC_ARROW
    if (icon) {
        windowClass.hIcon = static_cast<HICON>(LoadImageW(
            instance, icon, IMAGE_ICON, GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON), LR_DEFAULTCOLOR));
        windowClass.hIconSm = static_cast<HICON>(LoadImageW(
            instance, icon, IMAGE_ICON, GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), LR_DEFAULTCOLOR));
    }
    windowClass.lpszClassName = name.c_str();
    RegisterClassExW(&windowClass);
}

bool FramedWindow::createWindow(
    const design::WindowDesign& design, DWORD exStyle, DWORD style, HWND owner, HMONITOR monitor)
{
    MONITORINFO screen{};
    screen.cbSize = sizeof screen;
    GetMonitorInfoW(monitor, &screen);
    window_ = CreateWindowExW(exStyle, classNameOf(design).c_str(), wide(design::captionOf(design)).c_str(), style,
        screen.rcMonitor.left, screen.rcMonitor.top, 1, 1, owner, nullptr, GetModuleHandleW(nullptr), this);
    return window_ != nullptr;
}

LRESULT CALLBACK FramedWindow::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* self = reinterpret_cast<FramedWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    // Until CreateWindowExW returns, the object is not ready for its messages.
    if (!self || !self->window_) {
        // handle therefore sees neither WM_NCCREATE nor WM_CREATE; work of that kind belongs after
        // createWindow.
        return DefWindowProcW(window, message, wParam, lParam);
    }
    // The last message a window gets: the stored pointer is cleared, but self still handles this
    // one.
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    }
    return guarded(window, LRESULT{0}, [&] { return self->handle(message, wParam, lParam); });
}

} // namespace verolune::win32
