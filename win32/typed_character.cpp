#include "typed_character.h"

#include "key_stroke.h"

namespace verolune::win32 {

std::optional<int> typedCharacter(WPARAM character)
{
    KeyStroke stroke;
    switch (character) {
    case VK_BACK:
        stroke.key = KeyStroke::Key::Backspace;
        break;
    case VK_RETURN:
        stroke.key = KeyStroke::Key::Enter;
        break;
    case VK_ESCAPE:
        stroke.key = KeyStroke::Key::Escape;
        break;
    case VK_TAB:
        stroke.key = KeyStroke::Key::NoCharacter; // the dialog manager's, to move the focus
        break;
    default:
        stroke.key = KeyStroke::Key::Character;
        // Windows has already made Ctrl and a letter into the letter's control character.
        if (character >= 1 && character <= 26) {
            stroke.character = U'A' + static_cast<char32_t>(character - 1);
            stroke.control = true;
        } else {
            stroke.character = static_cast<char32_t>(character);
        }
        break;
    }
    return verolune::typedCharacter(stroke);
}

} // namespace verolune::win32
