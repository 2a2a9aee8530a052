// What a screen reader hears of the windows: every button and field named in Portuguese through
// the toolkit's accessibility interface, whatever is (or is not) painted on it, and no picture.
// screen_reader_test.py reads the same through AT-SPI in a running program.
#include <QAccessible>
#include <QTest>
#include <memory>

#include "UntPrincipal.h"
#include "about_window.h"
#include "flat_button.h"
#include "main_window.h"
#include "notice_window.h"
#include "secondary_window.h"
#include "startup.h"

namespace {

// Asks Qt for the widget's interface as a screen reader would. Without one it returns a text that
// matches no expected name, so the comparison fails with a readable reason instead of reading
// through a null pointer.
QString spoken(QWidget* widget, QAccessible::Text text)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->text(text) : QStringLiteral("(no accessible interface)");
}

// Every interface below parent, as a reader walks the tree.
void collect(QAccessibleInterface* parent, QList<QAccessibleInterface*>& tree)
{
    // Goes depth first and adds each child before its own children. The parent itself is left out,
    // so the root window is not in the list.
    for (int index = 0; index < parent->childCount(); ++index) {
        QAccessibleInterface* child = parent->child(index);
        // By default a failed QVERIFY returns from this call alone. The test is marked as failed,
        // but the caller goes on with what has been collected so far.
        QVERIFY(child);
        tree.append(child);
        collect(child, tree);
    }
}

} // namespace

// Qt Test runs the private slots: initTestCase() once before the others, and each slot ending in
// _data to supply rows to the slot of the same name. The tests share no window, as each run builds
// its own.
class AccessibilityTest final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Startup::prepare(*qApp); }

    void mainWindowComponents_data()
    {
        // The column names and types have to match the QFETCH lines of mainWindowComponents(),
        // which look them up by name at run time.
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
        // The three XP fields share this description, so the words in brackets in their names are
        // what tells them apart by ear.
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
        // The result fields expect no description. A null QString compares equal to an empty one,
        // so either passes.
        QTest::newRow("level result") << "Edt3Niv" << field << "Nível" << QString();
        QTest::newRow("XP result") << "Edt3Xp" << field << "Experiência" << QString();
        // Qt names what stands in a group box by the box's title: the inner group was "AD&D 2ª Edição".
        QTest::newRow("type group") << "RG2Tipo" << QAccessible::Grouping << "Tipo de personagem (Classe)"
                                    << "Selecione aqui o tipo de classe de seu personagem";
        QTest::newRow("type item") << "RG2TipoDupla" << QAccessible::RadioButton << "Dupla" << QString();
    }

    void mainWindowComponents()
    {
        QFETCH(QString, component);
        QFETCH(QAccessible::Role, role);
        QFETCH(QString, name);
        QFETCH(QString, description);
        // A new window for each row, so nothing carries over from one component to the next.
        TFrmPrincipal window;
        // Looks the widget up by object name at any depth. A renamed component gives null and
        // stops at the check below.
        auto* widget = window.findChild<QWidget*>(component);
        QVERIFY(widget);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        QVERIFY(accessible);
        QCOMPARE(accessible->role(), role);
        QCOMPARE(spoken(widget, QAccessible::Name), name);
        QCOMPARE(spoken(widget, QAccessible::Description), description);
    }

    // The window names choose a branch in the test, and its last branch takes any name it does not
    // test for. A new window therefore needs a branch of its own as well as a row.
    void picturesStayOutOfTheTree_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QAccessible::Role>("role");
        QTest::newRow("main window") << "FrmPrincipal" << QAccessible::Window;
        QTest::newRow("notice") << "FrmAviso" << QAccessible::Dialog;
        QTest::newRow("about box") << "FrmSobre" << QAccessible::Dialog;
    }

    // The components the design hides are not among the window's children, whose places stay
    // consistent both ways (AT-SPI asks a child for its index); nothing in the tree is a picture.
    void picturesStayOutOfTheTree()
    {
        QFETCH(QString, window);
        QFETCH(QAccessible::Role, role);
        // Held as a plain QWidget so that one pointer serves both window types; the virtual
        // destructor of QWidget makes deleting through it correct.
        std::unique_ptr<QWidget> shown;
        // The design table the window was built from, read again below to learn which components
        // should be hidden. It has to match the window chosen in the same branch.
        const verolune::design::WindowDesign* design = nullptr;
        if (window == QLatin1String("FrmPrincipal")) {
            shown = std::make_unique<TFrmPrincipal>();
            design = &verolune::design::kMainWindow;
        } else if (window == QLatin1String("FrmAviso")) {
            shown = std::make_unique<SecondaryWindow>(verolune::design::kNoticeWindow);
            design = &verolune::design::kNoticeWindow;
        } else {
            shown = std::make_unique<SecondaryWindow>(verolune::design::kAboutWindow);
            design = &verolune::design::kAboutWindow;
        }
        QAccessibleInterface* root = QAccessible::queryAccessibleInterface(shown.get());
        QCOMPARE(root->role(), role);
        // Goes from index to child and back to index. Counting a hidden component in one direction
        // but not in the other would shift the numbers after it.
        for (int index = 0; index < root->childCount(); ++index) {
            QCOMPARE(root->indexOfChild(root->child(index)), index);
        }
        QList<QAccessibleInterface*> tree;
        collect(root, tree);
        int hidden = 0;
        for (const verolune::design::ComponentDesign& component : design->components) {
            if (!component.accessible.hidden) {
                continue;
            }
            ++hidden;
            // The search covers the whole window, so a hidden component is found even when it sits
            // inside another one.
            auto* widget = shown->findChild<QWidget*>(
                QString::fromUtf8(component.name.data(), static_cast<qsizetype>(component.name.size())));
            QVERIFY(widget); // still there to paint
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
            // Compares pointers, which is enough to recognise a widget because Qt keeps one
            // interface for each object.
            QVERIFY2(!tree.contains(accessible), component.name.data());
            // Qt answers -1 for an interface that is not among the children.
            QCOMPARE(root->indexOfChild(accessible), -1);
            // Met through an event all the same, it has nothing to say.
            QCOMPARE(accessible->role(), QAccessible::NoRole);
            QVERIFY(accessible->state().invisible);
            QVERIFY(accessible->text(QAccessible::Name).isEmpty());
        }
        // Without this, a design that hides nothing would pass with the loop above having checked
        // nothing.
        QVERIFY(hidden > 0);
        for (QAccessibleInterface* accessible : std::as_const(tree)) {
            // Catches a picture that the design does not mark as hidden, which the loop above
            // would pass over. On failure its name is printed.
            QVERIFY2(accessible->role() != QAccessible::Graphic, qPrintable(accessible->text(QAccessible::Name)));
        }
    }

    void noticeOkPlaque()
    {
        // Built straight from the design, with no conversion behind it, since the names are
        // expected to be there from the start.
        SecondaryWindow notice(verolune::design::kNoticeWindow);
        // Its caption is the designer's default name, never shown: a reader hears a word instead.
        QCOMPARE(spoken(&notice, QAccessible::Name), QStringLiteral("Aviso"));
        QCOMPARE(spoken(notice.component("SBOk"), QAccessible::Name), QStringLiteral("OK"));
        QCOMPARE(spoken(notice.component("SBOk"), QAccessible::Description), QStringLiteral("Fechar o aviso"));
    }
};

#include "window_test_main.h"
// The .moc file is included below because a Q_OBJECT class defined in a .cpp file needs its
// generated code in the same file, after the class.
VEROLUNE_WINDOW_TEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
