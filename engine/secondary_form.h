// The notice and about windows without a toolkit: what showing one does, what a click on one of
// its components does, and whether the platform's cancel (Esc, the close box, Alt+F4) closes it.
// A face builds the window from its design (design/notice_window.h, design/about_window.h),
// reports these verbs and does what SecondaryFormView is told.
#pragma once

#include <string_view>

#include "window_design.h"

namespace verolune {

class SecondaryFormView {
public:
    virtual ~SecondaryFormView() = default;

    // The system's default beep.
    virtual void beep() = 0;
    // The window closes; its modal showing returns.
    virtual void close() = 0;
};

class SecondaryForm final {
public:
    SecondaryForm(const design::WindowDesign& design, SecondaryFormView& view);
    SecondaryForm(const SecondaryForm&) = delete;
    SecondaryForm& operator=(const SecondaryForm&) = delete;

    // The window has been shown: runs the design's show handler (the notice beeps).
    void shown();
    // A component was clicked: runs its click handler (SBOk closes the notice).
    void clicked(std::string_view component);
    // Whether Esc, the close box or Alt+F4 close the window: the about window's, not the notice's.
    bool cancelCloses() const;

private:
    void run(design::Handler handler);

    const design::WindowDesign& design_;
    SecondaryFormView& view_;
};

} // namespace verolune
