/*
 * Starts the desktop program.
 */
#include <QApplication>

#include "startup.h"

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    // Must precede prepare, which picks the help file by language.
    Startup::useUsersLanguage();
    Startup::prepare(application);
    return Startup::run(application);
}
