// The windows under a dark desktop palette: every text a user reads must stand out from what lies
// under it, judged from the rendered pixels, and the artwork windows keep the light colours they
// were painted for.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractTextDocumentLayout>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTreeWidget>
#include <algorithm>
#include <cmath>

#include "UntPrincipal.h"
#include "about_window.h"
#include "help_system.h"
#include "help_window.h"
#include "main_window_driver.h"
#include "message_boxes.h"
#include "modal_watcher.h"
#include "notice_window.h"
#include "secondary_window.h"
#include "startup.h"

using verolune::Component;

namespace {

// Readable text: the contrast asked of body text for people with average sight. A disabled
// component's grey must look disabled, so it is held to the bar of large text.
constexpr double kStrongContrast = 4.5;
constexpr double kDisabledContrast = 3.0;

// The constructor takes, in order, window text, button, light, dark, mid, text, bright text, base
// and window. Fields would therefore have a ground of 30 and windows one of 45, both with
// near-white text, unless a window sets its own colours.
QPalette darkPalette()
{
    const QColor light(232, 232, 232);
    QPalette palette(light, QColor(53, 53, 53), QColor(90, 90, 90), QColor(20, 20, 20), QColor(40, 40, 40), light,
        Qt::white, QColor(30, 30, 30), QColor(45, 45, 45));
    // The constructor gives the disabled group the same colours as the active one, so its greyed
    // text has to be set apart here.
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(QPalette::Disabled, role, QColor(160, 160, 160));
    }
    palette.setColor(QPalette::ToolTipBase, QColor(45, 45, 45));
    palette.setColor(QPalette::ToolTipText, light);
    return palette;
}

// Relative luminance, from 0 for black to 1 for white. Each channel is first turned from its
// stored sRGB value into linear light, then weighted by how bright the eye finds it; the weights
// add up to 1.
double luminance(QRgb pixel)
{
    const auto channel = [](int value) {
        const double c = value / 255.0;
        // Channel values up to 10 take the straight part, as 10 / 255 is 0.039; from 11 on the
        // power curve applies.
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(pixel)) + 0.7152 * channel(qGreen(pixel)) + 0.0722 * channel(qBlue(pixel));
}

// The lighter colour is always divided by the darker, so the order of the arguments does not
// matter. The result runs from 1 for equal colours to 1.05 / 0.05 = 21 for black on white, and the
// added 0.05 keeps black from dividing by zero.
double contrast(QRgb a, QRgb b)
{
    const double first = luminance(a);
    const double second = luminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

// The colour that most of an area shows, and the strongest contrast any pixel there makes with it:
// the ground, and how well the text drawn on it stands out.
struct Reading {
    QRgb ground = 0;
    double contrast = 0;
};

// Works only where the ground covers more pixels than any other colour, so callers pass areas that
// hold little besides the text. An area of a single colour reads as contrast 1, which is how text
// that cannot be seen at all fails.
Reading read(const QImage& image, const QRect& area)
{
    QHash<QRgb, int> counts;
    // An area wholly outside the image leaves the loops without a pixel, and the contrast stays 0,
    // below both limits.
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            // The alpha is forced to opaque so that only the visible colour tells pixels apart.
            ++counts[image.pixel(x, y) | 0xff000000];
        }
    }
    Reading reading;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            reading.ground = it.key();
        }
    }
    // Smoothed edges of letters lie between the text's colour and the ground; taking the strongest
    // contrast finds the full colour of the strokes.
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        reading.contrast = std::max(reading.contrast, contrast(it.key(), reading.ground));
    }
    return reading;
}

// One text of a window and where it is drawn, in the window's coordinates.
struct TextArea {
    QString what;
    QRect area;
    bool enabled = true;
};

// The coordinates are those of the top-level window, so they fit a picture only if that same
// window was grabbed.
QRect inWindow(const QWidget* widget, const QRect& rect)
{
    return QRect(widget->mapTo(widget->window(), rect.topLeft()), rect.size());
}

