// Texts compared as people type them: any case, with or without accents, blanks around ignored.
// Enough for the class names and the party's column names, which are Portuguese words.
#pragma once

#include <string>
#include <string_view>

namespace verolune::cli {

// text without the spaces and tabs around it.
std::string_view trimBlanks(std::string_view text);

// text in lower case with the accents of Latin letters taken away, precomposed or combining
// ("Clérigo", "CLERIGO" and "Cle\u0301rigo" all give "clerigo"); bytes that are not UTF-8 are kept.
std::string foldedText(std::string_view text);

} // namespace verolune::cli
