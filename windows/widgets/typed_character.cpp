/*
 * Turns a key press into at most one character, trying fixed keys first, then Ctrl with a letter,
 * then the event's own text.
 */
#include "typed_character.h"

#include <QKeyEvent>

namespace TypedCharacter {

std::optional<QChar> of(const QKeyEvent& event)
{
    const int key = event.key();
    switch (key) {
    case Qt::Key_Backspace:
        return QChar(kBackspace);
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return QChar(kEnter);
    case Qt::Key_Escape:
        return QChar(27);
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete:
        return std::nullopt; // focus movement and editing keys, never characters
    default:
        break;
    }
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    // Ctrl with Alt falls through to the text, since AltGr can arrive as that pair and type a real
    // character.
    if ((modifiers & Qt::ControlModifier) && !(modifiers & Qt::AltModifier) && key >= Qt::Key_A && key <= Qt::Key_Z) {
        return QChar(char16_t(key - Qt::Key_A + 1)); // Ctrl+A is 1 ... Ctrl+Z is 26
    }
    const QString text = event.text();
    // 0x7f is the delete control code, so it counts as nothing typed.
    if (text.isEmpty() || text.front() == QChar(0x7f)) {
        return std::nullopt;
    }
    return text.front();
}

} // namespace TypedCharacter
