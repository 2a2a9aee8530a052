// The program's own start-up, ending at its main window's first paint.
#include <QApplication>

#include "first_paint.h"
#include "startup.h"

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const FirstPaintReporter reporter(QStringLiteral("FrmPrincipal"));
    Startup::prepare(application);
    return Startup::run(application);
}
