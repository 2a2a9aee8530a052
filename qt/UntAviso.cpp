#include "UntAviso.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>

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
    const verolune::design::Size offset = verolune::design::kNoticeWindow.offset;
    return {offset.width, offset.height};
}

void TFrmAviso::showModal(const QString& text)
{
    TFrmAviso notice(QApplication::activeWindow());
    qobject_cast<QLabel*>(notice.component("Label1"))->setText(text);
    notice.placeOnActiveScreen();
    notice.exec();
}

void TFrmAviso::placeOnActiveScreen()
{
    // A fixed place on the screen, not centred: on the monitor of the active window.
    const QWidget* active = QApplication::activeWindow();
    const QScreen* screen = active && active->screen() ? active->screen() : QGuiApplication::primaryScreen();
    move((screen ? screen->geometry().topLeft() : QPoint()) + screenOffset());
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
