/*
 * Sorts a Qt key event into a kind of key, its Ctrl and Alt flags and a character, and leaves it
 * to verolune::typedCharacter to say what that types.
 */
#include "typed_character.h"

#include <QKeyEvent>

#include "key_stroke.h"

namespace TypedCharacter {

namespace {

using Key = verolune::KeyStroke::Key;

Key keyOf(int key)
{
    switch (key) {
    case Qt::Key_Backspace:
        return Key::Backspace;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return Key::Enter;
    case Qt::Key_Escape:
        return Key::Escape;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete:
        return Key::NoCharacter; // focus movement and editing keys, never characters
    default:
        return Key::Character;
    }
}

} // namespace

std::optional<int> of(const QKeyEvent& event)
{
    verolune::KeyStroke stroke;
    stroke.key = keyOf(event.key());
    stroke.control = event.modifiers().testFlag(Qt::ControlModifier);
    stroke.alt = event.modifiers().testFlag(Qt::AltModifier);
    // Ctrl+C usually carries a control character as its text; the engine gets 'C' and the control
    // flag instead.
    if (stroke.control && event.key() >= Qt::Key_A && event.key() <= Qt::Key_Z) {
        stroke.character = static_cast<char32_t>(event.key()); // the letter, whatever Ctrl made of its text
    } else if (const QList<uint> text = event.text().toUcs4(); !text.isEmpty()) {
        stroke.character = text.front();
    } else if (stroke.key == Key::Character) {
        // Shift or an arrow key has no text, and must not pass for a character that was left
        // unset.
        stroke.key = Key::NoCharacter;
    }
    return verolune::typedCharacter(stroke);
}

} // namespace TypedCharacter
