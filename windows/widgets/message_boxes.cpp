#include "message_boxes.h"

#include <QApplication>
#include <QMessageBox>

#include "integer_text.h"

namespace MessageBoxes {

namespace {

// Without a parent the box centres on the screen, as the classic message dialog does.
void showModal(QMessageBox::Icon icon, const QString& title, const QString& text)
{
    QMessageBox box(icon, title, text, QMessageBox::Ok);
    box.exec();
}

} // namespace

void showInformation(const QString& text)
{
    showModal(QMessageBox::Information, QStringLiteral("Information"), text);
}

void showErrorReport(const QString& message)
{
    const std::string withFullStop = verolune::errorReportText(message.toStdString());
    showModal(QMessageBox::Critical, QGuiApplication::applicationDisplayName(), QString::fromStdString(withFullStop));
}

} // namespace MessageBoxes
