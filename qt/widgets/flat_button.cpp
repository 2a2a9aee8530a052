#include "flat_button.h"

#include <QPainter>

#include <qdrawutil.h>

FlatButton::FlatButton(QWidget* parent)
    : QAbstractButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover); // repaint on enter and leave, for the frame
}

void FlatButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const bool pressed = isDown();
    if (pressed || (underMouse() && isEnabled())) {
        qDrawShadeRect(&painter, rect(), palette(), pressed, 1);
    }
    if (!text().isEmpty()) {
        // Pressed captions move by a pixel, as on a real key.
        const QRect area = pressed ? rect().translated(1, 1) : rect();
        painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
        painter.drawText(area, Qt::AlignCenter, text());
    }
}
