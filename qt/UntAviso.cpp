#include "UntAviso.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>

#include "flat_button.h"
#include "notice_window.h"

TFrmAviso::TFrmAviso(QWidget* parent)
    : QDialog(parent, Qt::Dialog)
    , design_(*this, verolune::design::kNoticeWindow)
{
    setModal(true);
    connect(qobject_cast<FlatButton*>(component("SBOk")), &FlatButton::clicked, this, &TFrmAviso::SBOkClick);
}

QPoint TFrmAviso::screenOffset()
{
    const verolune::design::Point offset = verolune::design::kNoticeWindow.offset;
    return {offset.left, offset.top};
}

void TFrmAviso::showModal(const QString& text)
{
    TFrmAviso notice(QApplication::activeWindow());
    qobject_cast<QLabel*>(notice.component("Label1"))->setText(text);
    notice.design_.place();
    notice.exec();
}

void TFrmAviso::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormShow();
}

void TFrmAviso::FormShow()
{
    QApplication::beep();
}

void TFrmAviso::SBOkClick()
{
    accept();
}

void TFrmAviso::reject()
{
}

void TFrmAviso::keyPressEvent(QKeyEvent* event)
{
    // No default or cancel button: Enter and Esc do nothing.
    event->accept();
}
