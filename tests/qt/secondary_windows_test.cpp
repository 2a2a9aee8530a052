// The about box and the notice window on their own.
#include <QLabel>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "UntPrincipal.h"
#include "about_window.h"
#include "flat_button.h"
#include "modal_watcher.h"
#include "notice_window.h"
#include "secondary_window.h"
#include "shown_text.h"
#include "startup.h"

using verolune::Component;

class SecondaryWindowsTest final : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the other slots, so the application is prepared before any window is built.
    void initTestCase() { Startup::prepare(*qApp); }

    // The handler is registered before the click because the box has to be answered while the
    // click is still being handled: the checks right after it expect no box left over and the
    // window already freed.
    void aboutBoxOpensFromTheMainWindowAndCloses()
    {
        TFrmPrincipal window;
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        ModalWatcher modals;
        // A QPointer turns null when its object is destroyed, so it can be tested after the box is
        // gone, where a plain pointer would dangle.
        QPointer<SecondaryWindow> shown;
        modals.expect([&shown](QWidget* modal) {
            shown = ModalBoxes::secondaryWindow(modal, verolune::design::kAboutWindow);
            // A failure here returns from the lambda only; the checks after the click still run.
            QVERIFY(shown);
            QCOMPARE(shown->windowTitle(), QStringLiteral("Sobre o Verolune"));
            shown->close();
        });
        QTest::mouseClick(window.component(Component::BtnSobre), Qt::LeftButton);
        QCOMPARE(modals.unanswered(), 0);
        QCOMPARE(modals.unexpected(), 0);
        QVERIFY(shown.isNull()); // freed once closed
    }

    // One row for each label checked: its object name, its position within its parent, its text
    // and its two font flags.
    void aboutBoxContents_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QPoint>("position");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        QTest::newRow("title") << "Label1" << QPoint(6, 8) << utf8Text(verolune::kProgramTitle) << true << false;
        QTest::newRow("programmed by") << "Label2" << QPoint(16, 40) << "Programado por:" << true << false;
        QTest::newRow("author") << "Label3" << QPoint(32, 56) << "Equipe Verolune" << true << true;
        QTest::newRow("date heading") << "Label4" << QPoint(16, 104) << "Data:" << true << false;
        QTest::newRow("release date") << "Label5" << QPoint(32, 120) << utf8Text(verolune::kReleaseDate) << true
                                      << true;
        QTest::newRow("contact heading") << "Label6" << QPoint(16, 72) << "E-mail:" << true << false;
    }

    // The box is built but not shown, since position, text and font can be read from a hidden
    // widget. The label is looked up by object name, and a missing one ends the row before it is
    // dereferenced.
    void aboutBoxContents()
    {
        QFETCH(QString, name);
        QFETCH(QPoint, position);
        QFETCH(QString, text);
        QFETCH(bool, bold);
        QFETCH(bool, italic);
        SecondaryWindow about(verolune::design::kAboutWindow);
        auto* label = about.findChild<QLabel*>(name);
        QVERIFY(label);
        QCOMPARE(label->pos(), position);
        QCOMPARE(label->text(), text);
        QCOMPARE(label->font().bold(), bold);
        QCOMPARE(label->font().italic(), italic);
    }

    // Covers the frame, the picture and the two labels that need more than the table's columns.
    void aboutBoxWindow()
    {
        SecondaryWindow about(verolune::design::kAboutWindow);
        QCOMPARE(about.size(), QSize(300, 434));
        QVERIFY(about.windowFlags() & Qt::WindowCloseButtonHint);
        QVERIFY(!(about.windowFlags() & Qt::WindowMinimizeButtonHint));
        const auto label = [&about](const char* name) { return qobject_cast<QLabel*>(about.component(name)); };
        // The picture covers y 40 to 404, and the wrapped text below starts at 408 and ends at
        // 432, inside the window's height of 434.
        QCOMPARE(label("ImgSobreFundo")->geometry(), QRect(0, 40, 300, 364));
        QVERIFY(!label("ImgSobreFundo")->pixmap().isNull());
        QVERIFY(label("Label1")->font().underline());
        QCOMPARE(label("Label1")->font().pixelSize(), 17);
        QCOMPARE(label("Label1")->text(), QStringLiteral("Verolune 1.0"));
        QCOMPARE(label("Label8")->geometry(), QRect(8, 408, 289, 24));
        QVERIFY(label("Label8")->wordWrap());
        QCOMPARE(label("Label8")->text(),
            QStringLiteral("AD&D e D&D são marcas registradas de seu proprietário. Todos os direitos reservados."));
        QCOMPARE(about.palette().color(QPalette::Window), QColor(Qt::white));
    }

    // The ways a user tries to close a window without its own button; the model says which close it.
    void cancelClosesOnlyTheAboutBox_data()
    {
        QTest::addColumn<bool>("about");
        QTest::addColumn<QString>("way");
        QTest::addColumn<bool>("closes");
        // Two windows times three ways give six rows. Only the about box's Esc and close rows
        // expect the window to go; Enter closes neither window.
        for (const bool about : {false, true}) {
            const char* window = about ? "about box" : "notice";
            QTest::addRow("%s, Esc", window) << about << "Esc" << about;
            QTest::addRow("%s, Enter", window) << about << "Enter" << false;
            QTest::addRow("%s, close box", window) << about << "close" << about;
        }
    }

    // Waiting for exposure is enough here, because keyClick() delivers the key to the window it is
    // given, whether or not that window is active.
    void cancelClosesOnlyTheAboutBox()
    {
        QFETCH(bool, about);
        QFETCH(QString, way);
        QFETCH(bool, closes);
        const auto window = std::make_unique<SecondaryWindow>(
            about ? verolune::design::kAboutWindow : verolune::design::kNoticeWindow);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        if (way == QStringLiteral("close")) {
            window->close(); // as the close box and the window manager do
        } else {
            QTest::keyClick(window.get(), way == QStringLiteral("Esc") ? Qt::Key_Escape : Qt::Key_Enter);
        }
        QCOMPARE(window->isVisible(), !closes);
    }

    // Three refused attempts come first and the plaque last, all on one window, so the test also
    // shows that the refusals leave the plaque working.
    void noticeClosesOnlyOnItsPlaque()
    {
        SecondaryWindow notice(verolune::design::kNoticeWindow);
        QCOMPARE(notice.size(), QSize(358, 132));
        QVERIFY(notice.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(notice.component("SBOk")->geometry(), QRect(137, 77, 81, 23));
        QCOMPARE(notice.component("SBOk")->toolTip(), QStringLiteral("OK"));
        QCOMPARE(notice.component("Label1")->geometry(), QRect(40, 40, 198, 16));
        QCOMPARE(notice.component("Label1")->font().pixelSize(), 13);
        QVERIFY(notice.component("Label1")->font().bold());
        QCOMPARE(notice.component("Image1")->geometry(), QRect(0, 0, 358, 132));

        // The spy listens before the window is shown, so an attempt that finished the dialog would
        // be counted. The final count of 1 must come from the click on the plaque alone.
        QSignalSpy finished(&notice, &QDialog::finished);
        notice.show();
        QVERIFY(QTest::qWaitForWindowExposed(&notice));
        QTest::keyClick(&notice, Qt::Key_Escape);
        QTest::keyClick(&notice, Qt::Key_Enter);
        notice.close();
        // One check serves all three attempts, since nothing between them would show the window
        // again if one had hidden it.
        QVERIFY(notice.isVisible());
        QTest::mouseClick(notice.component("SBOk"), Qt::LeftButton);
        QVERIFY(!notice.isVisible());
        QCOMPARE(finished.count(), 1);
    }
};

#include "window_test_main.h"
VEROLUNE_WINDOW_TEST_MAIN(SecondaryWindowsTest)
#include "secondary_windows_test.moc"
