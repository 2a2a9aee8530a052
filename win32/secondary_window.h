// The notice and about windows: built from their designs, bound to the secondary form model,
// shown modally over their owner (disabled meanwhile), and destroyed when closed.
#pragma once

#include <string>

#include <windows.h>

#include "designed_window.h"
#include "secondary_form.h"
#include "window_frame.h"

namespace verolune::win32 {

class SecondaryWindow final : public FramedWindow, private SecondaryFormView {
public:
    explicit SecondaryWindow(const design::WindowDesign& design);
    ~SecondaryWindow() override;

    static void registerClass(HINSTANCE instance, const design::WindowDesign& design);

    // Makes the window, hidden, owned by `owner`.
    bool create(HWND owner);
    HWND control(std::string_view name) const { return designed_.control(name); }
    // Shows it and returns once it is closed.
    void showModal();

private:
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam) override;

    void beep() override;
    void close() override;

    DesignedWindow designed_;
    SecondaryForm form_;
    HWND owner_ = nullptr;
    HMONITOR monitor_ = nullptr; // where it was made, and stays
    bool closed_ = false;
};

// The notice that a needed field is empty.
void showNotice(HWND owner);
// The about window.
void showAbout(HWND owner);

} // namespace verolune::win32
