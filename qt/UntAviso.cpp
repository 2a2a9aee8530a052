/*
 * Builds the notice from its design and fills in its label before exec blocks until closing.
 */
#include "UntAviso.h"

#include <QApplication>
#include <QLabel>

#include "notice_window.h"

TFrmAviso::TFrmAviso(QWidget* parent)
    : SecondaryWindow(verolune::design::kNoticeWindow, parent)
{
}

QPoint TFrmAviso::screenOffset()
{
    const verolune::design::Point offset = verolune::design::kNoticeWindow.offset;
    return {offset.left, offset.top};
}

void TFrmAviso::showModal(const QString& text)
{
    TFrmAviso notice(QApplication::activeWindow());
    // Label1 must stay a QLabel: for another widget the cast gives null.
    qobject_cast<QLabel*>(notice.component("Label1"))->setText(text);
    notice.exec();
}
