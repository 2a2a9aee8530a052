// The window's ground, drawn once per layout into one picture: the window's colour, the artwork,
// the group boxes' grounds, frames and captions. The window paints it, and so does every child
// window that shows the ground (labels, radio buttons, group boxes, flat buttons) under itself, so
// nothing is transparent to the system and nothing flickers.
#pragma once

#include <windows.h>

#include "fonts.h"
#include "window_design.h"

namespace verolune::win32 {

class Ground final {
public:
    Ground() = default;
    Ground(const Ground&) = delete;
    Ground& operator=(const Ground&) = delete;
    ~Ground();

    // Draws the ground of `design` for `window` at `dpi`, its captions in `fonts`.
    void draw(HWND window, const design::WindowDesign& design, UINT dpi, Fonts& fonts);
    // Paints the ground under `child` (the window itself included), as if the child were not there.
    void paint(HWND child, HDC dc) const;
    // A brush of the ground whose pattern lines up with `child`'s corner on `dc`.
    HBRUSH brushFor(HWND child, HDC dc) const;

    // Whether the system's colours the frames are etched in changed since the ground was drawn.
    bool framesOutdated() const;

    // Leaves a group box's painting to the ground, which holds its frame and caption.
    void paintGroupBox(HWND groupBox) const;

private:
    static LRESULT CALLBACK paintedByWindow(
        HWND child, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id, DWORD_PTR ground);

    HWND window_ = nullptr;
    COLORREF etched_[2]{};
    // A brush whose pattern is the whole client area.
    HBRUSH brush_ = nullptr;
};

} // namespace verolune::win32
