/*
 * Finds the language to write in and leaves the choice among the supported ones to the design
 * code. On Windows the system's list of display languages is turned into narrow tags first;
 * elsewhere the environment decides.
 */
#include "user_language.h"

#ifdef _WIN32
#include <string>
#include <string_view>
#include <vector>

#include <windows.h>
#endif

namespace verolune::cli {

#ifdef _WIN32

design::Language userLanguage()
{
    // A list of tags ("en-US", "pt-BR"), each ended by a NUL and the list by another.
    ULONG count = 0;
    ULONG size = 0;
    // With no buffer this call only reports the size needed, in wide characters with the NULs
    // counted.
    if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, nullptr, &size) || size == 0) {
        return design::Language::Portuguese;
    }
    std::vector<wchar_t> names(size);
    if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, names.data(), &size)) {
        return design::Language::Portuguese;
    }
    std::vector<std::string> tags;
    // An empty name is the NUL that closes the list.
    for (const wchar_t* name = names.data(); *name != L'\0'; name += std::wstring_view(name).size() + 1) {
        // Tags are ASCII.
        std::string& tag = tags.emplace_back();
        for (const wchar_t character : std::wstring_view(name)) {
            tag += character < 0x80 ? static_cast<char>(character) : '?';
        }
    }
    // The views point into tags, so they are made once it has stopped growing.
    const std::vector<std::string_view> views(tags.begin(), tags.end());
    return design::languageFromLocales(views);
}

#else

design::Language userLanguage()
{
    return design::languageFromEnvironment();
}

#endif

} // namespace verolune::cli
