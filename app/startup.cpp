#include "startup.h"

#include <QApplication>
#include <QIcon>

#include "UntPrincipal.h"

// Outside any namespace, as resource registration requires.
static void useIcons()
{
    Q_INIT_RESOURCE(icons);
}

namespace Startup {

void prepare(QApplication& application)
{
    QApplication::setApplicationName(QStringLiteral("verolune"));
    QApplication::setApplicationDisplayName(QLatin1String(kTitle));
    QApplication::setApplicationVersion(QStringLiteral(VEROLUNE_VERSION));
    useIcons();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/verolune.png")));
    application.setQuitOnLastWindowClosed(true);
}

int run(QApplication& application)
{
    TFrmPrincipal FrmPrincipal;
    FrmPrincipal.show();
    return application.exec();
}

}  // namespace Startup
