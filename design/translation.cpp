/*
 * Turns Portuguese texts into the language the program shows, and works out which language that
 * is. One process-wide setting feeds the one-argument translated(); the English catalogue is
 * parsed on first use, and its texts are views into the embedded bytes. A lookup that finds
 * nothing falls back to the Portuguese key, so an unusable catalogue costs only the translations.
 * The choice from the environment is merely returned: it takes effect when a caller passes it to
 * setLanguage.
 */
#include "translation.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "translation_catalogues.h"

namespace verolune::design {

namespace {

// Not synchronised: set it before other threads ask for texts.
Language language = Language::Portuguese;

// A catalogue as msgfmt writes it (GNU .mo): a header, then two tables of (length, offset) pairs,
// the Portuguese texts sorted by their bytes and their translations in the same order.
class CompiledCatalogue {
public:
    explicit CompiledCatalogue(std::span<const unsigned char> bytes)
        : bytes_(bytes)
    {
        constexpr std::uint32_t kMagic = 0x950412de;
        // 20 bytes cover the header words read here, the last at offset 16. After this return
        // count_ is still 0, so find never enters its loop.
        if (bytes_.size() < 20 || word(0) != kMagic) {
            return; // not a catalogue: every text shows in Portuguese
        }
        count_ = word(8);
        originals_ = word(12);
        translations_ = word(16);
        // Summed in 64 bits: a count of 0x20000000 times 8 would wrap to 0 in 32 bits and pass the
        // check below.
        const auto tableEnd = [&](std::uint32_t table) { return std::uint64_t(table) + std::uint64_t(count_) * 8; };
        if (tableEnd(originals_) > bytes_.size() || tableEnd(translations_) > bytes_.size()) {
            count_ = 0;
        }
    }

    std::uint32_t size() const { return count_; }
    // The index must be below size(): the constructor has checked only that many entries against
    // the bytes.
    std::string_view original(std::uint32_t index) const { return text(originals_ + index * 8); }
    std::string_view translation(std::uint32_t index) const { return text(translations_ + index * 8); }

    // The translation of that exact text, by binary search over the sorted originals.
    std::string_view find(std::string_view portuguese) const
    {
        std::uint32_t low = 0;
        std::uint32_t high = count_;
        while (low < high) {
            const std::uint32_t middle = low + (high - low) / 2;
            const std::string_view candidate = original(middle);
            // string_view compares chars as unsigned bytes, which is the order the table is sorted
            // in, accented UTF-8 letters included.
            if (candidate < portuguese) {
                low = middle + 1;
            } else if (portuguese < candidate) {
                high = middle;
            } else {
                return translation(middle);
            }
        }
        return {};
    }

private:
    // msgfmt writes the machine's byte order, and every machine we build on is little-endian.
    std::uint32_t word(std::uint64_t offset) const
    {
        std::uint32_t value = 0;
        // Copied because an offset need not be aligned for a 32-bit read. There is no bounds check
        // here: the constructor's checks cover the header and both tables.
        std::memcpy(&value, bytes_.data() + offset, sizeof value);
        return value;
    }

    std::string_view text(std::uint64_t entry) const
    {
        // The length and offset come from the data itself, so they are checked before use; a text
        // reaching past the end reads as empty, which translated() treats as missing.
        const std::uint32_t length = word(entry);
        const std::uint32_t offset = word(entry + 4);
        if (std::uint64_t(offset) + length > bytes_.size()) {
            return {};
        }
        return {reinterpret_cast<const char*>(bytes_.data()) + offset, length};
    }

