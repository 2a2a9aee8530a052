// Watches the modal boxes the code under test opens while it sits in their exec(). Boxes a test
// expects are answered in order by the answers it queued; any other box is noted and closed the way
// a user would (the notice by its OK plaque, message boxes by their OK button), so a test can
// compare the boxes it met with the ones it expected, and an unexpected box fails the test instead
// of hanging it.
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
#include <deque>
#include <functional>
#include <utility>

#include "flat_button.h"
#include "notice_window.h"
#include "secondary_window.h"

namespace ModalBoxes {

// The modal widget if it is the secondary window of that design, else null.
inline SecondaryWindow* secondaryWindow(QWidget* modal, const verolune::design::WindowDesign& design)
{
    auto* window = qobject_cast<SecondaryWindow*>(modal);
    const QString name = QString::fromUtf8(design.name.data(), static_cast<qsizetype>(design.name.size()));
    return window != nullptr && window->objectName() == name ? window : nullptr;
}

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
    if (auto* aviso = secondaryWindow(modal, verolune::design::kNoticeWindow)) {
        return notice(qobject_cast<QLabel*>(aviso->component("Label1"))->text());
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

class ModalWatcher final : public QObject {
public:
    using Answer = std::function<void(QWidget* modal)>;

    ModalWatcher()
    {
        connect(&poll_, &QTimer::timeout, this, &ModalWatcher::answer);
        poll_.start(1);
    }

    // The next box is answered by answer instead of being closed as a user would.
    void expect(Answer answer) { expected_.push_back(std::move(answer)); }

    int unanswered() const { return static_cast<int>(expected_.size()); }
    // Boxes met while no answer was queued.
    int unexpected() const { return unexpected_; }

    // The boxes met without a queued answer since the last call, oldest first.
    QStringList take() { return std::exchange(seen_, {}); }

private:
    void answer()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == answering_) {
            return;
        }
        answering_ = modal;
        if (!expected_.empty()) {
            Answer next = std::move(expected_.front());
            expected_.pop_front();
            next(modal);
        } else {
            ++unexpected_;
            closeAsUser(modal);
        }
        answering_ = nullptr;
    }

    void closeAsUser(QWidget* modal)
    {
        seen_ << ModalBoxes::describe(modal);
        if (auto* aviso = ModalBoxes::secondaryWindow(modal, verolune::design::kNoticeWindow)) {
            QTest::mouseClick(aviso->component("SBOk"), Qt::LeftButton);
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
    }

    QTimer poll_;
    std::deque<Answer> expected_;
    QStringList seen_;
    QWidget* answering_ = nullptr;
    int unexpected_ = 0;
};
