// Where an event reaches the form model: whatever a verb throws is shown in the application's
// error report, worded as the engine words it, and the program goes on. Something thrown that is
// no exception at all included, which would otherwise end the program from inside the toolkit.
#include <QGuiApplication>
#include <QTest>
#include <functional>
#include <stdexcept>

#include "conversion_error.h"
#include "message_boxes.h"
#include "modal_watcher.h"

Q_DECLARE_METATYPE(std::function<void()>)

class ErrorBoundaryTest final : public QObject {
    Q_OBJECT

private slots:
    void reportsWhatAVerbThrows_data()
    {
        QTest::addColumn<std::function<void()>>("verb");
        QTest::addColumn<QString>("reported");
        QTest::newRow("a standard exception, worded with its full stop") << std::function<void()>(
            [] { throw std::runtime_error("o cálculo falhou"); }) << QStringLiteral("o cálculo falhou.");
        QTest::newRow("the engine's error, by its message")
            << std::function<void()>([] { throw verolune::ConversionError("'12a' is not a valid integer value"); })
            << QStringLiteral("'12a' is not a valid integer value.");
        QTest::newRow("something thrown that is no exception")
            << std::function<void()>([] { throw 7; }) << QStringLiteral("Erro inesperado.");
    }

    void reportsWhatAVerbThrows()
    {
        QFETCH(std::function<void()>, verb);
        QFETCH(QString, reported);
        ModalWatcher modals;
        // Returns, with the box answered: the program goes on.
        MessageBoxes::runReportingErrors(verb);
        QCOMPARE(
            modals.take(), QStringList{ModalBoxes::errorReport(QGuiApplication::applicationDisplayName(), reported)});
    }
};

#include "window_test_main.h"
VEROLUNE_WINDOW_TEST_MAIN(ErrorBoundaryTest)
#include "error_boundary_test.moc"
