// Every component of the main window: kind, place, size, texts, hint, enabled state; and the
// keyboard's path through them.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <optional>

#include "UntPrincipal.h"
#include "class_list.h"
#include "etched_frame_style.h"
#include "flat_button.h"
#include "main_window_driver.h"
#include "startup.h"

using verolune::Component;

namespace {

const char* kClassHint = "Selecione a classe do personagem";
const char* kXpHint = "Digite aqui o XP obtido pelo personagem na classe à esquerda";
const char* kBonusHint = "Digite aqui o bônus em % que seu personagem tem em cima de seu XP";

QString textOf(const QWidget* widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        return label->text();
    }
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) {
        return edit->text();
    }
    if (const auto* group = qobject_cast<const QGroupBox*>(widget)) {
        return group->title();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        return button->text();
    }
    if (const auto* list = qobject_cast<const QComboBox*>(widget)) {
        return list->currentText();
    }
    return {};
}

QStringList namesAlongTab(TFrmPrincipal& window, int presses)
{
    QStringList names;
    for (int press = 0; press < presses; ++press) {
        names << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    Q_UNUSED(window);
    return names;
}

} // namespace

class MainWindowLayoutTest final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Startup::prepare(*qApp); }

    void window()
    {
        TFrmPrincipal window;
        QCOMPARE(window.objectName(), QStringLiteral("FrmPrincipal"));
        QCOMPARE(window.windowTitle(), QStringLiteral("Verolune"));
        QCOMPARE(window.size(), QSize(405, 399));
        QCOMPARE(window.minimumSize(), window.maximumSize());
        QVERIFY(window.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(window.font().pixelSize(), 11);
    }

    void components_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<bool>("enabled");

        const auto row = [](const char* name, const char* kind, const char* parent, QRect geometry, const char* text,
                             const char* hint, bool enabled) {
            QTest::newRow(name) << QString::fromUtf8(name) << QString::fromUtf8(kind) << QString::fromUtf8(parent)
                                << geometry << QString::fromUtf8(text) << QString::fromUtf8(hint) << enabled;
        };
        row("Image", "QLabel", "FrmPrincipal", {0, 0, 405, 399}, "", "", true);
        row("ImgConverter", "QLabel", "FrmPrincipal", {264, 280, 105, 25}, "", "", true);
        row("SBFechar", "FlatButton", "FrmPrincipal", {374, 10, 17, 17}, "X", "Fechar o Verolune", true);
        row("SBAjuda", "FlatButton", "FrmPrincipal", {374, 371, 17, 17}, "?", "Ajuda", true);
        row("BtnConverter", "FlatButton", "FrmPrincipal", {263, 279, 107, 27}, "", "Converter o personagem", true);
        row("ImgLimpar", "QLabel", "FrmPrincipal", {264, 309, 105, 25}, "", "", true);
        row("BtnLimpar", "FlatButton", "FrmPrincipal", {263, 308, 107, 27}, "", "Limpar todos os campos", true);
        row("ImgSobre", "QLabel", "FrmPrincipal", {264, 338, 105, 25}, "", "", true);
        row("BtnSobre", "FlatButton", "FrmPrincipal", {263, 337, 107, 27}, "", "Sobre o programa", true);
        row("GB2Edicao", "QGroupBox", "FrmPrincipal", {32, 40, 337, 225}, "AD&&D 2ª Edição", "", true);
        row("GB3Edicao", "QGroupBox", "FrmPrincipal", {32, 280, 217, 81}, "D&&D 3ª Edição", "", true);
        row("RG2Tipo", "QGroupBox", "GB2Edicao", {16, 16, 305, 41}, "Tipo de personagem (Classe)",
            "Selecione aqui o tipo de classe de seu personagem", true);
        row("Label7", "QLabel", "GB2Edicao", {16, 72, 76, 13}, "Classe principal:", "", true);
        row("Label1", "QLabel", "GB2Edicao", {136, 72, 106, 13}, "Experiência (principal):", "", true);
        row("Label12", "QLabel", "GB2Edicao", {272, 72, 50, 13}, "Bônus (%):", "", true);
        row("CB2Cla1", "ClassList", "GB2Edicao", {16, 88, 105, 21}, "", kClassHint, true);
        row("Edt2Xp1", "NumberField", "GB2Edicao", {136, 88, 121, 21}, "", kXpHint, true);
        row("Edt2Bo1", "NumberField", "GB2Edicao", {272, 88, 49, 21}, "0", kBonusHint, true);
        row("Lbl2Cla2", "QLabel", "GB2Edicao", {16, 120, 89, 13}, "Classe secundária:", "", false);
        row("Lbl2Xp2", "QLabel", "GB2Edicao", {136, 120, 119, 13}, "Experiência (secundária):", "", false);
        row("Lbl2Bo2", "QLabel", "GB2Edicao", {272, 120, 50, 13}, "Bônus (%):", "", false);
        row("CB2Cla2", "ClassList", "GB2Edicao", {16, 136, 105, 21}, "", kClassHint, false);
        row("Edt2Xp2", "NumberField", "GB2Edicao", {136, 136, 121, 21}, "", kXpHint, false);
        row("Edt2Bo2", "NumberField", "GB2Edicao", {272, 136, 49, 21}, "0", kBonusHint, false);
        row("Lbl2Cla3", "QLabel", "GB2Edicao", {16, 168, 74, 13}, "Classe terciária:", "", false);
        row("Lbl2Xp3", "QLabel", "GB2Edicao", {136, 168, 104, 13}, "Experiência (terciária):", "", false);
        row("Lbl2Bo3", "QLabel", "GB2Edicao", {272, 168, 50, 13}, "Bônus (%):", "", false);
        row("CB2Cla3", "ClassList", "GB2Edicao", {16, 184, 105, 21}, "", kClassHint, false);
        row("Edt2Xp3", "NumberField", "GB2Edicao", {136, 184, 121, 21}, "", kXpHint, false);
        row("Edt2Bo3", "NumberField", "GB2Edicao", {272, 184, 49, 21}, "0", kBonusHint, false);
        row("Label4", "QLabel", "GB3Edicao", {16, 24, 29, 13}, "Nível:", "", true);
        row("Label5", "QLabel", "GB3Edicao", {80, 24, 58, 13}, "Experiência:", "", true);
        row("Edt3Niv", "NumberField", "GB3Edicao", {16, 40, 49, 21}, "", "", true);
        row("Edt3Xp", "NumberField", "GB3Edicao", {80, 40, 121, 21}, "", "", true);
    }

    void components()
    {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(QString, parent);
        QFETCH(QRect, geometry);
        QFETCH(QString, text);
        QFETCH(QString, hint);
        QFETCH(bool, enabled);

        TFrmPrincipal window;
        auto* component = window.findChild<QWidget*>(name);
        QVERIFY(component);
        QCOMPARE(QString::fromLatin1(component->metaObject()->className()), kind);
        QCOMPARE(component->parentWidget()->objectName(), parent);
        if (kind == QLatin1String("QLabel") && !text.isEmpty()) {
            // Labels size themselves to their text: the stand-in face may need a few more pixels.
            QCOMPARE(component->pos(), geometry.topLeft());
            QCOMPARE(component->height(), geometry.height());
            QVERIFY(component->width() >= geometry.width());
            QVERIFY(component->width() <= geometry.width() + 16);
        } else {
            QCOMPARE(component->geometry(), geometry);
        }
        QCOMPARE(textOf(component), text);
        QCOMPARE(component->toolTip(), hint);
        QCOMPARE(component->isEnabled(), enabled);
    }

    void fieldsAndLists()
    {
        TFrmPrincipal window;
        QVERIFY(window.field(Component::Edt3Niv)->isReadOnly());
        QVERIFY(window.field(Component::Edt3Xp)->isReadOnly());

        const QStringList classes{QStringLiteral("Bardo"), QStringLiteral("Clérigo"), QStringLiteral("Druida"),
            QStringLiteral("Guerreiro"), QStringLiteral("Ladrão"), QStringLiteral("Mago"), QStringLiteral("Paladino"),
            QStringLiteral("Ranger")};
        const auto items = [](const QComboBox* list) {
            QStringList texts;
            for (int index = 0; index < list->count(); ++index) {
                texts << list->itemText(index);
            }
            return texts;
        };
        QCOMPARE(items(window.list(Component::CB2Cla1)), classes);
        QCOMPARE(items(window.list(Component::CB2Cla2)), classes);
        QCOMPARE(window.list(Component::CB2Cla3)->count(), 0);
        for (const QComboBox* list :
            {window.list(Component::CB2Cla1), window.list(Component::CB2Cla2), window.list(Component::CB2Cla3)}) {
            QCOMPARE(list->currentIndex(), -1);
            QCOMPARE(list->maxVisibleItems(), 8);
        }
        QCOMPARE(window.typeItems()->checkedId(), 0);
        QStringList types;
        for (QAbstractButton* item : window.typeItems()->buttons()) {
            types << item->text();
        }
        QCOMPARE(types, (QStringList{QStringLiteral("Simples"), QStringLiteral("Dupla"), QStringLiteral("Multi")}));
        // The two editions' captions are bold; the type's caption and everything inside is regular.
        const auto caption = [](const QWidget* group) {
            const auto* style = qobject_cast<const EtchedFrameStyle*>(group->style());
            return style ? std::optional(style->caption()) : std::nullopt;
        };
        QCOMPARE(caption(window.component(Component::GB2Edicao)), EtchedFrameStyle::Caption::Bold);
        QCOMPARE(caption(window.component(Component::GB3Edicao)), EtchedFrameStyle::Caption::Bold);
        QCOMPARE(caption(window.component(Component::RG2Tipo)), EtchedFrameStyle::Caption::Regular);
        const QWidget* inside[] = {window.component(Component::RG2Tipo), window.typeItems()->button(0),
            window.component(Component::Label1), window.list(Component::CB2Cla1), window.field(Component::Edt2Xp1),
            window.component(Component::Label5), window.field(Component::Edt3Xp)};
        for (const QWidget* widget : inside) {
            QVERIFY2(!widget->font().bold(), qPrintable(widget->objectName()));
            QCOMPARE(widget->font().pixelSize(), 11);
        }
        QCOMPARE(window.component(Component::SBFechar)->palette().color(QPalette::ButtonText), QColor(Qt::white));
        QCOMPARE(window.component(Component::BtnConverter)->cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(!qobject_cast<QLabel*>(window.component(Component::Image))->pixmap().isNull());
    }

    void focusStartsOnTheChosenType()
    {
        TFrmPrincipal window;
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QCOMPARE(QApplication::focusWidget(), window.typeItems()->button(0));
    }

    void tabOrder_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("single class skips the disabled rows")
            << 0
            << QStringList{"RG2TipoSimples", "CB2Cla1", "Edt2Xp1", "Edt2Bo1", "Edt3Niv", "Edt3Xp", "RG2TipoSimples"};
        QTest::newRow("three classes visit every row")
            << 2
            << QStringList{"RG2TipoMulti", "CB2Cla1", "Edt2Xp1", "Edt2Bo1", "CB2Cla2", "Edt2Xp2", "Edt2Bo2", "CB2Cla3",
                   "Edt2Xp3", "Edt2Bo3", "Edt3Niv", "Edt3Xp", "RG2TipoMulti"};
    }

    void tabOrder()
    {
        QFETCH(int, type);
        QFETCH(QStringList, order);
        TFrmPrincipal window;
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        MainWindowDriver::chooseType(window, type);
        window.typeItems()->button(type)->setFocus();
        QCOMPARE(namesAlongTab(window, static_cast<int>(order.size())), order);
    }
};

#include "window_test_main.h"
VEROLUNE_WINDOW_TEST_MAIN(MainWindowLayoutTest)
#include "main_window_layout_test.moc"
