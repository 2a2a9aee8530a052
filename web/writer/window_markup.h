// The page's windows written from their designs: the markup of the main window, the notice, the
// about window and the two standard boxes, and the style that places and dresses their components.
#pragma once

#include <set>
#include <string>

namespace verolune::web {

// What a desktop draws around a window and its designs leave out, as the page's template has it.
struct Frames {
    std::string closeBox; // the title bar's close box
    std::string informationBox; // a standard box's body under its caption, with the information icon
    std::string errorBox; // the same with the error icon
};

struct PageWindows {
    std::string markup;
    std::string style;
    std::string title; // the page's title, the main window's caption, as markup
    std::string mainWidth; // the main window's width, as a CSS length
};

// jpegPictures: the pictures the site carries as JPEG; the others are PNG. Throws
// std::runtime_error for a design the page cannot follow.
PageWindows writeWindows(const Frames& frames, const std::set<std::string>& jpegPictures);

} // namespace verolune::web
