// The program's standard message boxes, and the one place where an error escaping an event
// handler is caught and reported.
#pragma once

#include <QString>
#include <exception>
#include <string>
#include <utility>

#include "conversion_error.h"

namespace MessageBoxes {

// Modal information box, captioned as the design's information box, centred on the screen and owned by the active
// window.
void showInformation(const QString& text);

// The application's error report: titled with the application's name, error icon, one OK button,
// and text as the engine words it (errorReportText). The program goes on when it is closed.
void showErrorReport(const QString& text);

// The error report for an error's message, worded with its full stop.
void reportError(const std::string& message);

// The error report for something thrown that says nothing of itself.
void reportUnknownError();

// Runs what an event asks of the form model; whatever it throws is shown in the error report
// instead of ending the program or unwinding through the toolkit. Every verb the window calls from
// an event goes through it, as every callback of the Windows face goes through its `guarded`.
template <typename Handler> void runReportingErrors(Handler&& handler) noexcept
{
    try {
        std::forward<Handler>(handler)();
    } catch (const verolune::ConversionError& error) {
        reportError(error.message());
    } catch (const std::exception& error) {
        reportError(error.what());
    } catch (...) {
        reportUnknownError();
    }
}

} // namespace MessageBoxes
