// The secondary windows as a window manager sees them: owned by (transient for) the main window,
// modal, placed where the program puts them once they have their final size; the help window
// beside the main window; the program named as its desktop entry names it.
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include "UntPrincipal.h"
#include "about_window.h"
#include "help_system.h"
#include "help_window.h"
#include "main_window_driver.h"
#include "modal_watcher.h"
#include "notice_window.h"
#include "secondary_window.h"
#include "startup.h"

using verolune::Component;

using namespace MainWindowDriver;

namespace {

// Owned by the main window both as a widget and as the platform's window, and modal.
void verifyOwnedAndModal(QWidget* box, TFrmPrincipal& window)
{
    // A failed check in this helper returns only from the helper; the test is marked as failed,
    // but the handler that called it goes on and can still close the box.
    QCOMPARE(box->parentWidget(), &window);
    // A widget has no window handle until its native window exists, so this comes before the line
    // that uses it.
    QVERIFY(box->windowHandle());
    QCOMPARE(box->windowHandle()->transientParent(), window.windowHandle());
    QVERIFY(box->isModal());
    QVERIFY(box->windowFlags().testFlag(Qt::Dialog));
}

// Measures the frame, title bar included, against the whole screen and not just the part left free
// by panels. One pixel of play is needed because centres are whole numbers: on a screen 1920 wide
// the centre is 959, and a box 301 wide has its centre at 959 when placed at 809 and at 960 when
// placed at 810, both equally good.
void verifyCentredOnTheScreen(QWidget* box)
{
    const QPoint offCentre = box->frameGeometry().center() - box->screen()->geometry().center();
    QVERIFY2(std::abs(offCentre.x()) <= 1 && std::abs(offCentre.y()) <= 1,
        qPrintable(QStringLiteral("%1x%2 box at %3,%4 is off the centre by %5,%6")
                       .arg(box->width())
                       .arg(box->height())
                       .arg(box->x())
                       .arg(box->y())
                       .arg(offCentre.x())
                       .arg(offCentre.y())));
}

// What the desktop entry says for a key, or an empty text.
QString desktopEntryValue(const QString& key)
{
    QFile entry(QStringLiteral(VEROLUNE_DESKTOP_ENTRY));
    // A file that cannot be opened gives the same empty text as a missing key.
    if (!entry.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return {};
    }
    // The equals sign belongs to the prefix, so a longer key that begins with the same letters
    // does not match. The first matching line wins, whichever group of the entry it is in.
    const QString prefix = key + QLatin1Char('=');
    for (const QString& line : QString::fromUtf8(entry.readAll()).split(QLatin1Char('\n'))) {
        if (line.startsWith(prefix)) {
            return line.mid(prefix.size());
        }
    }
    return {};
}

} // namespace