QString nameOf(const QWidget* widget, const QString& text)
{
    // Both values go into one arg call, which fills them in a single pass, so a percent sign and
    // digit in the text itself are not taken for a place to fill.
    return QStringLiteral("%1 \"%2\"")
        .arg(widget->objectName().isEmpty() ? widget->metaObject()->className() : widget->objectName(), text.left(40));
}

void addPageBlocks(QTextBrowser* page, QList<TextArea>& areas)
{
    const QRect viewport = page->viewport()->rect();
    const QPoint scroll(page->horizontalScrollBar()->value(), page->verticalScrollBar()->value());
    for (QTextBlock block = page->document()->begin(); block.isValid(); block = block.next()) {
        if (block.text().trimmed().isEmpty()) {
            continue;
        }
        // The layout gives the block's place in the whole document; taking off the scroll turns it
        // into a place in the viewport. With the page scrolled by 100, a block at 130 lies at 30.
        const QRect rect = page->document()->documentLayout()->blockBoundingRect(block).toRect().translated(-scroll);
        // A paragraph that is cut off by the viewport's edge is passed over, as part of its area
        // would show something else.
        if (viewport.contains(rect)) {
            areas.append({nameOf(page, block.text()), inWindow(page->viewport(), rect)});
        }
    }
}

// A template because trees and lists offer the same calls here. It walks the top-level rows in
// their first column, and visualRect already allows for scrolling, unlike the page's layout.
template <typename View> void addItems(View* view, QList<TextArea>& areas)
{
    const QRect viewport = view->viewport()->rect();
    for (int row = 0; row < view->model()->rowCount(); ++row) {
        const QModelIndex index = view->model()->index(row, 0);
        const QRect rect = view->visualRect(index);
        if (viewport.contains(rect)) {
            areas.append({nameOf(view, index.data().toString()), inWindow(view->viewport(), rect)});
        }
    }
}

// Every text a user reads in a window: labels, group titles, field texts, button captions, tabs,
// list items and the paragraphs of a page.
QList<TextArea> textsOf(QWidget* window)
{
    QList<TextArea> areas;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        // Leaves out widgets that are hidden inside the window, such as those on a page not in
        // front, since the grabbed picture does not show them.
        if (!widget->isVisibleTo(window)) {
            continue;
        }
        // One widget can add several areas, as tabs and lists do, so the end of the list is noted
        // here and the enabled state is set below for all those added since.
        const qsizetype before = areas.size();
        if (auto* label = qobject_cast<QLabel*>(widget); label && !label->text().isEmpty()) {
            areas.append({nameOf(label, label->text()), inWindow(label, label->contentsRect())});
        } else if (auto* group = qobject_cast<QGroupBox*>(widget); group && !group->title().isEmpty()) {
            // The option is filled by hand because the group's own initStyleOption is protected.
            // The style needs the title and its alignment to work out where the title is drawn.
            QStyleOptionGroupBox option;
            option.initFrom(group);
            option.text = group->title();
            option.textAlignment = group->alignment();
            option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
            const QRect title
                = group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
            areas.append({nameOf(group, group->title()), inWindow(group, title)});
        } else if (auto* field = qobject_cast<QLineEdit*>(widget); field && !field->text().isEmpty()) {
            // The inset of 3 pixels keeps the frame out; a dark border would otherwise count as
            // the strongest contrast and hide faint text.
            areas.append({nameOf(field, field->text()), inWindow(field, field->rect().adjusted(3, 3, -3, -3))});
        } else if (auto* list = qobject_cast<QComboBox*>(widget); list && !list->currentText().isEmpty()) {
            QStyleOptionComboBox option;
            option.initFrom(list);
            const QRect text
                = list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list);
            areas.append({nameOf(list, list->currentText()), inWindow(list, text)});
        } else if (auto* radio = qobject_cast<QRadioButton*>(widget)) {
            // This branch must come before the one for QAbstractButton, which a radio button also
            // is. Only the contents are measured, as the round mark beside them could stand out
            // where the caption does not.
            QStyleOptionButton option;
            option.initFrom(radio);
            option.text = radio->text();
            const QRect text = radio->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, radio);
            areas.append({nameOf(radio, radio->text()), inWindow(radio, text)});
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget); button && !button->text().isEmpty()) {
            areas.append({nameOf(button, button->text()), inWindow(button, button->rect().adjusted(3, 3, -3, -3))});
        } else if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
            for (int tab = 0; tab < tabs->count(); ++tab) {
                areas.append(
                    {nameOf(tabs, tabs->tabText(tab)), inWindow(tabs, tabs->tabRect(tab).adjusted(3, 3, -3, -3))});
            }
        } else if (auto* tree = qobject_cast<QTreeWidget*>(widget)) {
            addItems(tree, areas);
        } else if (auto* index = qobject_cast<QListWidget*>(widget)) {
            addItems(index, areas);
        } else if (auto* page = qobject_cast<QTextBrowser*>(widget)) {
            addPageBlocks(page, areas);
        }
        for (qsizetype added = before; added < areas.size(); ++added) {
            // isEnabled is also false when a parent is disabled, so texts in a disabled group get
            // the lower limit too.
            areas[added].enabled = widget->isEnabled();
        }
    }
    return areas;
}

