// The program's own start-up path brings up the main window, and its "X" ends the program with 0.
#include <QApplication>
#include <QTest>
#include <QTimer>

#include "UntPrincipal.h"
#include "flat_button.h"
#include "program_version.h"
#include "startup.h"

using verolune::Component;

class StartupTest final : public QObject {
    Q_OBJECT

private slots:
    void closeButtonEndsTheProgramWithZero()
    {
        Startup::prepare(*qApp);
        QCOMPARE(QGuiApplication::applicationDisplayName(), QStringLiteral("Verolune"));
        QCOMPARE(QCoreApplication::applicationVersion().toStdString(), verolune::kProgramVersion);

        bool sawMainWindow = false;
        QTimer::singleShot(0, [&sawMainWindow] {
            const auto windows = QApplication::topLevelWidgets();
            for (QWidget* widget : windows) {
                if (auto* main = qobject_cast<TFrmPrincipal*>(widget); main && main->isVisible()) {
                    sawMainWindow = true;
                    QTest::mouseClick(main->component(Component::SBFechar), Qt::LeftButton);
                    return;
                }
            }
            QCoreApplication::exit(99); // no window came up: end the loop with a wrong code
        });
        QCOMPARE(Startup::run(*qApp), 0);
        QVERIFY(sawMainWindow);
    }
};

#include "window_test_main.h"
VEROLUNE_WINDOW_TEST_MAIN(StartupTest)
#include "startup_test.moc"
