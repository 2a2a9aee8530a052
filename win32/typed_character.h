// The character a WM_CHAR message types, as the form model's key handlers take it (key_stroke.h);
// nullopt for one that types nothing.
#pragma once

#include <optional>

#include <windows.h>

namespace verolune::win32 {

std::optional<int> typedCharacter(WPARAM character);

} // namespace verolune::win32
