#include "etched_frame_style.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QStyleOption>

namespace {

QFont bold(QFont font)
{
    font.setBold(true);
    return font;
}

// The box's options as they are with a bold caption: measured in the bold face.
QStyleOptionGroupBox withBoldCaption(const QStyleOptionComplex* option, const QWidget* widget)
{
    QStyleOptionGroupBox box = *qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    box.fontMetrics = QFontMetrics(bold(widget ? widget->font() : QApplication::font()));
    return box;
}

} // namespace

QStyle* EtchedFrameStyle::instance(Caption caption)
{
    static QPointer<EtchedFrameStyle> styles[2];
    QPointer<EtchedFrameStyle>& style = styles[caption == Caption::Bold ? 1 : 0];
    if (!style) {
        style = new EtchedFrameStyle(caption);
        style->setParent(qApp);
    }
    return style;
}

void EtchedFrameStyle::drawPrimitive(
    PrimitiveElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    if (element != PE_FrameGroupBox) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // Filled one-pixel bands rather than pen strokes, so the lines stay even at any scale.
    const QRect frame = option->rect.adjusted(0, 0, -1, -1);
    const auto outline = [painter](const QRect& box, const QColor& colour) {
        painter->fillRect(QRect(box.left(), box.top(), box.width(), 1), colour);
        painter->fillRect(QRect(box.left(), box.bottom(), box.width(), 1), colour);
        painter->fillRect(QRect(box.left(), box.top(), 1, box.height()), colour);
        painter->fillRect(QRect(box.right(), box.top(), 1, box.height()), colour);
    };
    outline(frame.adjusted(1, 1, 0, 0), option->palette.color(QPalette::Light));
    outline(frame.adjusted(0, 0, -1, -1), option->palette.color(QPalette::Dark));
}

void EtchedFrameStyle::drawComplexControl(
    ComplexControl control, const QStyleOptionComplex* option, QPainter* painter, const QWidget* widget) const
{
    if (control != CC_GroupBox || !qstyleoption_cast<const QStyleOptionGroupBox*>(option)) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    painter->fillRect(option->rect, option->palette.window());
    if (caption_ == Caption::Regular) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    const QStyleOptionGroupBox box = withBoldCaption(option, widget);
    painter->save();
    painter->setFont(bold(painter->font()));
    QProxyStyle::drawComplexControl(control, &box, painter, widget);
    painter->restore();
}

QRect EtchedFrameStyle::subControlRect(
    ComplexControl control, const QStyleOptionComplex* option, SubControl subControl, const QWidget* widget) const
{
    if (control == CC_GroupBox && caption_ == Caption::Bold && qstyleoption_cast<const QStyleOptionGroupBox*>(option)) {
        const QStyleOptionGroupBox box = withBoldCaption(option, widget);
        return QProxyStyle::subControlRect(control, &box, subControl, widget);
    }
    return QProxyStyle::subControlRect(control, option, subControl, widget);
}
