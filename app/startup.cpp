#include "startup.h"

#include <QApplication>
#include <QIcon>

#include "UntPrincipal.h"
#include "artwork.h"
#include "form_style.h"
#include "help_file.h"
#include "help_system.h"
#include "program_version.h"
#include "translation.h"

// Outside any namespace, as resource registration requires.
static void useIcons()
{
    Q_INIT_RESOURCE(icons);
    Q_INIT_RESOURCE(window_icon);
}

namespace Startup {

// Read once: Qt's own idea of the system's locale does not follow gettext's order of variables.
void useUsersLanguage()
{
    verolune::design::setLanguage(verolune::design::languageFromEnvironment());
}

void prepare(QApplication& application)
{
    QApplication::setApplicationName(QStringLiteral("verolune"));
    QApplication::setApplicationDisplayName(QString::fromUtf8(kTitle.data(), kTitle.size()));
    // Names the desktop entry, so docks group the windows with their launcher; on X11 the entry's
    // StartupWMClass names the window class, which is the application name.
    QGuiApplication::setDesktopFileName(QLatin1String(kDesktopEntry));
    // The help in the language the windows speak.
    HelpSystem::instance().setHelpFile(helpFileFor(QLatin1String(kHelpFile), verolune::design::currentLanguage()));
    QApplication::setApplicationVersion(
        QString::fromUtf8(verolune::kProgramVersion.data(), verolune::kProgramVersion.size()));
    // The windows' own face: nothing needs the system's default one, which would load as well.
    QApplication::setFont(FormStyle::sans());
    useIcons();
    QApplication::setWindowIcon(QIcon(storedPicture(QStringLiteral(":/icons/verolune.pixels"))));
    application.setQuitOnLastWindowClosed(true);
}

int run(QApplication& application)
{
    TFrmPrincipal FrmPrincipal;
    FrmPrincipal.show();
    return application.exec();
}

} // namespace Startup
