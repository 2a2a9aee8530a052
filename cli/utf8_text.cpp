#include "utf8_text.h"

#include <algorithm>

#include <boost/locale/utf.hpp>

namespace verolune::cli {

std::optional<std::size_t> codePointCount(std::string_view text)
{
    using Utf8 = boost::locale::utf::utf_traits<char>;
    // Most texts are plain ASCII, where every byte is a character.
    if (std::ranges::all_of(text, [](char byte) { return static_cast<unsigned char>(byte) < 0x80; })) {
        return text.size();
    }
    std::size_t count = 0;
    for (auto position = text.begin(); position != text.end(); ++count) {
        // decode also refuses overlong forms, surrogates and values past U+10FFFF.
        const auto codePoint = Utf8::decode(position, text.end());
        if (codePoint == boost::locale::utf::illegal || codePoint == boost::locale::utf::incomplete) {
            return std::nullopt;
        }
    }
    return count;
}

} // namespace verolune::cli
