// A Qt key event as the key stroke the form's key handlers work on (engine/key_stroke.h).
#pragma once

#include <optional>

class QKeyEvent;

namespace TypedCharacter {

// The character the key types, as the engine words it; nullopt for keys that type nothing.
std::optional<int> of(const QKeyEvent& event);

} // namespace TypedCharacter
