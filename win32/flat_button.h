// A flat push area over the artwork: at rest only its caption shows over the window's ground; a
// raised frame under the mouse, a sunken one while pressed. It takes no focus, like the classic
// flat speed button, and tells its parent of a click as a button does (WM_COMMAND, BN_CLICKED).
// Its window text is what readers call it; the caption it draws may differ ("X" reads "Fechar").
#pragma once

#include <string>

#include <windows.h>

namespace verolune::win32 {

class DesignedWindow;

namespace FlatButton {

void registerClass(HINSTANCE instance);

// At `place` in `parent`'s client area.
HWND create(HWND parent, int id, const RECT& place, const std::wstring& spokenName, const std::wstring& caption,
    bool handCursor, COLORREF captionColour, const DesignedWindow& ground);

} // namespace FlatButton

} // namespace verolune::win32
