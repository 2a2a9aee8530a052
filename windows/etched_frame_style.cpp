/*
 * Draws a group box frame as a dark rectangle and a light one set one pixel down and right; other
 * primitives go to the base style.
 */
#include "etched_frame_style.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QStyleOption>

QStyle* EtchedFrameStyle::instance()
{
    static QPointer<EtchedFrameStyle> style;
    if (!style) {
        style = new EtchedFrameStyle;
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
    // A pen outline covers one pixel more than the rectangle's size and the light copy shifts by
    // another, so a box 100 wide uses 98: dark spans columns 0 to 98, light 1 to 99.
    const QRect frame = option->rect.adjusted(0, 0, -2, -2);
    painter->save();
    painter->setPen(option->palette.color(QPalette::Dark));
    painter->drawRect(frame);
    painter->setPen(option->palette.color(QPalette::Light));
    painter->drawRect(frame.translated(1, 1));
    painter->restore();
}
