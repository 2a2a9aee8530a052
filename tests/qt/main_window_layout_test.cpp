// Every component of the main window as its design has it: the widget the Qt face makes of its
// kind, place, size, texts, hint, enabled state; and the keyboard's path through them.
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
#include "main_window.h"
#include "main_window_driver.h"
#include "shown_text.h"
#include "startup.h"

using verolune::Component;

namespace {

using verolune::design::ComponentDesign;
using verolune::design::Kind;
using verolune::design::kMainWindow;
using verolune::design::Rect;

// The widget the Qt face makes of each kind of component.
const char* widgetClass(Kind kind)
{
    // A Kind outside the listed cases leaves the switch and gets the empty name, which is no
    // widget's class name, so its row in components() fails instead of passing unnoticed.
    switch (kind) {
    case Kind::Image:
    case Kind::Label:
        return "QLabel";
    case Kind::SpeedButton:
        return "FlatButton";
    case Kind::GroupBox:
    case Kind::RadioGroup:
        return "QGroupBox";
    case Kind::Edit:
        return "NumberField";
    case Kind::ComboBox:
        return "ClassList";
    }
    return "";
}

// The shown text sits behind a different getter in each widget family, so the casts are tried in
// turn and the first match answers. A null widget, or one of no listed family, gives an empty
// string.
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

// The name is read before each Tab, so the first entry is the widget that had focus at the call,
// and the focus move after the last name is not recorded. The window must be active with a widget
// in focus, because focusWidget() is null otherwise.
QStringList namesAlongTab(TFrmPrincipal& window, int presses)
{
    QStringList names;
    for (int press = 0; press < presses; ++press) {
        names << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    // The walk follows the application's focus widget, so the window itself is not read.
    Q_UNUSED(window);
    return names;
}

} // namespace

class MainWindowLayoutTest final : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this slot once before the others, so the application is prepared before the
    // first window is built.
    void initTestCase() { Startup::prepare(*qApp); }

    void window()
    {
        TFrmPrincipal window;
        QCOMPARE(window.objectName(), utf8Text(kMainWindow.name));
        QCOMPARE(window.windowTitle(), utf8Text(kMainWindow.caption));
        QCOMPARE(window.size(), QSize(kMainWindow.client.width, kMainWindow.client.height));
        // Equal limits leave a user no room to resize the window.
        QCOMPARE(window.minimumSize(), window.maximumSize());
        QVERIFY(window.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(window.font().pixelSize(), kMainWindow.font.height);
    }

    // Every component of the design, with what the Qt face makes of its kind.
    void components_data()
    {
        // Each row must stream its values in the order of these columns, and components() fetches
        // them by the same names and types.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<bool>("enabled");

        for (const ComponentDesign& component : kMainWindow.components) {
            // newRow() wants a null-terminated string and copies it, so this local one may end
            // with the iteration.
            const std::string name(component.name);
            const Rect& rect = component.rect;
            // A component with no parent in the design is expected directly inside the main
            // window, so the window's own name stands in for it.
            QTest::newRow(name.c_str()) << utf8Text(component.name) << QString::fromLatin1(widgetClass(component.kind))
                                        << utf8Text(component.parent.empty() ? kMainWindow.name : component.parent)
                                        << QRect(rect.left, rect.top, rect.width, rect.height)
                                        << utf8Text(component.text) << utf8Text(component.hint) << component.enabled;
        }
    }

    // Runs once for each row on a new window, so no row sees another's changes. Geometry is
    // relative to the parent widget, and isEnabled() is the effective state: a child of a disabled
    // parent reads as disabled too.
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
        // This is the exact class name, so a plain QLineEdit would fail where NumberField is
        // expected.
        QCOMPARE(QString::fromLatin1(component->metaObject()->className()), kind);
        QCOMPARE(component->parentWidget()->objectName(), parent);
        // Only the width has slack: a label designed 50 pixels wide passes from 50 to 66. A QLabel
        // without text, such as one that only shows a picture, takes the other branch and must
        // match exactly.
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

    // Checks what the design rows above do not carry: read-only state, list items, the chosen
    // type, fonts, colours, cursor and picture.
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
        // Comparing string lists checks the order as well as the names. The third list differs
        // from the other two in starting with no items.
        QCOMPARE(items(window.list(Component::CB2Cla1)), classes);
        QCOMPARE(items(window.list(Component::CB2Cla2)), classes);
        QCOMPARE(window.list(Component::CB2Cla3)->count(), 0);
        for (const QComboBox* list :
            {window.list(Component::CB2Cla1), window.list(Component::CB2Cla2), window.list(Component::CB2Cla3)}) {
            // Index -1 means that nothing is chosen yet. Eight visible items let the eight classes
            // show without scrolling.
            QCOMPARE(list->currentIndex(), -1);
            QCOMPARE(list->maxVisibleItems(), 8);
        }
        // The button ids are the type numbers that chooseType() and the tabOrder rows use: 0
        // Simples, 1 Dupla, 2 Multi.
        QCOMPARE(window.typeItems()->checkedId(), 0);
        QStringList types;
        for (QAbstractButton* item : window.typeItems()->buttons()) {
            types << item->text();
        }
        QCOMPARE(types, (QStringList{QStringLiteral("Simples"), QStringLiteral("Dupla"), QStringLiteral("Multi")}));
        // The two editions' captions are bold; the type's caption and everything inside is regular.
        const auto boldCaption = [](const QWidget* group) {
            // A group box without this style gives nullopt, which equals neither true nor false,
            // so a missing style fails the regular caption's check as well as the bold ones.
            const auto* style = qobject_cast<const EtchedFrameStyle*>(group->style());
            return style ? std::optional(style->caption().bold()) : std::nullopt;
        };
        QCOMPARE(boldCaption(window.component(Component::GB2Edicao)), true);
        QCOMPARE(boldCaption(window.component(Component::GB3Edicao)), true);
        QCOMPARE(boldCaption(window.component(Component::RG2Tipo)), false);
        // Qt passes a widget's font down to its children, so a bold font set on a group box
        // itself, and not just on its caption, would show up here.
        const QWidget* inside[] = {window.component(Component::RG2Tipo), window.typeItems()->button(0),
            window.component(Component::Label1), window.list(Component::CB2Cla1), window.field(Component::Edt2Xp1),
            window.component(Component::Label5), window.field(Component::Edt3Xp)};
        for (const QWidget* widget : inside) {
            QVERIFY2(!widget->font().bold(), qPrintable(widget->objectName()));
            QCOMPARE(widget->font().pixelSize(), 11);
        }
        QCOMPARE(window.component(Component::SBFechar)->palette().color(QPalette::ButtonText), QColor(Qt::white));
        QCOMPARE(window.component(Component::BtnConverter)->cursor().shape(), Qt::PointingHandCursor);
        // A picture that failed to load would still have the right geometry; only the null pixmap
        // gives it away.
        QVERIFY(!qobject_cast<QLabel*>(window.component(Component::Image))->pixmap().isNull());
    }

    // The application has no focus widget until one of its windows is active, hence the wait
    // before the comparison.
    void focusStartsOnTheChosenType()
    {
        TFrmPrincipal window;
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QCOMPARE(QApplication::focusWidget(), window.typeItems()->button(0));
    }

    // Each order ends with the name it began with, which shows that Tab comes full circle. The
    // type buttons count as one stop, the checked one, and the read-only result fields are still
    // visited. The first row lists seven names, so it takes seven presses.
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

    // The type is chosen first because it decides which rows are enabled, and Tab skips disabled
    // widgets. Focus is then put on that type's button so that the walk starts at the first
    // expected name.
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
