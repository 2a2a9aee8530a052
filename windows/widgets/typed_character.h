// Key handlers of the program's windows work on the character a key types, the way the classic
// desktop's key-press event reports it: Backspace is 8, Enter 13, Ctrl+C the control character 3,
// and keys that type nothing (Delete, arrows, Tab) have no character at all.
#pragma once

#include <QChar>
#include <optional>

class QKeyEvent;

namespace TypedCharacter {

inline constexpr char16_t kBackspace = 8;
inline constexpr char16_t kEnter = 13;

std::optional<QChar> of(const QKeyEvent& event);

} // namespace TypedCharacter