    std::span<const unsigned char> bytes_;
    std::uint32_t count_ = 0;
    std::uint32_t originals_ = 0;
    std::uint32_t translations_ = 0;
};

const CompiledCatalogue& englishCatalogue()
{
    static const CompiledCatalogue catalogue(catalogues::english());
    return catalogue;
}

// The part of a locale or tag that names the language: "en" of "en_US.UTF-8@euro" or "en-GB".
std::string_view languagePart(std::string_view locale)
{
    // With no separator, find_first_of gives npos and the whole string is kept: "pt" stays "pt".
    return locale.substr(0, locale.find_first_of("_-.@"));
}

bool isCLocale(std::string_view locale)
{
    return locale.empty() || locale == "C" || locale == "POSIX";
}

} // namespace

void setLanguage(Language chosen)
{
    language = chosen;
}

Language currentLanguage()
{
    return language;
}

std::string_view translated(std::string_view portuguese)
{
    return translated(portuguese, language);
}

std::string_view translated(std::string_view portuguese, Language in)
{
    // The catalogue's entry for the empty text is its header, so looking up an empty text would
    // show that metadata to the user.
    if (in == Language::Portuguese || portuguese.empty()) {
        return portuguese;
    }
    const std::string_view translation = englishCatalogue().find(portuguese);
    // The fallback is the caller's own view, so it lives only as long as the text passed in.
    return translation.empty() ? portuguese : translation;
}

std::string formatted(std::string_view pattern, std::initializer_list<std::string_view> values)
{
    std::string text;
    text.reserve(pattern.size());
    for (std::size_t index = 0; index < pattern.size(); ++index) {
        const char character = pattern[index];
        if (character == '%' && index + 1 < pattern.size() && pattern[index + 1] >= '1' && pattern[index + 1] <= '9') {
            // The digits count from 1 and the values from 0. With one value "3", "%1 de %2" gives
            // "3 de %2": number 1 is not below size 1, so "%" and then "2" are copied as ordinary
            // characters.
            const auto number = static_cast<std::size_t>(pattern[index + 1] - '1');
            if (number < values.size()) {
                text += *(values.begin() + number);
                // Steps over the digit; the loop's own increment steps past it to the next
                // character.
                ++index;
                continue;
            }
        }
        text += character;
    }
    return text;
}

std::string_view languageTag(Language of)
{
    return of == Language::English ? "en" : "pt-BR";
}

Language languageFromLocales(std::span<const std::string_view> locales)
{
    for (const std::string_view locale : locales) {
        const std::string_view part = languagePart(locale);
        if (part == "en" || part == "EN") {
            return Language::English;
        }
        if (part == "pt" || part == "PT") {
            return Language::Portuguese;
        }
    }
    return Language::Portuguese;
}

Language languageFromEnvironment(const LocaleEnvironment& environment)
{
    std::string_view locale = environment.lcAll;
    if (locale.empty()) {
        locale = environment.lcMessages;
    }
    if (locale.empty()) {
        locale = environment.lang;
    }
    // Tested before LANGUAGE is read, so that list counts for nothing when no locale is set or it
    // is the C one.
    if (isCLocale(locale)) {
        return Language::Portuguese;
    }
    std::vector<std::string_view> preferred;
    std::string_view list = environment.language;
    while (!list.empty()) {
        const std::size_t colon = list.find(':');
        preferred.push_back(list.substr(0, colon));
        // Without the npos case, colon + 1 would wrap to 0 and the last piece would repeat for
        // ever.
        list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
    }
    // The locale goes last, so it decides only when the list names neither language: "fr:en" with
    // "pt_BR" gives English.
    preferred.push_back(locale);
    return languageFromLocales(preferred);
}

Language languageFromEnvironment()
{
    const auto variable = [](const char* name) {
        const char* value = std::getenv(name); // NOLINT(concurrency-mt-unsafe): read once, at start
        // getenv gives null for an unset variable, and a string_view must not be built from null;
        // unset and empty thus count alike.
        return value != nullptr ? std::string_view(value) : std::string_view();
    };
    return languageFromEnvironment(
        {variable("LANGUAGE"), variable("LC_ALL"), variable("LC_MESSAGES"), variable("LANG")});
}

std::vector<std::pair<std::string_view, std::string_view>> catalogueEntries(Language of)
{
    std::vector<std::pair<std::string_view, std::string_view>> entries;
    if (of != Language::English) {
        return entries;
    }
    const CompiledCatalogue& catalogue = englishCatalogue();
    entries.reserve(catalogue.size());
    for (std::uint32_t index = 0; index < catalogue.size(); ++index) {
        if (!catalogue.original(index).empty()) { // the header entry
            entries.emplace_back(catalogue.original(index), catalogue.translation(index));
        }
    }
    return entries;
}

} // namespace verolune::design
