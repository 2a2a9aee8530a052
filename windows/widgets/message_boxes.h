// The program's standard message boxes, and the one place where an error escaping an event
// handler is caught and reported.
#pragma once

#include <QString>
#include <exception>
#include <utility>

#include "integer_text.h"

namespace MessageBoxes {

// Modal information box, caption "Information", centred on the screen and owned by the active
// window.
void showInformation(const QString& text);

// The application's error report: titled with the application's name, error icon, one OK button,
// and the message with its full stop. The program goes on when it is closed.
void showErrorReport(const QString& message);

// Runs an event handler; whatever it throws is shown in the error report instead of ending the
// program or unwinding through the toolkit.
template <typename Handler> void runReportingErrors(Handler&& handler) noexcept
{
    try {
        std::forward<Handler>(handler)();
    } catch (const verolune::ConversionError& error) {
        showErrorReport(QString::fromStdString(error.message()));
    } catch (const std::exception& error) {
        showErrorReport(QString::fromUtf8(error.what()));
    }
}

} // namespace MessageBoxes
