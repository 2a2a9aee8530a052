// The help file: Verolune.chm beside the program, opened at its contents by the system's HTML
// Help viewer, loaded only when asked for. Whatever comes of it, the program says nothing.
#pragma once

#include <windows.h>

namespace verolune::win32 {

void showHelpContents(HWND owner);

} // namespace verolune::win32
