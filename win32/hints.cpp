/*
 * Gives child windows their tips through one tooltip control that is created late. Until it
 * exists, each hinted child carries the subclass awaitingMouse; the first move over one calls
 * mouseArrived, which creates the tooltip, takes the subclasses off and registers the stored hints
 * as tools. attach must come before that, since the tooltip is owned by window_.
 */
#include "hints.h"

#include <commctrl.h>

#include "dpi.h"
#include "error_report.h"
#include "text.h"

namespace verolune::win32 {

Hints::~Hints()
{
    // The subclasses hold a raw pointer to this object, so they must not outlive it. Where
    // mouseArrived has already removed one, the call just fails.
    for (const Hint& hint : hints_) {
        RemoveWindowSubclass(hint.child, awaitingMouse, 0);
    }
}

void Hints::attach(HWND window, UINT dpi)
{
    window_ = window;
    dpi_ = dpi;
}

void Hints::add(HWND child, std::string_view hint)
{
    if (!child || hint.empty()) {
        return;
    }
    hints_.push_back({child, wide(hint)});
    if (tooltip_) {
        addTool(hints_.back());
    } else {
        SetWindowSubclass(child, awaitingMouse, 0, reinterpret_cast<DWORD_PTR>(this));
    }
}

void Hints::setDpi(UINT dpi)
{
    dpi_ = dpi;
    if (tooltip_) {
        SendMessageW(tooltip_, TTM_SETMAXTIPWIDTH, 0, scaled(400, dpi_));
    }
}

void Hints::mouseArrived()
{
    if (tooltip_ || hints_.empty()) {
        return;
    }
    tooltip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
        CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, window_, nullptr, nullptr, nullptr);
    for (Hint& hint : hints_) {
        // Removed even when the tooltip could not be created, so the children do not try again at
        // every mouse move.
        RemoveWindowSubclass(hint.child, awaitingMouse, 0);
        if (tooltip_) {
            addTool(hint);
        }
    }
    setDpi(dpi_);
}

void Hints::addTool(Hint& hint) const
{
    TOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = window_;
    tool.uId = reinterpret_cast<UINT_PTR>(hint.child);
    tool.lpszText = hint.text.data();
    SendMessageW(tooltip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

// The first mouse move over a hinted component makes the tooltip, and hands it that move: the
// tooltip watches the moves after it by itself.
LRESULT CALLBACK Hints::awaitingMouse(HWND child, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR owner)
{
    return guarded(GetAncestor(child, GA_ROOT), LRESULT{0}, [&] {
        if (message == WM_MOUSEMOVE) {
            auto* hints = reinterpret_cast<Hints*>(owner);
            // This removes the very subclass that is running, which comctl32 allows;
            // DefSubclassProc below still passes the message on.
            hints->mouseArrived();
            if (hints->tooltip_) {
                MSG move{};
                move.hwnd = child;
                move.message = message;
                move.wParam = wParam;
                move.lParam = lParam;
                move.time = static_cast<DWORD>(GetMessageTime());
                const DWORD at = GetMessagePos();
                // The coordinates are signed: left of the primary monitor, a low word of 0xFF9C
                // must become -100, not 65436.
                move.pt = {static_cast<short>(LOWORD(at)), static_cast<short>(HIWORD(at))};
                SendMessageW(hints->tooltip_, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&move));
            }
        } else if (message == WM_NCDESTROY) {
            RemoveWindowSubclass(child, awaitingMouse, 0);
        }
        return DefSubclassProc(child, message, wParam, lParam);
    });
}

} // namespace verolune::win32
