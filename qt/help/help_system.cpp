#include "help_system.h"

#include <QApplication>

#include "help_window.h"

// A static library's resources stay out of the program unless asked for. Outside any namespace,
// as resource registration requires.
static void registerHelp()
{
    Q_INIT_RESOURCE(help);
}

HelpSystem& HelpSystem::instance()
{
    static QPointer<HelpSystem> instance;
    if (!instance) {
        instance = new HelpSystem(qApp);
    }
    return *instance;
}

HelpSystem::HelpSystem(QObject* parent)
    : QObject(parent)
{
    registerHelp();
    // The help window is top-level with no owner widget, so it goes when the message loop ends;
    // once the application object is being destroyed, widgets can no longer be.
    connect(qApp, &QCoreApplication::aboutToQuit, this, &HelpSystem::closeWindow);
}

HelpWindow* HelpSystem::window() const
{
    return window_;
}

void HelpSystem::setHelpFile(const QString& path)
{
    helpFile_ = path;
}

bool HelpSystem::showContents()
{
    if (!window_) {
        const auto help = HelpFile::read(helpFile_);
        if (!help) {
            return false;
        }
        window_ = new HelpWindow(*help);
        window_->placeBeside(QApplication::activeWindow());
    }
    if (window_->isMinimized()) {
        window_->showNormal();
    } else {
        window_->show();
    }
    window_->raise();
    window_->activateWindow();
    return true;
}

void HelpSystem::closeWindow()
{
    delete window_;
}
