/*
 * Draws group boxes with an etched frame and a caption in the style's own font. Painting enters
 * through drawComplexControl, which fills the ground and hands the base style a copy of the
 * options measured in that font; the base style then comes back to drawPrimitive for the frame.
 * subControlRect makes the same substitution, so layout and painting agree on the caption's size.
 * Other controls go to the base style untouched.
 */
#include "etched_frame_style.h"

#include <QApplication>
#include <QHash>
#include <QPainter>
#include <QPointer>
#include <QStyleOption>

namespace {

// The box's options as they are with its caption: measured in the caption's font.
QStyleOptionGroupBox withCaption(const QStyleOptionComplex* option, const QFont& caption)
{
    // The cast is dereferenced unchecked, so a caller must first have made sure that the option is
    // a group box's.
    QStyleOptionGroupBox box = *qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    box.fontMetrics = QFontMetrics(caption);
    return box;
}

} // namespace

QStyle* EtchedFrameStyle::instance(const QFont& caption)
{
    static QHash<QString, QPointer<EtchedFrameStyle>> styles;
    // Equal fonts give equal keys and so share a style. The QPointer turns null when the
    // application deletes its children, so a later call makes a new style instead of returning a
    // dangling one.
    QPointer<EtchedFrameStyle>& style = styles[caption.key()];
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
    // Light first, dark over it where they cross: in a box of 100 by 50 the light outline runs
    // from (1, 1) to (98, 48), the dark one from (0, 0) to (97, 47).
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
    const QStyleOptionGroupBox box = withCaption(option, caption_);
    painter->save();
    painter->setFont(caption_);
    QProxyStyle::drawComplexControl(control, &box, painter, widget);
    painter->restore();
}

QRect EtchedFrameStyle::subControlRect(
    ComplexControl control, const QStyleOptionComplex* option, SubControl subControl, const QWidget* widget) const
{
    if (control == CC_GroupBox && qstyleoption_cast<const QStyleOptionGroupBox*>(option)) {
        const QStyleOptionGroupBox box = withCaption(option, caption_);
        return QProxyStyle::subControlRect(control, &box, subControl, widget);
    }
    return QProxyStyle::subControlRect(control, option, subControl, widget);
}
