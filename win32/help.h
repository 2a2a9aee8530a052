// The help file: Verolune.chm beside the program, opened at its contents by the system's HTML
// Help viewer, loaded only when asked for. Whatever comes of it, the program says nothing.
#pragma once

#include <string_view>

#include <windows.h>

namespace verolune::win32 {

void showHelpContents(HWND owner);

// The help file of a language, by its tag as design::languageTag gives it: "Verolune-en.chm" for
// "en", "Verolune.chm" (Portuguese, the program's own language) for any other. Both lie beside the
// program, and each holds every page of both languages, so a page's link to the other language
// always leads somewhere; they differ in the contents, the index and the viewer's language.
std::wstring_view helpFileNameFor(std::string_view languageTag);

} // namespace verolune::win32
