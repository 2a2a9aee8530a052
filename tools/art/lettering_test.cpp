// How a plaque's text is laid out: the largest size that keeps the letters on the plaque's face at
// 1x and 2x (and no larger than its row of plaques takes), the most even break between words, and
// nothing where no size fits, which stops the artwork program.
#include <QFontDatabase>
#include <QTest>
#include <optional>

#include "paintings.h"

using art::Lettering;
using art::Plaque;

Q_DECLARE_METATYPE(Plaque)
Q_DECLARE_METATYPE(std::optional<Lettering>)

namespace {

// A plaque like the main window's buttons (the whole picture, two lines at 11 pixels) or like the
// notice's "OK", with another text.
Plaque button(std::string_view text, int lines = 2)
{
    return {"botao_converter", {}, text, lines, 11, 1, {}};
}

Plaque notice(std::string_view text)
{
    Plaque plaque = art::plaqueOf("aviso");
    plaque.text = text;
    return plaque;
}

// "line|line at N pixels", or "no fit".
QString described(const std::optional<Lettering>& lettering)
{
    if (!lettering)
        return QStringLiteral("no fit");
    return lettering->lines.join(QLatin1Char('|')) + QStringLiteral(" at %1 pixels").arg(lettering->pixelSize);
}

} // namespace

class LetteringTest final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(QFontDatabase::families().contains(QStringLiteral("Liberation Serif")),
            "the Liberation fonts are not installed");
    }

    void fitsThePlaque_data()
    {
        QTest::addColumn<Plaque>("plaque");
        QTest::addColumn<int>("cap"); // the size a row of plaques allows; 0: the plaque's own
        QTest::addColumn<std::optional<Lettering>>("want");
        auto fit = [](QStringList lines, int pixelSize) {
            return std::optional(Lettering{std::move(lines), pixelSize});
        };
        const std::optional<Lettering> noFit;

        QTest::newRow("two words, a line each, at the plaque's size")
            << button("Converter Personagem") << 0 << fit({"Converter", "Personagem"}, 11);
        QTest::newRow("three words: the most even break")
            << button("About the Program") << 0 << fit({"About the", "Program"}, 11);
        QTest::newRow("four words: the most even of three breaks")
            << button("Limpar Todos os Campos") << 0 << fit({"Limpar Todos", "os Campos"}, 11);
        QTest::newRow("a line too wide at the plaque's size is set smaller")
            << button("Converter Personagem Agora") << 0 << fit({"Converter", "Personagem Agora"}, 9);
        QTest::newRow("three lines are too tall for a button: two")
            << button("Um Dois Tres", 3) << 0 << fit({"Um Dois", "Tres"}, 11);
        QTest::newRow("one word on the notice's plaque") << notice("OK") << 0 << fit({"OK"}, 14);
        QTest::newRow("a longer word on the notice's plaque is set smaller")
            << notice("Entendido") << 0 << fit({"Entendido"}, 11);
        QTest::newRow("the notice's plaque takes one line") << notice("Estou de acordo") << 0 << noFit;
        QTest::newRow("a word too wide at the smallest size") << button("Inconstitucionalissimamente") << 0 << noFit;
        QTest::newRow("a row's smaller size caps the plaque's")
            << button("Converter Personagem") << 10 << fit({"Converter", "Personagem"}, 10);
        QTest::newRow("a row's larger size leaves the plaque's")
            << button("Converter Personagem") << 14 << fit({"Converter", "Personagem"}, 11);
        QTest::newRow("no words") << button(" ") << 0 << noFit;
    }

    void fitsThePlaque()
    {
        QFETCH(Plaque, plaque);
        QFETCH(int, cap);
        QFETCH(std::optional<Lettering>, want);
        QCOMPARE(described(art::fitLettering(plaque, QString::fromUtf8(plaque.text), cap)), described(want));
    }
};

QTEST_MAIN(LetteringTest)
#include "lettering_test.moc"
