// The table of pasted texts every face is held to, pasted into the main window's fields: what an
// empty XP field or a bonus field keeps of each text.
#include <QTest>

#include "main_window_driver.h"
#include "pasted_texts.h"
#include "startup.h"

using verolune::Component;

class PastedTextsTest final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Startup::prepare(*qApp); }

    void keepsWhatFits_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("kept");
        for (const PastedText& row : readPastedTexts()) {
            QTest::newRow(row.name.c_str()) << QString::fromStdString(row.field) << QString::fromStdString(row.pasted)
                                            << QString::fromStdString(row.kept);
        }
    }

    void keepsWhatFits()
    {
        QFETCH(QString, field);
        QFETCH(QString, pasted);
        QFETCH(QString, kept);
        const auto window = MainWindowDriver::showMainWindow();
        QVERIFY(window);
        // The bonus field holds "0" at start: the paste replaces it whole, as after Ctrl+A.
        QLineEdit* target = window->field(field == QLatin1String("xp") ? Component::Edt2Xp1 : Component::Edt2Bo1);
        MainWindowDriver::pasteInto(target, pasted);
        QCOMPARE(target->text(), kept);
        QCOMPARE(QString::fromStdString(
                     window->form().text(verolune::componentNamed(target->objectName().toStdString()).value())),
            kept);
    }
};

QTEST_MAIN(PastedTextsTest)
#include "pasted_texts_test.moc"
