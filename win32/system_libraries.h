// Libraries come from the system folder alone. Windows looks for a library in the program's own
// folder first, so a portable copy unpacked in Downloads would load whatever DLL of that name lies
// beside it; the program restricts that search at start and loads what it loads later by hand,
// the help viewer among them, from the system folder.
#pragma once

#include <windows.h>

namespace verolune::win32 {

// The process's default search becomes the system folder alone, for every library loaded from
// now on. Windows 7 has the call only with its update KB2533623; without it, only
// loadSystemLibrary's own loads are kept to the system folder.
void restrictLibrarySearch();

// The system's library of that name, from the system folder alone, or nullptr.
HMODULE loadSystemLibrary(const wchar_t* name);

} // namespace verolune::win32
