// The three windows as they paint when they open, against reference images: whatever changes in
// their designs or in the way the windows are built from them shows here, pixel by pixel.
// VEROLUNE_WRITE_REFERENCE=1 writes the images anew instead of comparing.
#include <QDir>
#include <QImage>
#include <QTest>
#include <functional>
#include <memory>

#include "UntPrincipal.h"
#include "about_window.h"
#include "notice_window.h"
#include "secondary_window.h"
#include "startup.h"

namespace {

// The directory is joined to the pattern when compiling, and the name fills %1: FrmAviso gives
// FrmAviso.png in that directory.
QString referencePath(const QString& name)
{
    return QStringLiteral(VEROLUNE_REFERENCE_DIR "/%1.png").arg(name);
}

// Where the differing pixels lie, for the failure message.
QString describeDifference(const QImage& actual, const QImage& reference)
{
    // Expects two images of the same size, since it walks the first one's pixels and reads the
    // second at the same places; the caller compares the sizes beforehand.
    qsizetype differing = 0;
    QRect area;
    for (int y = 0; y < actual.height(); ++y) {
        for (int x = 0; x < actual.width(); ++x) {
            if (actual.pixel(x, y) != reference.pixel(x, y)) {
                ++differing;
                // Grows the rectangle just enough to take in the pixel. Differences at (3,5) and
                // (10,7) give an area at 3,5 of 8 x 3.
                area |= QRect(x, y, 1, 1);
            }
        }
    }
    return QStringLiteral("%1 pixels differ, within (%2,%3) %4 x %5")
        .arg(differing)
        .arg(area.x())
        .arg(area.y())
        .arg(area.width())
        .arg(area.height());
}

} // namespace

class WindowPixelsTest final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Startup::prepare(*qApp); }

    void paintsAsTheReference_data()
    {
        QTest::addColumn<QString>("name");
        // The column holds functions that make the windows, so each window is built only when its
        // own row runs, and the test then owns it.
        QTest::addColumn<std::function<std::unique_ptr<QWidget>()>>("make");
        // The lambda names unique_ptr<QWidget> as its result so that the deduced function type is
        // exactly the column's type.
        QTest::newRow("main window") << QStringLiteral("FrmPrincipal")
                                     << std::function([] { return std::unique_ptr<QWidget>(new TFrmPrincipal); });
        QTest::newRow("notice") << QStringLiteral("FrmAviso") << std::function([] {
            return std::unique_ptr<QWidget>(new SecondaryWindow(verolune::design::kNoticeWindow));
        });
        QTest::newRow("about window") << QStringLiteral("FrmSobre") << std::function([] {
            return std::unique_ptr<QWidget>(new SecondaryWindow(verolune::design::kAboutWindow));
        });
    }

    void paintsAsTheReference()
    {
        QFETCH(QString, name);
        QFETCH(std::function<std::unique_ptr<QWidget>()>, make);
        const std::unique_ptr<QWidget> window = make();
        // grab() paints the widget without showing it. Both images are brought to the same pixel
        // format, so that only colours can differ.
        const QImage actual = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // An unset or non-numeric variable reads as 0, so the images are compared unless it is
        // exactly 1. A writing run is reported as skipped, not as passed.
        if (qEnvironmentVariableIntValue("VEROLUNE_WRITE_REFERENCE") == 1) {
            QVERIFY(actual.save(referencePath(name)));
            QSKIP("reference written");
        }
        const QImage reference = QImage(referencePath(name)).convertToFormat(QImage::Format_RGB32);
        // A missing or unreadable image loads as a null one, and the message then names the path
        // that was tried.
        QVERIFY2(!reference.isNull(), qPrintable(referencePath(name)));
        QCOMPARE(actual.size(), reference.size());
        if (actual != reference) {
            // Saved in the working directory, apart from the references, and before QFAIL, which
            // leaves the test at once.
            const QString saved = QDir::current().absoluteFilePath(name + QStringLiteral("-actual.png"));
            actual.save(saved);
            QFAIL(qPrintable(describeDifference(actual, reference) + QStringLiteral("; this run's image: ") + saved));
        }
    }
};

#include "window_test_main.h"
VEROLUNE_WINDOW_TEST_MAIN(WindowPixelsTest)
#include "window_pixels_test.moc"
