// Answers the modal boxes a test expects, in order, while the code under test sits in their
// exec(); any other modal box is closed and counted, so an unexpected box fails the test instead
// of hanging it.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <functional>

class ModalAnswerer final : public QObject {
public:
    using Answer = std::function<void(QWidget* modal)>;

    ModalAnswerer()
    {
        connect(&poll_, &QTimer::timeout, this, &ModalAnswerer::answer);
        poll_.start(5);
    }

    void expect(Answer answer) { expected_.push_back(std::move(answer)); }

    int unanswered() const { return static_cast<int>(expected_.size()); }
    int unexpected() const { return unexpected_; }

private:
    void answer()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == answering_) {
            return;
        }
        answering_ = modal;
        if (expected_.empty()) {
            ++unexpected_;
            if (auto* dialog = qobject_cast<QDialog*>(modal)) {
                dialog->done(0);
            } else {
                modal->close();
            }
        } else {
            Answer next = std::move(expected_.front());
            expected_.pop_front();
            next(modal);
        }
        answering_ = nullptr;
    }

    QTimer poll_;
    std::deque<Answer> expected_;
    QWidget* answering_ = nullptr;
    int unexpected_ = 0;
};
