// The application's error report, and the one rule for errors at the system's boundary: the system
// calls back into the program from window procedures, subclass procedures and enumerations, and no
// exception may unwind through it. Every such callback runs its work through `guarded`, which
// reports what was thrown as the error report does, and the program goes on.
#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <utility>

#include <windows.h>

namespace verolune::win32 {

// The error report over `owner`: the application's title, the error icon, one OK button, and
// `text` as the engine words it.
void showErrorReport(HWND owner, const std::string& text) noexcept;
// The error report for an error's message, worded with its full stop.
void reportError(HWND owner, std::string_view message) noexcept;
// The error report for something thrown that says nothing of itself.
void reportUnknownError(HWND owner) noexcept;

// Runs `work`; whatever it throws is reported over `owner` and `fallback` returned in its place.
template <typename Result, typename Work> Result guarded(HWND owner, Result fallback, Work&& work) noexcept
{
    try {
        return std::forward<Work>(work)();
    } catch (const std::exception& error) {
        reportError(owner, error.what());
    } catch (...) {
        reportUnknownError(owner);
    }
    return fallback;
}

// The same for work that returns nothing.
template <typename Work> void guarded(HWND owner, Work&& work) noexcept
{
    guarded(owner, 0, [&] {
        std::forward<Work>(work)();
        return 0;
    });
}

} // namespace verolune::win32
