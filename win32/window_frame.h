// What a designed window is to the system: its class name (the classic form's class, "T" and the
// window's name), its style from the design's border, and its place from the design's placement,
// at the DPI of the monitor it is shown on. FramedWindow holds what every window of the program
// does alike: its class's registration, the procedure that hands messages to the object, and its
// making on the monitor it will stand on.
#pragma once

#include <string>

#include <windows.h>

#include "designed_window.h"

namespace verolune::win32 {

std::wstring classNameOf(const design::WindowDesign& design);
DWORD styleOf(const design::WindowDesign& design);
// The monitor the design places the window on: the primary one for the desktop's centre, the
// active window's for an offset on the screen.
HMONITOR monitorOf(const design::WindowDesign& design);
// Sizes the window to its design at its DPI and places it as designed on `monitor`.
void placeWindow(HWND window, const DesignedWindow& designed, HMONITOR monitor);

// A top-level window of the program's, whose messages its object handles once it is made.
class FramedWindow {
public:
    FramedWindow() = default;
    FramedWindow(const FramedWindow&) = delete;
    FramedWindow& operator=(const FramedWindow&) = delete;
    // A window still standing is destroyed, its messages no longer handled.
    virtual ~FramedWindow();

    HWND window() const { return window_; }

protected:
    // The design's window class, with the program's icon when `icon` names its resource.
    static void registerClass(HINSTANCE instance, const design::WindowDesign& design, const wchar_t* icon = nullptr);
    // Makes the window 1 x 1 at the corner of `monitor`, so that it takes that monitor's DPI from
    // the start; placeWindow then gives it its size and place.
    bool createWindow(const design::WindowDesign& design, DWORD exStyle, DWORD style, HWND owner, HMONITOR monitor);
    // Every message once CreateWindowExW has returned; what it throws is reported as the error
    // report does, and the message answered with 0.
    virtual LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam) = 0;

    HWND window_ = nullptr;

private:
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
};

} // namespace verolune::win32
