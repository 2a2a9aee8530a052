// The help file: one per language beside the program, opened at its contents by the system's HTML
// Help viewer, loaded only when asked for. Whatever comes of it, the program says nothing.
#pragma once

#include <string>

#include <windows.h>

#include "translation.h"

namespace verolune::win32 {

// The help file beside the program in that language, or the Portuguese one where it is missing.
std::wstring helpFilePath(design::Language language);

void showHelpContents(HWND owner);

// The help file of a language: "Verolune.chm" in Portuguese, the program's own language, and
// "Verolune-<tag>.chm" in another (design::languageTag: "Verolune-en.chm"). They lie beside the
// program, and each holds every page of every language, so a page's link to its counterpart always
// leads somewhere; they differ in the contents, the index and the viewer's language.
std::wstring helpFileNameFor(design::Language language);

} // namespace verolune::win32
