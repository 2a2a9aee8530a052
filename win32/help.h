// The help file: one per language beside the program, opened at its contents by the system's HTML
// Help viewer, loaded only when asked for. Whatever comes of it, the program says nothing.
#pragma once

#include <string>
#include <string_view>

#include <windows.h>

#include "translation.h"

namespace verolune::win32 {

// The help file's name in a language: Verolune.chm in Portuguese, Verolune-en.chm in English.
std::wstring_view helpFileName(design::Language language);

// The help file beside the program in that language, or the Portuguese one where it is missing.
std::wstring helpFilePath(design::Language language);

void showHelpContents(HWND owner);

} // namespace verolune::win32
