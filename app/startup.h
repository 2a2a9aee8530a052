// The program's start-up: names the application, creates the main window and runs the message
// loop until the main window closes.
#pragma once

#include <string_view>

#include "standard_boxes.h"

class QApplication;

namespace Startup {

inline constexpr std::string_view kTitle = verolune::design::kApplicationTitle;

// The desktop entry installed with the program, without its ".desktop".
inline constexpr char kDesktopEntry[] = "io.github.verolune.verolune";

// The program's help file in Portuguese, compiled in with the windows; each other language's lies
// in a folder of its own beside it (help_file.h).
inline constexpr char kHelpFile[] = ":/help/verolune.json";

// Shows every text in the user's language, as the locale variables choose it (LANGUAGE, then
// LC_ALL, LC_MESSAGES, LANG; design/translation.h); run once, before any window is created. Only
// the program calls it: the tests choose their language themselves.
void useUsersLanguage();

// Names the application and gives it its help file in the current language; run once, before any
// window is created.
void prepare(QApplication& application);

// Creates and shows the main window, runs the message loop, and returns the exit code (0 once the
// main window has closed).
int run(QApplication& application);

} // namespace Startup