// Takes a top-level window. The checks return only from this function, so a caller carries on
// after a failure.
void verifyReadable(QWidget* window)
{
    const QImage image = window->grab().toImage();
    const QList<TextArea> areas = textsOf(window);
    // With no text found the loop below would pass without having judged anything.
    QVERIFY(!areas.isEmpty());
    // Faint texts are gathered first and reported together, so one run names them all.
    QStringList faint;
    for (const TextArea& text : areas) {
        const Reading reading = read(image, text.area);
        if (reading.contrast < (text.enabled ? kStrongContrast : kDisabledContrast)) {
            faint << QStringLiteral("%1: contrast %2 on %3")
                         .arg(text.what)
                         .arg(reading.contrast, 0, 'f', 2)
                         .arg(QColor(reading.ground).name());
        }
    }
    QVERIFY2(faint.isEmpty(), qPrintable(faint.join(QLatin1String("\n  ")).prepend(QLatin1String("\n  "))));
}

} // namespace

// The dark palette is set once for the whole run, and each test then opens its windows under it.
class DarkThemeTest final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Startup::prepare(*qApp);
        QApplication::setPalette(darkPalette()); // as a dark desktop hands it over, before any window exists
    }

    void mainWindow()
    {
        const auto window = MainWindowDriver::showMainWindow();
        QVERIFY(window);
        MainWindowDriver::chooseType(*window, 1); // one row enabled, one disabled
        MainWindowDriver::chooseClass(window->list(Component::CB2Cla1), QStringLiteral("Guerreiro"));
        // textsOf passes over empty fields, so these get a text to be measured. setText also works
        // on a disabled field, which brings its greyed text into the check.
        for (QLineEdit* field : {window->field(Component::Edt2Xp1), window->field(Component::Edt2Xp2),
                 window->field(Component::Edt2Xp3), window->field(Component::Edt3Xp)}) {
            field->setText(QStringLiteral("5000"));
        }
        window->field(Component::Edt3Niv)->setText(QStringLiteral("3"));
        verifyReadable(window.get());

        // The fields stay white in the white groups, as drawn.
        const QImage image = window->grab().toImage();
        for (QLineEdit* field :
            {window->field(Component::Edt2Xp1), window->field(Component::Edt2Bo2), window->field(Component::Edt3Niv)}) {
            // The ground is the commonest colour of the field, so the digits in it do not disturb
            // the comparison with pure white.
            QCOMPARE(
                QColor(read(image, inWindow(field, field->rect().adjusted(2, 2, -2, -2))).ground), QColor(Qt::white));
        }
    }

    void openClassList()
    {
        const auto window = MainWindowDriver::showMainWindow();
        QVERIFY(window);
        QComboBox* list = window->list(Component::CB2Cla1);
        list->showPopup();
        // The open list is a window of its own and would be absent from a picture of the main
        // window, so its viewport is grabbed directly.
        QAbstractItemView* view = list->view();
        QVERIFY(QTest::qWaitForWindowExposed(view->window()));
        // The open list belongs to the window: dark names on its light ground, not the desktop's colours.
        const QImage image = view->viewport()->grab().toImage();
        QStringList wrong;
        for (int row = 0; row < list->count(); ++row) {
            const QRect whole = view->visualRect(list->model()->index(row, 0));
            // The part of the row inside the viewport. A row 20 pixels high with 12 of them
            // showing is skipped below, and so is one scrolled out altogether, whose height here
            // is 0.
            const QRect item = whole & view->viewport()->rect();
            if (row == list->currentIndex() || item.height() < whole.height()) {
                continue; // the chosen item shows in the selection's colours; the rest are scrolled to
            }
            const Reading reading = read(image, item);
            // Contrast alone would also accept light names on a dark ground, so the ground is
            // judged as well: 0.8 asks for a grey of at least 232 out of 255.
            if (luminance(reading.ground) < 0.8 || reading.contrast < kStrongContrast) {
                wrong << QStringLiteral("%1: contrast %2 on %3")
                             .arg(list->itemText(row))
                             .arg(reading.contrast, 0, 'f', 2)
                             .arg(QColor(reading.ground).name());
            }
        }
        // Closed before the check, because a failure returns at once and would leave the list open
        // for the tests that follow.
        list->hidePopup();
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1String("\n  ")).prepend(QLatin1String("\n  "))));
    }

    void notice()
    {
        SecondaryWindow notice(verolune::design::kNoticeWindow);
        notice.show();
        QVERIFY(QTest::qWaitForWindowExposed(&notice));
        verifyReadable(&notice);
    }

    void aboutWindow()
    {
        SecondaryWindow about(verolune::design::kAboutWindow);
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        verifyReadable(&about);
    }

    void helpWindow()
    {
        QVERIFY(HelpSystem::instance().showContents());
        HelpWindow* help = HelpSystem::instance().window();
        QVERIFY(help);
        QVERIFY(QTest::qWaitForWindowExposed(help));
        verifyReadable(help);
        // The first pass saw only what is visible at the first index, so the texts shown at this
        // one need a pass of their own.
        help->finder()->setCurrentIndex(1);
        verifyReadable(help);
        // The window belongs to the help system and outlives this test, so it is closed here by
        // hand.
        help->close();
    }

    void messageBoxes_data()
    {
        QTest::addColumn<bool>("error");
        QTest::newRow("level-20 box") << false;
        QTest::newRow("error report") << true;
    }

    void messageBoxes()
    {
        QFETCH(bool, error);
        const auto window = MainWindowDriver::showMainWindow();
        QVERIFY(window);
        ModalWatcher modals;
        // Queued before the box is shown, since the call that shows it returns only once the box
        // is closed. A faint text ends verifyReadable but not this answer, so OK is still clicked.
        modals.expect([](QWidget* modal) {
            verifyReadable(modal);
            qobject_cast<QMessageBox*>(modal)->button(QMessageBox::Ok)->click();
        });
        if (error) {
            MessageBoxes::showErrorReport(QStringLiteral("'12a' is not a valid integer value"));
        } else {
            MessageBoxes::showInformation(
                QStringLiteral("Personagem já alcançou o nível 20.  Nenhum cálculo necessário."));
        }
        // Proves that the box did appear; without it the readability check might never have run.
        QCOMPARE(modals.unanswered(), 0);
        QCOMPARE(modals.unexpected(), 0);
    }
};

#include "window_test_main.h"
VEROLUNE_WINDOW_TEST_MAIN(DarkThemeTest)
#include "dark_theme_test.moc"
