#include "message_boxes.h"

#include <QApplication>
#include <QMessageBox>

#include "form_style.h"
#include "standard_boxes.h"

namespace MessageBoxes {

namespace {

// A box takes its final size only as it is shown; it is centred on the screen from there, the way
// the classic message dialog is, rather than over its owner.
class ScreenCentredBox final : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);
        FormStyle::centreOnScreen(this);
    }
};

// Owned by the window the user is working in, so a window manager keeps it above that window and
// gives it no taskbar entry of its own.
void showModal(QMessageBox::Icon icon, const QString& title, const QString& text)
{
    ScreenCentredBox box(icon, title, text, QMessageBox::Ok, QApplication::activeWindow());
    FormStyle::useDrawnColours(&box);
    box.exec();
}

} // namespace

void showInformation(const QString& text)
{
    const std::string_view caption = verolune::design::kInformationCaption;
    showModal(
        QMessageBox::Information, QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())), text);
}

void showErrorReport(const QString& text)
{
    showModal(QMessageBox::Critical, QGuiApplication::applicationDisplayName(), text);
}

void reportError(const std::string& message)
{
    showErrorReport(QString::fromStdString(verolune::errorReportText(message)));
}

void reportUnknownError()
{
    reportError(std::string(verolune::design::translated(verolune::design::kUnknownErrorText)));
}

} // namespace MessageBoxes
