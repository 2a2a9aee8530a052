/*
 * Shows errors in a message box. The functions are noexcept, so an exception leaving one would end
 * the program; where composing the text throws, a plainer box is shown instead.
 */
#include "error_report.h"

#include "conversion_error.h"
#include "standard_boxes.h"
#include "text.h"

namespace verolune::win32 {

void showErrorReport(HWND owner, const std::string& text) noexcept
{
    try {
        MessageBoxW(owner, wide(text).c_str(), wide(design::translated(design::kErrorReportCaption)).c_str(),
            MB_OK | MB_ICONERROR);
    } catch (...) {
        // Out of memory for the text itself: the box says what it can.
        MessageBoxW(owner, nullptr, nullptr, MB_OK | MB_ICONERROR);
    }
}

void reportError(HWND owner, std::string_view message) noexcept
{
    try {
        showErrorReport(owner, errorReportText(std::string(message)));
    } catch (...) {
        // An empty text leaves out the wording that just failed.
        showErrorReport(owner, {});
    }
}

void reportUnknownError(HWND owner) noexcept
{
    reportError(owner, design::translated(design::kUnknownErrorText));
}

} // namespace verolune::win32
