// The program's languages. Brazilian Portuguese is its own: every text is written in Portuguese in
// the code, and that text is the key to its translation in the catalogue of each other language
// (design/translations/<language>.po, compiled in by the build). A text the catalogue lacks shows
// in Portuguese.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace verolune::design {

enum class Language {
    Portuguese, // the program's own, and the default
    English,
};

// Marks a Portuguese text for the catalogue, which xgettext collects from the sources by this name.
// The text itself is unchanged, so the designs stay compile-time tables; a face shows it through
// translated().
consteval std::string_view N_(std::string_view portuguese)
{
    return portuguese;
}

// The language the program shows its texts in; Portuguese until a face sets it, once, at start.
void setLanguage(Language language);
Language currentLanguage();

// The text in the current language, or in that language: the catalogue's translation of the
// Portuguese text, or the text itself where there is none. The view lasts as long as the program.
std::string_view translated(std::string_view portuguese);
std::string_view translated(std::string_view portuguese, Language language);

// The pattern with %1 to %9 replaced by the values, in one pass: a value holding "%2" stays as it
// is. A placeholder with no value, and "%" before anything else, are left as they stand.
std::string formatted(std::string_view pattern, std::initializer_list<std::string_view> values);

// The language's tag as the web and Windows name it: "pt-BR", "en".
std::string_view languageTag(Language language);

// The language for a user's languages in their order of preference, as locales ("en_US.UTF-8",
// "pt_BR") or tags ("en-GB", "pt"): the first that is English or Portuguese; Portuguese when none
// is, and for the C and POSIX locales.
Language languageFromLocales(std::span<const std::string_view> locales);

// The variables a POSIX program takes its messages' language from.
struct LocaleEnvironment {
    std::string_view language; // LANGUAGE: a list of languages, separated by ':'
    std::string_view lcAll; // LC_ALL
    std::string_view lcMessages; // LC_MESSAGES
    std::string_view lang; // LANG
};

// The language as gettext chooses it: the locale is the first set of LC_ALL, LC_MESSAGES and
// LANG; LANGUAGE, when set, comes before it, except under the C locale, which takes no translation.
Language languageFromEnvironment(const LocaleEnvironment& environment);
// The same, read from this process's environment.
Language languageFromEnvironment();

// Every text of a language's catalogue: the Portuguese text and its translation.
std::vector<std::pair<std::string_view, std::string_view>> catalogueEntries(Language language);

} // namespace verolune::design
