// The Windows program's baseline: what any themed Win32 program pays before its own work. One
// borderless window of the main window's size, centred, with the common controls 6 loaded (the
// manifest asks for them) and one line of text in the system's dialog font, as the desktop
// benchmark's text window shows one; it closes on WM_CLOSE. Built like Verolune.exe (the same
// compiler, flags, static runtime, icon, version and manifest), so what Verolune.exe costs beyond
// it is its own.
#include <windows.h>
// After windows.h, whose types it uses.
#include <commctrl.h>

namespace {

HFONT dialogFont = nullptr;

LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT paint;
        const HDC dc = BeginPaint(window, &paint);
        FillRect(dc, &paint.rcPaint, GetSysColorBrush(COLOR_BTNFACE));
        const HGDIOBJ former = SelectObject(dc, dialogFont);
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
        RECT line{16, 16, 389, 40};
        DrawTextW(dc, L"Conversor de experiência", -1, &line, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX);
        SelectObject(dc, former);
        EndPaint(window, &paint);
        return 0;
    }
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show)
{
    INITCOMMONCONTROLSEX controls{};
    controls.dwSize = sizeof controls;
    controls.dwICC = ICC_STANDARD_CLASSES;
    if (!InitCommonControlsEx(&controls))
        return 1;
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0))
        return 1;
    dialogFont = CreateFontIndirectW(&metrics.lfMessageFont);

    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = windowProc;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadIconW(instance, L"MAINICON");
    windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    windowClass.lpszClassName = L"VeroluneTextWindow";
    if (!RegisterClassExW(&windowClass))
        return 1;

    const int width = 405, height = 399;
    const HWND window = CreateWindowExW(WS_EX_APPWINDOW, windowClass.lpszClassName, L"Janela com texto", WS_POPUP,
        (GetSystemMetrics(SM_CXSCREEN) - width) / 2, (GetSystemMetrics(SM_CYSCREEN) - height) / 2, width, height,
        nullptr, nullptr, instance, nullptr);
    if (!window)
        return 1;
    ShowWindow(window, show);
    UpdateWindow(window);

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    DeleteObject(dialogFont);
    return static_cast<int>(message.wParam);
}
