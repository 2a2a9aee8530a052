#include "secondary_window.h"

#include "about_window.h"
#include "notice_window.h"
#include "text.h"
#include "window_frame.h"

namespace verolune::win32 {

SecondaryWindow::SecondaryWindow(const design::WindowDesign& design)
    : designed_(design)
    , form_(design, *this)
{
}

SecondaryWindow::~SecondaryWindow()
{
    if (window_) {
        DestroyWindow(window_);
    }
}

void SecondaryWindow::registerClass(HINSTANCE instance, const design::WindowDesign& design)
{
    FramedWindow::registerClass(instance, design);
}

bool SecondaryWindow::create(HWND owner)
{
    owner_ = owner;
    const design::WindowDesign& design = designed_.design();
    monitor_ = monitorOf(design);
    if (!createWindow(design, 0, styleOf(design), owner, monitor_)) {
        return false;
    }
    designed_.create(window_);
    placeWindow(window_, designed_, monitor_);
    return true;
}

void SecondaryWindow::showModal()
{
    if (!window_) {
        return;
    }
    EnableWindow(owner_, FALSE);
    ShowWindow(window_, SW_SHOW);
    // Placed again once shown: a window manager may place a window anew as it maps it (openbox
    // under Wine sometimes kept the 1 x 1 window's first place, the screen's corner).
    placeWindow(window_, designed_, monitor_);
    UpdateWindow(window_);
    form_.shown();
    MSG message{};
    bool quit = false;
    while (!closed_) {
        if (GetMessageW(&message, nullptr, 0, 0) <= 0) {
            quit = true;
            break;
        }
        if (!IsDialogMessageW(window_, &message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    // The owner first, so that it is the window activated when this one goes.
    EnableWindow(owner_, TRUE);
    DestroyWindow(window_);
    window_ = nullptr;
    if (quit) {
        PostQuitMessage(static_cast<int>(message.wParam));
    }
}

LRESULT SecondaryWindow::handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    if (designed_.handle(message, wParam, lParam, result)) {
        return result;
    }
    switch (message) {
    case WM_COMMAND: {
        // Esc comes from the dialog manager as Cancel, and cancels as the close box does; Enter, its
        // OK, has no button to press.
        if (lParam == 0) {
            if (LOWORD(wParam) == IDCANCEL && form_.cancelCloses()) {
                closed_ = true;
            }
            return 0;
        }
        const std::size_t index = designed_.indexOf(reinterpret_cast<HWND>(lParam));
        if (HIWORD(wParam) == BN_CLICKED && index < designed_.design().components.size()) {
            form_.clicked(designed_.design().components[index].name);
        }
        return 0;
    }
    case WM_CLOSE:
        if (form_.cancelCloses()) {
            closed_ = true;
        }
        return 0;
    default:
        return DefWindowProcW(window_, message, wParam, lParam);
    }
}

void SecondaryWindow::beep()
{
    MessageBeep(0);
}

void SecondaryWindow::close()
{
    closed_ = true;
}

void showNotice(HWND owner)
{
    SecondaryWindow notice(design::kNoticeWindow);
    if (notice.create(owner)) {
        notice.showModal();
    }
}

void showAbout(HWND owner)
{
    SecondaryWindow about(design::kAboutWindow);
    if (about.create(owner)) {
        about.showModal();
    }
}

} // namespace verolune::win32
