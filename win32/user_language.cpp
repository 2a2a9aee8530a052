#include "user_language.h"

#include <string_view>

#include <windows.h>

namespace verolune::win32 {

std::vector<std::string> userInterfaceLanguages() noexcept
{
    try {
        ULONG count = 0;
        ULONG size = 0;
        if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, nullptr, &size) || size == 0) {
            return {};
        }
        // One tag after another, each ended by a null, the list by a second one.
        std::wstring names(size, L'\0');
        if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, names.data(), &size)) {
            return {};
        }
        std::vector<std::string> languages;
        for (std::size_t at = 0; at < names.size() && names[at] != L'\0';) {
            const std::size_t end = names.find(L'\0', at);
            std::string tag;
            for (std::size_t character = at; character < end; ++character) {
                // Tags are ASCII; anything else cannot be a language the program knows.
                tag += names[character] < 0x80 ? static_cast<char>(names[character]) : '?';
            }
            languages.push_back(std::move(tag));
            at = end + 1;
        }
        return languages;
    } catch (...) {
        return {};
    }
}

design::Language userLanguage() noexcept
{
    try {
        const std::vector<std::string> languages = userInterfaceLanguages();
        const std::vector<std::string_view> tags(languages.begin(), languages.end());
        return design::languageFromLocales(tags);
    } catch (...) {
        return design::Language::Portuguese;
    }
}

} // namespace verolune::win32