// Each test row gets its own main window and watcher from init(). Tests announce the box they
// expect, then click; cleanup() checks that it came and that no other did.
class WindowOwnershipTest final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Startup::prepare(*qApp); }

    void init()
    {
        window_ = showMainWindow();
        QVERIFY(window_);
        modals_ = std::make_unique<ModalWatcher>();
    }

    void cleanup()
    {
        // A handler that never ran cannot fail by itself, so a box that never opened is caught
        // here, for all tests at once.
        QCOMPARE(modals_->unanswered(), 0);
        QCOMPARE(modals_->unexpected(), 0);
        modals_.reset();
        window_.reset();
    }

    void noticeIsOwnedAndKeepsItsPlace()
    {
        // Nothing is chosen or typed in the new window, and converting it like that is what raises
        // the notice.
        modals_->expect([this](QWidget* modal) {
            auto* notice = ModalBoxes::secondaryWindow(modal, verolune::design::kNoticeWindow);
            QVERIFY(notice);
            verifyOwnedAndModal(notice, *window_);
            const verolune::design::Point offset = verolune::design::kNoticeWindow.offset;
            // The design's offset counts from the screen's top left corner, so that corner is
            // taken off first; on a second screen beginning at x 1920 the plain position would be
            // 1920 too large.
            QCOMPARE(notice->pos() - notice->screen()->geometry().topLeft(), QPoint(offset.left, offset.top));
            QTest::mouseClick(notice->component("SBOk"), Qt::LeftButton);
        });
        clickConvert(*window_);
    }

    void messageBoxesAreOwnedAndCentredWithTheirFinalSize_data()
    {
        QTest::addColumn<QString>("xp");
        QTest::addColumn<QMessageBox::Icon>("icon");
        // Both rows go through the same Convert click: 3000000 is a valid value that brings the
        // information box, while 12a is not a number and brings the error report.
        QTest::newRow("level-20 box") << "3000000" << QMessageBox::Information;
        QTest::newRow("error report") << "12a" << QMessageBox::Critical;
    }

    void messageBoxesAreOwnedAndCentredWithTheirFinalSize()
    {
        QFETCH(QString, xp);
        QFETCH(QMessageBox::Icon, icon);
        chooseClass(window_->list(Component::CB2Cla1), QStringLiteral("Guerreiro"));
        pasteInto(window_->field(Component::Edt2Xp1), xp);
        modals_->expect([this, icon](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box);
            QCOMPARE(box->icon(), icon);
            verifyOwnedAndModal(box, *window_);
            // Checked while the box is open and has its final size. A box centred while 200 wide
            // that then grew to 400 would be 100 pixels off.
            verifyCentredOnTheScreen(box);
            box->button(QMessageBox::Ok)->click();
        });
        clickConvert(*window_);
    }

    void aboutBoxIsOwnedFixedAndCentred()
    {
        modals_->expect([this](QWidget* modal) {
            auto* about = ModalBoxes::secondaryWindow(modal, verolune::design::kAboutWindow);
            QVERIFY(about);
            verifyOwnedAndModal(about, *window_);
            verifyCentredOnTheScreen(about);
            const Qt::WindowFlags flags = about->windowFlags();
            QVERIFY(flags.testFlag(Qt::WindowTitleHint));
            QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
            QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
            QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
            QVERIFY(!flags.testFlag(Qt::WindowContextHelpButtonHint));
            // Equal minimum and maximum sizes are what keep the user from resizing the window.
            QCOMPARE(about->minimumSize(), QSize(300, 434));
            QCOMPARE(about->maximumSize(), QSize(300, 434));
            about->close();
        });
        QTest::mouseClick(window_->component(Component::BtnSobre), Qt::LeftButton);
    }

    // Each row gives the usable screen, the main window and the place expected for a help window
    // that would like 980 x 660.
    void helpWindowPlacement_data()
    {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QRect>("owner");
        QTest::addColumn<QRect>("expected");
        const QRect wide(0, 0, 1920, 1080);
        // The owner ends at 757 + 405 = 1162, leaving 758 on the right against 757 on the left, so
        // the right side wins and the width shrinks to 758. The top centres the window on the
        // owner: 340 + (399 - 660) / 2 is 209.5, cut to 209.
        QTest::newRow("room on the right, narrowed to it")
            << wide << QRect(757, 340, 405, 399) << QRect(1162, 209, 758, 660);
        // Only 115 pixels are left on the right, but 1400 on the left, so the full 980 fits and
        // begins at 1400 - 980 = 420.
        QTest::newRow("room only on the left") << wide << QRect(1400, 340, 405, 399) << QRect(420, 209, 980, 660);
        // With 437 on the left and 438 on the right, neither side has room. The window ends at the
        // right edge, 640 + 640 = 1280, and covers 842 - 640 = 202 pixels of the owner.
        QTest::newRow("no room: against the roomier side's edge")
            << QRect(0, 0, 1280, 1024) << QRect(437, 312, 405, 399) << QRect(640, 181, 640, 660);
        // A quarter of the owner is 405 / 4 = 101 pixels, so the window begins at 197 + 101 = 298
        // and takes the 502 that remain. Its height is cut from 660 to the screen's 600.
        QTest::newRow("small screen: fitted, a quarter of the owner in sight")
            << QRect(0, 0, 800, 600) << QRect(197, 100, 405, 399) << QRect(298, 0, 502, 600);
        // Centring on the owner would put the top above the screen, at about -131, so it is moved
        // down to 30, where the usable area begins.
        QTest::newRow("kept below a top panel")
            << QRect(0, 30, 1920, 1050) << QRect(757, 0, 405, 399) << QRect(1162, 30, 758, 660);
    }

    void helpWindowPlacement()
    {
        QFETCH(QRect, screen);
        QFETCH(QRect, owner);
        QFETCH(QRect, expected);
        const QRect place = HelpWindow::besideOwner(owner, QSize(980, 660), screen);
        // These rules hold for every row, whatever exact place it expects. The small screen just
        // meets the last one: the overlap is 602 - 298 = 304, and 405 - 101 is also 304.
        QVERIFY(screen.contains(place));
        QVERIFY2(!place.contains(owner), "the help window hides the whole main window");
        if (place.intersects(owner)) {
            QVERIFY(place.intersected(owner).width() <= owner.width() - owner.width() / 4);
        }
        QCOMPARE(place, expected);
    }

    void helpWindowOpensBesideTheMainWindow()
    {
        QTest::mouseClick(window_->component(Component::SBAjuda), Qt::LeftButton);
        HelpWindow* help = HelpSystem::instance().window();
        QVERIFY(help);
        // The frame's place and size can be relied on only once the window is really on the
        // screen. Unlike the modal boxes, this window stays open after the click returns, so the
        // test checks it directly and closes it itself.
        QVERIFY(QTest::qWaitForWindowExposed(help));
        const QRect available = help->screen()->availableGeometry();
        QVERIFY(available.contains(help->frameGeometry()));
        QVERIFY(!help->frameGeometry().contains(window_->frameGeometry()));
        help->close();
    }

    void desktopEntryNamesTheWindows()
    {
        // Qt's desktop file name goes without the suffix, so it is added before comparing with the
        // last part of the entry's path.
        QCOMPARE(QGuiApplication::desktopFileName() + QStringLiteral(".desktop"),
            QStringLiteral(VEROLUNE_DESKTOP_ENTRY).section(QLatin1Char('/'), -1));
        // On X11 the class of every window is the application's name.
        QCOMPARE(desktopEntryValue(QStringLiteral("StartupWMClass")), QCoreApplication::applicationName());
    }

private:
    // Replaced for every test row; the handlers reach it through this, so it has to outlive the
    // click that opens their box.
    std::unique_ptr<TFrmPrincipal> window_;
    std::unique_ptr<ModalWatcher> modals_;
};

#include "window_test_main.h"
VEROLUNE_WINDOW_TEST_MAIN(WindowOwnershipTest)
#include "window_ownership_test.moc"
