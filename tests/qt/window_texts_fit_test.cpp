// Every text the windows show fits its box, in each language: the labels, the group boxes'
// captions, the buttons, the radio items and the class lists' items of the main window, the notice
// and the about box. The windows keep their designed size in every language, so a text that does
// not fit calls for a shorter translation. ctest runs it at 100 % and again at 200 %.
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QTest>
#include <memory>

#include "UntPrincipal.h"
#include "about_window.h"
#include "class_list.h"
#include "etched_frame_style.h"
#include "flat_button.h"
#include "language_column.h"
#include "notice_window.h"
#include "secondary_window.h"
#include "startup.h"
#include "translation.h"
#include "window_test_main.h"

using verolune::design::Language;

namespace {

// A text and the box it must fit, for the failure's message.
struct Overflow {
    QString where;
    QString text;
    QSize needed;
    QSize box;
};

QString describe(const QList<Overflow>& overflows)
{
    QStringList lines;
    for (const Overflow& overflow : overflows) {
        lines << QStringLiteral("%1 \"%2\" needs %3x%4 in %5x%6")
                     .arg(overflow.where, overflow.text)
                     .arg(overflow.needed.width())
                     .arg(overflow.needed.height())
                     .arg(overflow.box.width())
                     .arg(overflow.box.height());
    }
    return lines.join(QLatin1Char('\n'));
}

void check(QList<Overflow>& overflows, const QWidget* widget, const QString& text, QSize needed, QSize box)
{
    if (needed.width() > box.width() || needed.height() > box.height()) {
        overflows.append({widget->objectName(), text, needed, box});
    }
}

// Whether a widget shows a text or takes input: what a label must not run into.
bool holdsText(const QWidget* widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        return !label->text().isEmpty();
    }
    return qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QLineEdit*>(widget)
        || qobject_cast<const QComboBox*>(widget) || qobject_cast<const QGroupBox*>(widget);
}

// A label's text as it is laid out: wrapped at the label's width where it wraps, else on one line.
// A label sized to its text widens itself, so it must also stay inside its parent and clear of
// the components beside it.
void checkLabel(QList<Overflow>& overflows, const QLabel* label)
{
    if (label->text().isEmpty()) {
        return; // a picture, or a field the program fills
    }
    const QRect box = label->contentsRect();
    const int flags = label->wordWrap() ? Qt::TextWordWrap : Qt::TextSingleLine;
    const QRect needed
        = label->fontMetrics().boundingRect(QRect(QPoint(), QSize(box.width(), 10000)), flags, label->text());
    check(overflows, label, label->text(), needed.size(), box.size());
    const QWidget* parent = label->parentWidget();
    const QRect placed = label->geometry();
    if (!parent->rect().contains(placed)) {
        overflows.append({label->objectName() + QStringLiteral(" (out of its parent)"), label->text(), placed.size(),
            parent->size()});
    }
    for (const QWidget* sibling : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (sibling != label && holdsText(sibling) && sibling->geometry().intersects(placed)) {
            overflows.append(
                {label->objectName() + QStringLiteral(" (over ") + sibling->objectName() + QLatin1Char(')'),
                    label->text(), placed.size(), sibling->geometry().size()});
        }
    }
}

// A speed button paints its caption centred over its whole face.
void checkButton(QList<Overflow>& overflows, const FlatButton* button)
{
    if (button->text().isEmpty()) {
        return; // a plaque, whose words are painted in its picture
    }
    const QSize needed = button->fontMetrics().size(Qt::TextSingleLine, button->text());
    check(overflows, button, button->text(), needed, button->size());
}

// The indicator, its spacing and the text, as the style lays out the item.
void checkRadio(QList<Overflow>& overflows, const QRadioButton* radio)
{
    check(overflows, radio, radio->text(), radio->sizeHint(), radio->size());
}

// The caption is drawn in the style's font, from where the style places it, and must end before the
// box's right edge.
void checkGroup(QList<Overflow>& overflows, const QGroupBox* group)
{
    if (group->title().isEmpty()) {
        return;
    }
    const auto* style = qobject_cast<const EtchedFrameStyle*>(group->style());
    const QFontMetrics metrics(style ? style->caption() : group->font());
    QStyleOptionGroupBox option;
    option.initFrom(group);
    option.text = group->title();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    const QRect label = group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
    const QSize needed(label.left() + metrics.horizontalAdvance(group->title()), metrics.height());
    check(overflows, group, group->title(), needed, QSize(group->width(), label.bottom() + 1));
}

// Every item in the field the closed list shows its choice in.
void checkList(QList<Overflow>& overflows, const QComboBox* list)
{
    QStyleOptionComboBox option;
    option.initFrom(list);
    option.editable = list->isEditable();
    const QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list);
    for (int index = 0; index < list->count(); ++index) {
        const QString item = list->itemText(index);
        check(overflows, list, item, list->fontMetrics().size(Qt::TextSingleLine, item), field.size());
    }
}

QList<Overflow> overflowsIn(const QWidget& window)
{
    QList<Overflow> overflows;
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        checkLabel(overflows, label);
    }
    for (const FlatButton* button : window.findChildren<FlatButton*>()) {
        checkButton(overflows, button);
    }
    for (const QRadioButton* radio : window.findChildren<QRadioButton*>()) {
        checkRadio(overflows, radio);
    }
    for (const QGroupBox* group : window.findChildren<QGroupBox*>()) {
        checkGroup(overflows, group);
    }
    for (const QComboBox* list : window.findChildren<QComboBox*>()) {
        checkList(overflows, list);
    }
    return overflows;
}

} // namespace

class WindowTextsFitTest final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Startup::prepare(*qApp); }

    void cleanup() { verolune::design::setLanguage(Language::Portuguese); }

    void textsFit_data()
    {
        QTest::addColumn<Language>("language");
        QTest::newRow("Portuguese") << Language::Portuguese;
        QTest::newRow("English") << Language::English;
    }

    void textsFit()
    {
        QFETCH(Language, language);
        verolune::design::setLanguage(language);
        // Each type of character fills the lists with its own classes.
        TFrmPrincipal main;
        QList<Overflow> overflows = overflowsIn(main);
        for (QAbstractButton* type : main.typeItems()->buttons()) {
            type->click();
            for (const QComboBox* list : main.findChildren<QComboBox*>()) {
                checkList(overflows, list);
            }
        }
        SecondaryWindow notice(verolune::design::kNoticeWindow);
        SecondaryWindow about(verolune::design::kAboutWindow);
        overflows += overflowsIn(notice);
        overflows += overflowsIn(about);
        QVERIFY2(overflows.isEmpty(), qPrintable(describe(overflows)));
    }
};

#include "window_texts_fit_test.moc"

VEROLUNE_WINDOW_TEST_MAIN(WindowTextsFitTest)
