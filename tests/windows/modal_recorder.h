// Closes every modal box the code under test opens, the way a user would (the notice by its OK
// plaque, message boxes by their OK button), and notes what each one said, so a test can compare
// the boxes it met with the ones it expected without knowing their number in advance.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QObject>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <utility>

#include "UntAviso.h"
#include "flat_button.h"

namespace ModalBoxes {

inline QString notice(const QString& text)
{
    return QStringLiteral("notice: ") + text;
}

inline QString information(const QString& title, const QString& text)
{
    return QStringLiteral("information \"%1\": %2").arg(title, text);
}

inline QString errorReport(const QString& title, const QString& text)
{
    return QStringLiteral("error \"%1\": %2").arg(title, text);
}

// What a box was, as the test compares it.
inline QString describe(QWidget* modal)
{
    if (auto* aviso = qobject_cast<TFrmAviso*>(modal)) {
        return notice(aviso->Label1->text());
    }
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        const int buttons = static_cast<int>(box->buttons().size());
        QString kind;
        switch (box->icon()) {
        case QMessageBox::Information:
            kind = information(box->windowTitle(), box->text());
            break;
        case QMessageBox::Critical:
            kind = errorReport(box->windowTitle(), box->text());
            break;
        default:
            kind = QStringLiteral("message box \"%1\": %2").arg(box->windowTitle(), box->text());
            break;
        }
        return buttons == 1 ? kind : kind + QStringLiteral(" (%1 buttons)").arg(buttons);
    }
    return QStringLiteral("%1 \"%2\"").arg(QLatin1String(modal->metaObject()->className()), modal->windowTitle());
}

} // namespace ModalBoxes

class ModalRecorder final : public QObject {
public:
    ModalRecorder()
    {
        connect(&poll_, &QTimer::timeout, this, &ModalRecorder::answer);
        poll_.start(1);
    }

    // The boxes met since the last call, oldest first.
    QStringList take() { return std::exchange(seen_, {}); }

private:
    void answer()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == answering_) {
            return;
        }
        answering_ = modal;
        seen_ << ModalBoxes::describe(modal);
        if (auto* aviso = qobject_cast<TFrmAviso*>(modal)) {
            QTest::mouseClick(aviso->SBOk, Qt::LeftButton);
        } else if (auto* box = qobject_cast<QMessageBox*>(modal); box && box->button(QMessageBox::Ok)) {
            box->button(QMessageBox::Ok)->click();
        } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            dialog->done(0);
        } else {
            modal->close();
        }
        // A box its own button could not close is noted, then closed anyway so the test goes on.
        if (QApplication::activeModalWidget() == modal) {
            seen_.last() += QStringLiteral(" (stayed open)");
            if (auto* dialog = qobject_cast<QDialog*>(modal)) {
                dialog->done(0);
            }
            modal->hide();
        }
        answering_ = nullptr;
    }

    QTimer poll_;
    QStringList seen_;
    QWidget* answering_ = nullptr;
};
