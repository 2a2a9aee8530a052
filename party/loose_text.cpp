/*
 * Brings typed text to a form that can be compared byte by byte. foldedText() decodes one UTF-8
 * character at a time and lowers it, drops it, replaces it by its base letter or copies its bytes.
 */
#include "loose_text.h"

#include <boost/locale/utf.hpp>

namespace verolune::cli {

namespace {

using Utf8 = boost::locale::utf::utf_traits<char>;

// The base letter of U+00C0 to U+00FF, in lower case; '-' for the signs and letters kept as they are.
constexpr std::string_view kLatin1Bases = "aaaaaa-ceeeeiiii-nooooo--uuuuy--"
                                          "aaaaaa-ceeeeiiii-nooooo--uuuuy-y";
constexpr char32_t kLatin1First = 0xC0;
constexpr char32_t kCombiningFirst = 0x300;
constexpr char32_t kCombiningLast = 0x36F;

bool isBlank(char character)
{
    return character == ' ' || character == '\t';
}

} // namespace

// The result is a view of the caller's bytes and must not outlive them; text of blanks alone gives
// an empty view.
std::string_view trimBlanks(std::string_view text)
{
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

std::string foldedText(std::string_view text)
{
    std::string folded;
    folded.reserve(text.size());
    for (auto position = text.begin(); position != text.end();) {
        const auto start = position;
        const auto codePoint = Utf8::decode(position, text.end());
        if (codePoint == boost::locale::utf::illegal || codePoint == boost::locale::utf::incomplete) {
            // A failed decode may have moved past several bytes, so only the first is kept and
            // decoding starts again at the next one.
            position = start + 1;
            folded += *start;
        } else if (codePoint >= 'A' && codePoint <= 'Z') {
            folded += static_cast<char>(codePoint - 'A' + 'a');
        } else if (codePoint >= kCombiningFirst && codePoint <= kCombiningLast) {
            // A combining accent: the letter before it stands alone.
        } else if (codePoint >= kLatin1First && codePoint < kLatin1First + kLatin1Bases.size()
            && kLatin1Bases[codePoint - kLatin1First] != '-') {
            // For U+00C9 the index is 0xC9 - 0xC0 = 9, which gives 'e'; U+00E9 has index 41 and
            // gives 'e' too.
            folded += kLatin1Bases[codePoint - kLatin1First];
        } else {
            // Letters marked '-' come here with their case unchanged, so Æ and æ stay different.
            folded.append(start, position);
        }
    }
    return folded;
}

} // namespace verolune::cli
