// The character a key stroke types, as the classic desktop's key-press event reports it to a
// form's key handlers: Backspace is 8, Enter 13, Esc 27, Ctrl with a letter the control character
// of that letter (Ctrl+C is 3), and keys that type nothing (Tab, Delete, the arrows) have no
// character at all. Each face turns its own key events into a KeyStroke.
#pragma once

#include <optional>

namespace verolune {

inline constexpr int kBackspaceKey = 8;
inline constexpr int kEnterKey = 13;
inline constexpr int kEscapeKey = 27;

struct KeyStroke {
    enum class Key {
        Character, // a key that types `character`, or a letter key held with Ctrl
        Backspace,
        Enter,
        Escape,
        NoCharacter, // Tab, Delete, the arrows, function keys...
    };
    Key key = Key::NoCharacter;
    char32_t character = 0; // the code point typed, or the letter of a letter key held with Ctrl
    bool control = false;
    bool alt = false;
};

// nullopt for a stroke that types nothing.
std::optional<int> typedCharacter(const KeyStroke& stroke);

} // namespace verolune
