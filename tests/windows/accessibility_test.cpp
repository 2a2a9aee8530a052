// What a screen reader hears of the windows: every button and field named in Portuguese through
// the toolkit's accessibility interface, whatever is (or is not) painted on it.
#include <QAccessible>
#include <QTest>

#include "UntAviso.h"
#include "UntPrincipal.h"
#include "flat_button.h"
#include "startup.h"

namespace {

// Builds the real windows and compares what Qt's accessibility interface reports for their widgets
// with expected roles, names and descriptions. The data function fills a table and Qt Test runs
// the main window test once per row, finding the widget by object name in a new window that is
// never shown. The notice window has its own test, without a table. Both read their texts through
// one helper, after the startup step has run on the application object.
QString spoken(QWidget* widget, QAccessible::Text text)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    // A missing interface gets its own wording, so a failed comparison shows it apart from an
    // interface that answers with an empty text.
    return accessible ? accessible->text(text) : QStringLiteral("(no accessible interface)");
}

} // namespace

class AccessibilityTest final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Startup::prepare(*qApp); }

    // Qt Test pairs this with the test of the same name by the _data suffix. The column names and
    // types must match the QFETCH lines there, and each row must fill the four columns in this
    // order.
    void mainWindowComponents_data()
    {
        QTest::addColumn<QString>("component");
        QTest::addColumn<QAccessible::Role>("role");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        const auto button = QAccessible::Button;
        const auto field = QAccessible::EditableText;
        QTest::newRow("close knob") << "SBFechar" << button << "Fechar"
                                    << "Fechar o Verolune";
        QTest::newRow("help knob") << "SBAjuda" << button << "Ajuda"
                                   << "Abrir a ajuda do Verolune";
        QTest::newRow("convert plaque") << "BtnConverter" << button << "Converter"
                                        << "Converter o personagem";
        QTest::newRow("clear plaque") << "BtnLimpar" << button << "Limpar"
                                      << "Limpar todos os campos";
        QTest::newRow("about plaque") << "BtnSobre" << button << "Sobre"
                                      << "Sobre o programa";
        const QString xpHint = QStringLiteral("Digite aqui o XP obtido pelo personagem na classe à esquerda");
        const QString bonusHint = QStringLiteral("Digite aqui o bônus em % que seu personagem tem em cima de seu XP");
        QTest::newRow("first XP") << "Edt2Xp1" << field << "Experiência (principal)" << xpHint;
        QTest::newRow("second XP") << "Edt2Xp2" << field << "Experiência (secundária)" << xpHint;
        QTest::newRow("third XP") << "Edt2Xp3" << field << "Experiência (terciária)" << xpHint;
        QTest::newRow("first bonus") << "Edt2Bo1" << field << "Bônus em % (principal)" << bonusHint;
        QTest::newRow("second bonus") << "Edt2Bo2" << field << "Bônus em % (secundária)" << bonusHint;
        QTest::newRow("third bonus") << "Edt2Bo3" << field << "Bônus em % (terciária)" << bonusHint;
        const QString classHint = QStringLiteral("Selecione a classe do personagem");
        QTest::newRow("first class") << "CB2Cla1" << QAccessible::ComboBox << "Classe (principal)" << classHint;
        QTest::newRow("third class") << "CB2Cla3" << QAccessible::ComboBox << "Classe (terciária)" << classHint;
        // The result fields are expected to have no description. The column still needs a value,
        // and QString() compares equal to any empty string.
        QTest::newRow("level result") << "Edt3Niv" << field << "Nível" << QString();
        QTest::newRow("XP result") << "Edt3Xp" << field << "Experiência" << QString();
    }

    void mainWindowComponents()
    {
        QFETCH(QString, component);
        QFETCH(QAccessible::Role, role);
        QFETCH(QString, name);
        QFETCH(QString, description);
        TFrmPrincipal window;
        auto* widget = window.findChild<QWidget*>(component);
        // QVERIFY leaves the test at once on failure, so the lines below never work on a null
        // widget. A renamed component fails here rather than in the text comparisons.
        QVERIFY(widget);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        QVERIFY(accessible);
        QCOMPARE(accessible->role(), role);
        QCOMPARE(spoken(widget, QAccessible::Name), name);
        QCOMPARE(spoken(widget, QAccessible::Description), description);
    }

    void noticeOkPlaque()
    {
        TFrmAviso notice;
        QCOMPARE(spoken(notice.component("SBOk"), QAccessible::Name), QStringLiteral("OK"));
        QCOMPARE(spoken(notice.component("SBOk"), QAccessible::Description), QStringLiteral("Fechar o aviso"));
    }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
