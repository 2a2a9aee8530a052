/*
 * Runs a push area as a window class of its own. create hands a Look to CreateWindowExW,
 * WM_NCCREATE copies it into a State on the heap, and later messages find that State through the
 * window's user data. Mouse messages change hot, held and pressed and ask for a repaint, which
 * turns them into the frame and the caption's shift. A completed click goes to the parent as
 * WM_COMMAND.
 */
#include "flat_button.h"

#include <windowsx.h>

#include "designed_window.h"
#include "error_report.h"

namespace verolune::win32::FlatButton {

namespace {

constexpr wchar_t kClassName[] = L"VeroluneFlatButton";

// What the button is made with, handed to CreateWindowExW.
struct Look {
    // Not owned, and read at each paint, so it must live as long as the button can be painted.
    const DesignedWindow* ground = nullptr;
    std::wstring caption;
    bool handCursor = false;
    COLORREF colour = 0;
};

// The button's own state, which the window makes on WM_NCCREATE and frees on WM_NCDESTROY alone:
// whatever fails in between, the system still sends WM_NCDESTROY, and nothing else frees it.
struct State : Look {
    HFONT font = nullptr;
    bool hot = false; // the mouse is over it
    bool held = false; // the left button went down on it and is still down
    bool pressed = false; // held, with the mouse over it
};

// Null until WM_NCCREATE has stored the state, and again once WM_NCDESTROY has cleared it.
State* stateOf(HWND button)
{
    return reinterpret_cast<State*>(GetWindowLongPtrW(button, GWLP_USERDATA));
}

void paint(HWND button, const State& state, HDC dc)
{
    state.ground->paintGround(button, dc);
    RECT area{};
    GetClientRect(button, &area);
    // Pressed is tested first, because the mouse is usually over a pressed button and hot is then
    // set too.
    if (state.pressed) {
        DrawEdge(dc, &area, BDR_SUNKENOUTER, BF_RECT);
    } else if (state.hot && IsWindowEnabled(button)) {
        DrawEdge(dc, &area, BDR_RAISEDINNER, BF_RECT);
    }
    if (!state.caption.empty()) {
        // A pressed caption moves by a pixel, as on a real key.
        if (state.pressed) {
            OffsetRect(&area, 1, 1);
        }
        HGDIOBJ former = SelectObject(dc, state.font ? state.font : GetStockObject(DEFAULT_GUI_FONT));
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, IsWindowEnabled(button) ? state.colour : GetSysColor(COLOR_GRAYTEXT));
        DrawTextW(dc, state.caption.c_str(), static_cast<int>(state.caption.size()), &area,
            DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        SelectObject(dc, former);
    }
}

// The parent hears of the click last: what it runs may close the window and this button with it.
void click(HWND button)
{
    SendMessageW(
        GetParent(button), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(button), BN_CLICKED), reinterpret_cast<LPARAM>(button));
}

bool contains(HWND button, LPARAM at)
{
    RECT area{};
    GetClientRect(button, &area);
    // The coordinates are signed: while the mouse is captured it may stand left of or above the
    // button, and -3 read as an unsigned word would be 65533.
    const POINT point{GET_X_LPARAM(at), GET_Y_LPARAM(at)};
    return PtInRect(&area, point) != FALSE;
}

void setPressed(HWND button, State& state, bool pressed)
{
    // Called for every mouse move while the button is held, so it repaints only on a real change.
    if (state.pressed != pressed) {
        state.pressed = pressed;
        InvalidateRect(button, nullptr, FALSE);
    }
}

LRESULT handle(HWND button, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        const auto* look = static_cast<const Look*>(reinterpret_cast<const CREATESTRUCTW*>(lParam)->lpCreateParams);
        // The Look stands on create's stack and is gone once that returns, hence the copy. The
        // default procedure must still see the message, as it stores the window text, here the
        // spoken name.
        SetWindowLongPtrW(button, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(new State{*look}));
        return DefWindowProcW(button, message, wParam, lParam);
    }
    State* state = stateOf(button);
    if (!state) {
        return DefWindowProcW(button, message, wParam, lParam);
    }
    switch (message) {
    case WM_NCDESTROY:
        // Cleared before the delete, so that a message arriving later finds null and not a freed
        // state.
        SetWindowLongPtrW(button, GWLP_USERDATA, 0);
        delete state;
        return 0;
    case WM_PAINT: {
        PAINTSTRUCT paintStruct;
        HDC dc = BeginPaint(button, &paintStruct);
        paint(button, *state, dc);
        EndPaint(button, &paintStruct);
        return 0;
    }
    case WM_PRINTCLIENT:
        paint(button, *state, reinterpret_cast<HDC>(wParam));
        return 0;
    // Reports the erasing as done, since paint lays the ground itself; a separate erase would
    // flicker.
    case WM_ERASEBKGND:
        return 1;
    case WM_SETFONT:
        state->font = reinterpret_cast<HFONT>(wParam);
        if (LOWORD(lParam)) {
            InvalidateRect(button, nullptr, FALSE);
        }
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(state->font);
    case WM_ENABLE:
        InvalidateRect(button, nullptr, FALSE);
        return 0;
    case WM_SETCURSOR:
        // TRUE keeps the default procedure from putting the class's arrow back.
        if (state->handCursor && LOWORD(lParam) == HTCLIENT) {
            SetCursor(LoadCursorW(nullptr, MAKEINTRESOURCEW(32649))); // IDC_HAND
            return TRUE;
        }
        break;
    case WM_MOUSEMOVE:
        // A TME_LEAVE request is used up by the one WM_MOUSELEAVE it brings, so it is made anew
        // each time the mouse enters.
        if (!state->hot) {
            state->hot = true;
            TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, button, 0};
            TrackMouseEvent(&track);
            InvalidateRect(button, nullptr, FALSE);
        }
        if (state->held) {
            setPressed(button, *state, contains(button, lParam));
        }
        return 0;
    case WM_MOUSELEAVE:
        state->hot = false;
        InvalidateRect(button, nullptr, FALSE);
        return 0;
    case WM_LBUTTONDOWN:
    // With CS_DBLCLKS the second press of a quick pair arrives as a double click; handled as a
    // plain press, it still counts as a click.
    case WM_LBUTTONDBLCLK:
        state->held = true;
        // Capture keeps moves and the release coming here when the mouse is dragged off the
        // button.
        SetCapture(button);
        setPressed(button, *state, true);
        return 0;
    case WM_LBUTTONUP: {
        // Read before pressed is cleared below. ReleaseCapture sends WM_CAPTURECHANGED at once,
        // which then finds nothing left to change. After click the state may be freed, so nothing
        // may use it there.
        const bool clicked = state->pressed && contains(button, lParam);
        state->held = false;
        setPressed(button, *state, false);
        ReleaseCapture();
        if (clicked) {
            click(button);
        }
        return 0;
    }
    // Losing the capture to another window drops the press without a click.
    case WM_CAPTURECHANGED:
        state->held = false;
        setPressed(button, *state, false);
        return 0;
    case BM_CLICK:
        click(button);
        return 0;
    default:
        break;
    }
    return DefWindowProcW(button, message, wParam, lParam);
}

LRESULT CALLBACK procedure(HWND button, UINT message, WPARAM wParam, LPARAM lParam)
{
    // 0 for a WM_NCCREATE that threw fails the button's creation too.
    return guarded(GetAncestor(button, GA_ROOT), LRESULT{0}, [&] { return handle(button, message, wParam, lParam); });
}

} // namespace

void registerClass(HINSTANCE instance)
{
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.style = CS_DBLCLKS;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512)); // IDC_ARROW
    windowClass.lpszClassName = kClassName;
    RegisterClassExW(&windowClass);
}

HWND create(HWND parent, int id, const RECT& place, const std::wstring& spokenName, const std::wstring& caption,
    bool handCursor, COLORREF captionColour, const DesignedWindow& ground)
{
    Look look{&ground, caption, handCursor, captionColour};
    return CreateWindowExW(0, kClassName, spokenName.c_str(), WS_CHILD | WS_VISIBLE, place.left, place.top,
        place.right - place.left, place.bottom - place.top, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
        nullptr, &look);
}

} // namespace verolune::win32::FlatButton
