// Reports a window's first paint on standard output and ends the program, so the start-up
// benchmark can time a process from its start to the moment it has drawn its window.
#pragma once

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>

class FirstPaintReporter final : public QObject {
public:
    explicit FirstPaintReporter(QString windowName)
        : windowName_(std::move(windowName))
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!reported_ && event->type() == QEvent::Paint && watched->isWidgetType()
            && static_cast<QWidget*>(watched)->window()->objectName() == windowName_) {
            reported_ = true;
            // Let this paint finish, then stop: the window is on screen.
            QTimer::singleShot(0, qApp, [] {
                std::fputs("painted\n", stdout);
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return false;
    }

private:
    QString windowName_;
    bool reported_ = false;
};
