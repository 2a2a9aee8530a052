/*
 * Remembers the selection, or the caret as an empty range, at each signal that moves either, and
 * decides by the reason for a focus change whether to select the whole text.
 */
#include "number_field.h"

#include <QFocusEvent>

NumberField::NumberField(const QString& text, QWidget* parent)
    : QLineEdit(text, parent)
{
    // No signal has reached the slot yet, so the starting caret is noted by hand.
    noteSelection();
    connect(this, &QLineEdit::selectionChanged, this, &NumberField::noteSelection);
    connect(this, &QLineEdit::cursorPositionChanged, this, &NumberField::noteSelection);
}

void NumberField::noteSelection()
{
    const auto at = [](int position) { return static_cast<std::size_t>(position); };
    selection_ = hasSelectedText() ? verolune::Replaced{at(selectionStart()), at(selectionEnd())}
                                   : verolune::Replaced{at(cursorPosition()), at(cursorPosition())};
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
