/*
 * Paints a group box from the ground up: its window colour first, then the parts the base style
 * draws, whose frame primitive is replaced here by two etched outlines. Other controls and
 * primitives pass through to the base style.
 */
#include "etched_frame_style.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QStyleOption>

QStyle* EtchedFrameStyle::instance()
{
    // The application deletes its children, which clears this guarded pointer, so a later call
    // builds a new style instead of returning a dangling one.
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
    // Filled one-pixel bands rather than pen strokes, so the lines stay even at any scale.
    const QRect frame = option->rect.adjusted(0, 0, -1, -1);
    const auto outline = [painter](const QRect& box, const QColor& colour) {
        painter->fillRect(QRect(box.left(), box.top(), box.width(), 1), colour);
        painter->fillRect(QRect(box.left(), box.bottom(), box.width(), 1), colour);
        painter->fillRect(QRect(box.left(), box.top(), 1, box.height()), colour);
        painter->fillRect(QRect(box.right(), box.top(), 1, box.height()), colour);
    };
    // Light goes first so that dark wins where the outlines cross. In a box 100 wide, light spans
    // columns 1 to 98 and dark 0 to 97.
    outline(frame.adjusted(1, 1, 0, 0), option->palette.color(QPalette::Light));
    outline(frame.adjusted(0, 0, -1, -1), option->palette.color(QPalette::Dark));
}

void EtchedFrameStyle::drawComplexControl(
    ComplexControl control, const QStyleOptionComplex* option, QPainter* painter, const QWidget* widget) const
{
    if (control == CC_GroupBox) {
        // Filling after the base call would cover the title and frame.
        painter->fillRect(option->rect, option->palette.window());
    }
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}
