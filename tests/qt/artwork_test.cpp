// Each window's pictures are the drawings of the committed PNG files, pixel for pixel, in each
// language (the plaques' words are painted per language), and on a screen scaled by 2 they come
// from the "@2x" files: the build unpacks every PNG into the form the program draws from, and a
// missing or wrongly unpacked file would otherwise show only on the screens that use it. Runs once
// as it is and once with QT_SCALE_FACTOR=2.
#include <QApplication>
#include <QIcon>
#include <QLabel>
#include <QTest>
#include <memory>

#include "UntPrincipal.h"
#include "about_window.h"
#include "notice_window.h"
#include "pictures.h"
#include "secondary_window.h"
#include "startup.h"
#include "translation.h"

namespace {

double scaleFactor()
{
    return qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble() : 1.0;
}

// The PNG file the picture is drawn from at this scale.
QString pictureFile(const QString& name)
{
    const QString suffix = scaleFactor() > 1.0 ? QStringLiteral("@2x") : QString();
    return QStringLiteral(VEROLUNE_ART_DIR "/%1%2.png").arg(name, suffix);
}

// The size the design stores the picture at, which its drawing keeps at any scale.
QSize storedSize(const QString& name)
{
    for (const verolune::design::PictureDesign& picture : verolune::design::kPictures) {
        if (QLatin1String(picture.name.data(), static_cast<qsizetype>(picture.name.size())) == name) {
            return {picture.stored.width, picture.stored.height};
        }
    }
    return {};
}

// Both as premultiplied ARGB32, the form the pixmaps hold pictures with transparent pixels in.
void compareWithFile(const QPixmap& shown, const QString& file)
{
    QImage expected(file);
    QVERIFY2(!expected.isNull(), qPrintable(file));
    QVERIFY2(!shown.isNull(), qPrintable(file));
    QCOMPARE(shown.size(), expected.size());
    QCOMPARE(shown.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
        expected.convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

} // namespace

class ArtworkTest final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Startup::prepare(*qApp);
        QCOMPARE(qApp->devicePixelRatio(), scaleFactor());
    }

    void cleanup() { verolune::design::setLanguage(verolune::design::Language::Portuguese); }

    // The picture a window draws in a language, and the file it comes from: the plaques' words are
    // painted in each language, the other pictures serve both.
    void pictures_data()
    {
        QTest::addColumn<bool>("english");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("file");
        const auto row
            = [](const char* name, bool english, const char* window, const char* label, const char* picture,
                  const char* file) { QTest::newRow(name) << english << window << label << picture << file; };
        row("main window's background", false, "main", "Image", "principal", "principal");
        row("Convert plaque", false, "main", "ImgConverter", "botao_converter", "botao_converter");
        row("Clear plaque", false, "main", "ImgLimpar", "botao_limpar", "botao_limpar");
        row("About plaque", false, "main", "ImgSobre", "botao_sobre", "botao_sobre");
        row("notice's background", false, "notice", "Image1", "aviso", "aviso");
        row("about window's dragon", false, "about", "ImgSobreFundo", "sobre", "sobre");
        row("main window's background in English", true, "main", "Image", "principal", "principal");
        row("Convert plaque in English", true, "main", "ImgConverter", "botao_converter", "botao_converter-en");
        row("Clear plaque in English", true, "main", "ImgLimpar", "botao_limpar", "botao_limpar-en");
        row("About plaque in English", true, "main", "ImgSobre", "botao_sobre", "botao_sobre-en");
        row("notice's background in English", true, "notice", "Image1", "aviso", "aviso");
    }

    void pictures()
    {
        QFETCH(bool, english);
        QFETCH(QString, window);
        QFETCH(QString, label);
        QFETCH(QString, picture);
        QFETCH(QString, file);
        verolune::design::setLanguage(
            english ? verolune::design::Language::English : verolune::design::Language::Portuguese);
        std::unique_ptr<QWidget> shown;
        if (window == QLatin1String("main")) {
            shown = std::make_unique<TFrmPrincipal>();
        } else if (window == QLatin1String("notice")) {
            shown = std::make_unique<SecondaryWindow>(verolune::design::kNoticeWindow);
        } else {
            shown = std::make_unique<SecondaryWindow>(verolune::design::kAboutWindow);
        }
        const auto* image = shown->findChild<QLabel*>(label);
        QVERIFY(image);
        const QPixmap pixmap = image->pixmap();
        QCOMPARE(pixmap.devicePixelRatio(), scaleFactor());
        QVERIFY2(!storedSize(picture).isEmpty(), qPrintable(picture));
        QCOMPARE(pixmap.deviceIndependentSize().toSize(), storedSize(picture));
        compareWithFile(pixmap, pictureFile(file));
    }

    void windowIcon()
    {
        const QList<QSize> sizes = QApplication::windowIcon().availableSizes();
        QCOMPARE(sizes, QList<QSize>{QSize(32, 32)});
        compareWithFile(QApplication::windowIcon().pixmap(QSize(32, 32), 1.0), QStringLiteral(VEROLUNE_ICON_FILE));
    }
};

#include "window_test_main.h"
VEROLUNE_WINDOW_TEST_MAIN(ArtworkTest)
#include "artwork_test.moc"
