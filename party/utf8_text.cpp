#include "utf8_text.h"

#include <algorithm>

#include <boost/locale/utf.hpp>

namespace verolune::cli {

bool isUtf8(std::string_view text)
{
    using Utf8 = boost::locale::utf::utf_traits<char>;
    // Most texts are plain ASCII.
    // Not std::ranges: the WebAssembly toolchain's library lacks it.
    if (std::all_of(text.begin(), text.end(), [](char byte) { return static_cast<unsigned char>(byte) < 0x80; })) {
        return true;
    }
    for (auto position = text.begin(); position != text.end();) {
        // decode also refuses overlong forms, surrogates and values past U+10FFFF.
        const auto codePoint = Utf8::decode(position, text.end());
        if (codePoint == boost::locale::utf::illegal || codePoint == boost::locale::utf::incomplete) {
            return false;
        }
    }
    return true;
}

} // namespace verolune::cli
