// The secondary windows without a toolkit: the notice and the about window. A face builds the
// window from its design (design/notice_window.h, design/about_window.h), reports that it has shown
// and what was clicked in it, and asks whether a cancel closes it; the model runs the handlers the
// design binds and tells SecondaryFormView what follows.
#pragma once

#include <string_view>

#include "window_design.h"

namespace verolune {

// What a secondary window's model tells its face.
class SecondaryFormView {
public:
    virtual ~SecondaryFormView() = default;
    virtual void beep() = 0; // the system's default beep (MessageBeep(0))
    virtual void close() = 0; // the window closes; its modal showing returns
};

// The notice and the about window without a toolkit: the handlers their design binds.
class SecondaryForm final {
public:
    SecondaryForm(const design::WindowDesign& design, SecondaryFormView& view);
    SecondaryForm(const SecondaryForm&) = delete;
    SecondaryForm& operator=(const SecondaryForm&) = delete;

    // The window has just shown: runs the design's onShow (the notice beeps).
    void shown();
    // A click on a component, by its name in the design: runs its click handler (SBOk closes the
    // notice). A name the design does not have does nothing.
    void clicked(std::string_view component);
    // Whether Esc, the close box or Alt+F4 close it: the about window yes, the notice no. Enter
    // closes neither, as neither has a default button.
    bool cancelCloses() const;

private:
    void run(design::Handler handler);
    void FormShow();
    void SBOkClick();

    const design::WindowDesign& design_;
    SecondaryFormView& view_;
};

} // namespace verolune
