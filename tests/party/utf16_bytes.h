// Text as Windows programs save "Unicode text": UTF-16 with its byte-order mark.
#pragma once

#include <string>

#include <boost/locale/utf.hpp>

namespace verolune::testing {

// utf8 in UTF-16, little- or big-endian, after the mark; characters past U+FFFF as surrogate pairs.
inline std::string utf16(const std::string& utf8, bool littleEndian)
{
    std::string bytes = littleEndian ? "\xFF\xFE" : "\xFE\xFF";
    const auto unit = [&](char32_t value) {
        const auto low = static_cast<char>(value & 0xFF);
        const auto high = static_cast<char>(value >> 8);
        bytes += littleEndian ? std::string{low, high} : std::string{high, low};
    };
    for (auto at = utf8.begin(); at != utf8.end();) {
        const char32_t codePoint = boost::locale::utf::utf_traits<char>::decode(at, utf8.end());
        if (codePoint >= 0x10000) {
            unit(0xD800 + ((codePoint - 0x10000) >> 10));
            unit(0xDC00 + ((codePoint - 0x10000) & 0x3FF));
        } else {
            unit(codePoint);
        }
    }
    return bytes;
}

} // namespace verolune::testing
