// The page's windows written from their designs: the markup of the main window, the notice, the
// about window and the two standard boxes, and the style that places and dresses their components.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "translation.h"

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

// A picture's files as the site keeps them, each for screens of pixel ratio 1 and 2: WebP, and the
// JPEG or PNG copies for a browser that takes no WebP. The site's build names them.
struct PictureFiles {
    std::array<std::string, 2> webp;
    std::array<std::string, 2> fallback;
};

// Each picture of the designs as a language's page shows it, by sitePictureKey.
using SitePictures = std::map<std::string, PictureFiles, std::less<>>;

// A picture's key among the site's, NAME:LANGUAGE: "botao_converter:en".
std::string sitePictureKey(std::string_view name, design::Language language);

// text with HTML's special characters escaped, for an element's content or an attribute's value.
std::string escaped(std::string_view text);

// The files of a picture as a page in that language shows it: the artwork painted for the language
// where the site has it, the Portuguese one otherwise. Every page picks its pictures here. Throws
// std::runtime_error for a picture with no files.
const PictureFiles& pictureFilesOf(const SitePictures& pictures, std::string_view name, design::Language language);

// The windows in the current language (design::setLanguage), each picture's address starting with
// root, the way from the page's folder to the site's. Throws std::runtime_error for a design the
// page cannot follow, or a picture with no files.
PageWindows writeWindows(const Frames& frames, const SitePictures& pictures, std::string_view root);

} // namespace verolune::web
