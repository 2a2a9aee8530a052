// The least a Qt Widgets program does to show a window of the main window's size.
#include <QApplication>
#include <QWidget>

#include "first_paint.h"

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const FirstPaintReporter reporter(QStringLiteral("Baseline"));
    QWidget window;
    window.setObjectName(QStringLiteral("Baseline"));
    window.resize(405, 399);
    window.show();
    return application.exec();
}
