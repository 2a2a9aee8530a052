/*
 * Collects UTF-8 bytes in a fixed buffer and passes them to the sink as UTF-16 when the buffer
 * fills, on a flush and at destruction. Overflow goes through sync, which holds back a character
 * cut at the end, and hand converts the rest and moves the held bytes to the front.
 */
#include "utf16_output.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <utility>

#include <boost/locale/utf.hpp>

namespace verolune::cli {

namespace {

// How many of text's last bytes begin a UTF-8 character that the text cuts short.
std::size_t cutCharacterLength(std::string_view text)
{
    // A UTF-8 character has at most four bytes, so a cut one leaves at most three.
    const std::size_t lookBack = std::min<std::size_t>(text.size(), 3);
    for (std::size_t back = 1; back <= lookBack; ++back) {
        const auto byte = static_cast<unsigned char>(text[text.size() - back]);
        if ((byte & 0xC0) == 0x80) {
            continue;
        }
        const int width = boost::locale::utf::utf_traits<char>::trail_length(static_cast<char>(byte)) + 1;
        // With E2 82, the start of a three-byte character, 82 is skipped as a trail byte and E2
        // gives width 3 at back 2, so 2 bytes wait. A byte that cannot lead gives width 0 and
        // nothing waits.
        return width > static_cast<int>(back) ? back : 0;
    }
    return 0;
}

} // namespace

Utf16Output::Utf16Output(Sink sink)
    : sink_(std::move(sink))
{
    setp(buffer_.data(), buffer_.data() + buffer_.size());
}

Utf16Output::~Utf16Output()
{
    // Whatever is left, a cut character included, goes now.
    hand(static_cast<std::size_t>(pptr() - pbase()));
}

Utf16Output::int_type Utf16Output::overflow(int_type character)
{
    // After a sync the buffer holds at most a cut character, so there is room.
    if (sync() != 0) {
        return traits_type::eof();
    }
    if (!traits_type::eq_int_type(character, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(character);
        pbump(1);
    }
    return traits_type::not_eof(character);
}

int Utf16Output::sync()
{
    const std::string_view text(pbase(), static_cast<std::size_t>(pptr() - pbase()));
    return hand(text.size() - cutCharacterLength(text)) ? 0 : -1;
}

bool Utf16Output::hand(std::size_t count)
{
    using Utf8 = boost::locale::utf::utf_traits<char>;
    using Utf16 = boost::locale::utf::utf_traits<char16_t>;
    wide_.clear();
    const char* const end = pbase() + count;
    for (const char* at = pbase(); at != end;) {
        const char* const start = at;
        auto codePoint = Utf8::decode(at, end);
        if (codePoint == boost::locale::utf::illegal || codePoint == boost::locale::utf::incomplete) {
            codePoint = 0xFFFD;
            // Resuming one byte after the start keeps a good character that follows a broken one.
            at = start + 1;
        }
        Utf16::encode(codePoint, std::back_inserter(wide_));
    }
    const std::size_t rest = static_cast<std::size_t>(pptr() - end);
    std::memmove(pbase(), end, rest);
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    // setp put the write position back at the start, so it must move past the kept bytes.
    pbump(static_cast<int>(rest));
    // The converted bytes have left the buffer by now, so a failed sink does not get them again.
    return wide_.empty() || sink_(wide_);
}

} // namespace verolune::cli
