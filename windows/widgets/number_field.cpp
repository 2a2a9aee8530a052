/*
 * Lets the line edit handle the focus first, then selects everything unless a mouse, popup or
 * window activation brought it.
 */
#include "number_field.h"

#include <QFocusEvent>

NumberField::NumberField(const QString& text, QWidget* parent)
    : QLineEdit(text, parent)
{
}

void NumberField::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    switch (event->reason()) {
    case Qt::MouseFocusReason:
    case Qt::PopupFocusReason:
    case Qt::ActiveWindowFocusReason:
        break;
    default:
        selectAll();
        break;
    }
}
