// The least a Qt Widgets program does to show a window of the main window's size. With --text, the
// window shows one line of text too, so the font system starts before the first paint, as it does
// in any window with words.
#include <QApplication>
#include <QLabel>
#include <QWidget>

#include "first_paint.h"

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const FirstPaintReporter reporter(QStringLiteral("Baseline"));
    QWidget window;
    window.setObjectName(QStringLiteral("Baseline"));
    window.resize(405, 399);
    if (QCoreApplication::arguments().contains(QLatin1String("--text"))) {
        new QLabel(QStringLiteral("Experiência (principal):"), &window);
    }
    window.show();
    return application.exec();
}
