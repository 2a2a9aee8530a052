#include "key_stroke.h"

namespace verolune {

namespace {

bool isLetter(char32_t character)
{
    return (character >= U'A' && character <= U'Z') || (character >= U'a' && character <= U'z');
}

} // namespace

std::optional<int> typedCharacter(const KeyStroke& stroke)
{
    switch (stroke.key) {
    case KeyStroke::Key::Backspace:
        return kBackspaceKey;
    case KeyStroke::Key::Enter:
        return kEnterKey;
    case KeyStroke::Key::Escape:
        return kEscapeKey;
    case KeyStroke::Key::NoCharacter:
        return std::nullopt;
    case KeyStroke::Key::Character:
        break;
    }
    // AltGr arrives as Ctrl+Alt on some desktops and types its own character: only Ctrl alone
    // makes a control character.
    if (stroke.control && !stroke.alt && isLetter(stroke.character)) {
        return static_cast<int>((stroke.character & 0x1f));
    }
    if (stroke.character == 0 || stroke.character == 0x7f || stroke.character > 0x10ffff) {
        return std::nullopt;
    }
    return static_cast<int>(stroke.character);
}

} // namespace verolune
