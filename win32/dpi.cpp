/*
 * Looks up at run time the user32 calls that know a window's own DPI, and falls back on the
 * screen's DPI and the plain frame calculation where they are missing or fail. Each lookup is made
 * once and its result, null included, is kept in a static.
 */
#include "dpi.h"

namespace verolune::win32 {

namespace {

template <typename Function> Function user32Function(const char* name)
{
    return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), name)));
}

UINT systemDpi()
{
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi > 0 ? static_cast<UINT>(dpi) : kDesignDpi;
}

} // namespace

UINT dpiOf(HWND window)
{
    using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);
    static const auto getDpiForWindow = user32Function<GetDpiForWindowFunction>("GetDpiForWindow");
    if (getDpiForWindow && window) {
        if (const UINT dpi = getDpiForWindow(window); dpi > 0) {
            return dpi;
        }
    }
    return systemDpi();
}

SIZE windowSizeFor(SIZE client, DWORD style, DWORD exStyle, UINT dpi)
{
    using AdjustForDpiFunction = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);
    static const auto adjustForDpi = user32Function<AdjustForDpiFunction>("AdjustWindowRectExForDpi");
    RECT frame{0, 0, client.cx, client.cy};
    if (!adjustForDpi || !adjustForDpi(&frame, style, FALSE, exStyle, dpi)) {
        AdjustWindowRectEx(&frame, style, FALSE, exStyle);
    }
    // The frame grows outwards from 0,0, so left and top turn negative: 400 client pixels with
    // borders of 8 run from -8 to 408, which gives 416.
    return {frame.right - frame.left, frame.bottom - frame.top};
}

} // namespace verolune::win32
