#include "UntAviso.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>

#include "artwork.h"
#include "converter.h"
#include "flat_button.h"
#include "form_style.h"

TFrmAviso::TFrmAviso(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , Image1(new QLabel(this))
    , SBOk(new FlatButton(this))
    , Label1(new QLabel(this))
{
    setObjectName(QStringLiteral("FrmAviso"));
    setWindowTitle(QStringLiteral("FrmAviso"));
    setFixedSize(358, 132);
    setFont(FormStyle::sans());
    FormStyle::useDrawnColours(this);
    setModal(true);

    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(rect());
    Image1->setScaledContents(true); // the artwork is drawn widened to the whole window
    Image1->setPixmap(artwork(QStringLiteral("aviso")));

    SBOk->setObjectName(QStringLiteral("SBOk"));
    SBOk->setGeometry(137, 77, 81, 23);
    SBOk->setToolTip(QStringLiteral("OK"));
    SBOk->setAccessibleName(QStringLiteral("OK")); // the plaque's words are painted, not a caption
    SBOk->setAccessibleDescription(QStringLiteral("Fechar o aviso"));
    SBOk->setCursor(Qt::PointingHandCursor);
    connect(SBOk, &FlatButton::clicked, this, &TFrmAviso::SBOkClick);

    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(40, 40, 198, 16);
    Label1->setText(QString::fromUtf8(verolune::kNoticeText));
    Label1->setFont(FormStyle::sans(13, true));
}

void TFrmAviso::showModal()
{
    TFrmAviso notice(QApplication::activeWindow());
    notice.placeOnActiveScreen();
    notice.exec();
}

void TFrmAviso::placeOnActiveScreen()
{
    // A fixed place on the screen, not centred: on the monitor of the active window.
    const QWidget* active = QApplication::activeWindow();
    const QScreen* screen = active && active->screen() ? active->screen() : QGuiApplication::primaryScreen();
    move((screen ? screen->geometry().topLeft() : QPoint()) + kScreenOffset);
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
