// The components' hints, in one tooltip. Most starts never see a hint, so the tooltip and its
// tools are made the first time the mouse moves over the window or one of the hinted components;
// until then a hint is a line of text kept here.
#pragma once

#include <deque>
#include <string>
#include <string_view>

#include <windows.h>

namespace verolune::win32 {

class Hints final {
public:
    Hints() = default;
    Hints(const Hints&) = delete;
    Hints& operator=(const Hints&) = delete;
    ~Hints();

    // The window whose components have the hints, and the DPI the tips are laid out at.
    void attach(HWND window, UINT dpi);
    void add(HWND child, std::string_view hint);
    void setDpi(UINT dpi);
    // Makes the tooltip, if it is not there yet: the mouse is over the window.
    void mouseArrived();

private:
    struct Hint {
        HWND child;
        std::wstring text;
    };

    static LRESULT CALLBACK awaitingMouse(
        HWND child, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id, DWORD_PTR hints);
    void addTool(Hint& hint) const;

    HWND window_ = nullptr;
    HWND tooltip_ = nullptr;
    UINT dpi_ = 96;
    // A deque: the tools keep pointing at their texts while more are added.
    std::deque<Hint> hints_;
};

} // namespace verolune::win32
