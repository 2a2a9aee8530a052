/*
 * Turns a byte stream into UTF-8 behind a stream buffer, so a reader pulls decoded text without
 * knowing the encoding. underflow() calls decodeBlock(), which fills raw_, has decode() append to
 * text_ by the current encoding, and lets release() move given_ past the last complete line. The
 * text after given_ is held back until its line ends. When bytes cannot be decoded, fail() drops
 * that held line, records the problem and finishes the stream, so the reader sees an ordinary end
 * and the caller has to look at the problem afterwards.
 */
#include "text_decoder.h"

#include <array>
#include <cstring>
#include <iterator>
#include <string_view>
#include <utility>

#include <boost/locale/utf.hpp>

#include "translation.h"

namespace verolune::cli {

namespace {

using Utf8 = boost::locale::utf::utf_traits<char>;

constexpr std::size_t kBlockSize = 1 << 16;
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LeMark = "\xFF\xFE";
constexpr std::string_view kUtf16BeMark = "\xFE\xFF";

// Bytes 0x80 to 0x9F in Windows-1252; the five it leaves undefined are 0. The others are Latin-1's.
constexpr std::array<char16_t, 32> kWindows1252High{0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6,
    0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0, 0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC,
    0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178};

using design::N_;
using design::translated;

// why is the translation of a text marked with N_, with its values filled in.
std::string notRead(std::string_view why)
{
    return design::formatted(translated(N_("o arquivo não está em nenhuma das codificações que o programa lê "
                                           "(UTF-8, UTF-16 com marca de ordem de bytes ou Windows-1252): %1 "
                                           "Salve a planilha como \"CSV UTF-8\".")),
        {why});
}

std::string_view utf16Name(TextEncoding encoding)
{
    return encoding == TextEncoding::Utf16Le ? "UTF-16 LE" : "UTF-16 BE";
}

// 0x81 gives the digits 8 (the high four bits) and 1 (the low four), so "0x81".
std::string hexByte(unsigned char byte)
{
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    return {'0', 'x', kDigits[byte >> 4], kDigits[byte & 0xF]};
}

} // namespace

TextDecoder::TextDecoder(std::istream& in)
    : in_(in)
    , raw_(kBlockSize)
{
}

TextDecoder::int_type TextDecoder::underflow()
{
    // What the reader had is dropped; the line still waiting for its end stays.
    text_.erase(0, given_);
    given_ = 0;
    // A block can release nothing, as when a line is longer than the block. Returning then would
    // look like the end of the stream, so decoding goes on until there is text or the input is
    // finished.
    while (given_ == 0 && !finished_) {
        decodeBlock();
    }
    // Set only after the loop, because appending to text_ can move its storage and leave the old
    // pointers dangling.
    setg(text_.data(), text_.data(), text_.data() + given_);
    return given_ == 0 ? traits_type::eof() : traits_type::to_int_type(text_.front());
}

void TextDecoder::decodeBlock()
{
    const bool first = !started_;
    started_ = true;
    // raw_ starts with the bytes of a character the last block cut.
    in_.read(raw_.data() + rawEnd_, static_cast<std::streamsize>(raw_.size() - rawEnd_));
    rawEnd_ += static_cast<std::size_t>(in_.gcount());
    // A block is only short at the end of the stream.
    const bool atEnd = !in_;
    std::size_t from = 0;
    // Marks count only at the very start. The UTF-16 ones are stepped over with from, so they
    // never reach the text.
    if (first) {
        const std::string_view start(raw_.data(), rawEnd_);
        // The UTF-8 mark stays in the text, where the CSV reader skips it.
        if (start.starts_with(kUtf8Mark)) {
            encoding_ = TextEncoding::Utf8;
        } else if (start.starts_with(kUtf16LeMark)) {
            encoding_ = TextEncoding::Utf16Le;
            from = kUtf16LeMark.size();
        } else if (start.starts_with(kUtf16BeMark)) {
            encoding_ = TextEncoding::Utf16Be;
            from = kUtf16BeMark.size();
        }
    }
    // stop is the first byte not decoded yet: the start of a character cut by the block's end, or
    // of the bytes that failed.
    const std::size_t stop = decode(from, atEnd);
    // fail() has already released what may be given; going on would release again and could reset
    // finished_.
    if (finished_) {
        return;
    }
    // The cut character, three bytes at most, moves to the front, where the next read continues
    // after it. The ranges may overlap, hence memmove.
    std::memmove(raw_.data(), raw_.data() + stop, rawEnd_ - stop);
    rawEnd_ -= stop;
    finished_ = atEnd;
    // At the end the last line is given even without a line end.
    release(atEnd);
}

std::size_t TextDecoder::decode(std::size_t from, bool atEnd)
{
    switch (encoding_) {
    case TextEncoding::Ascii:
        return decideEncoding(from, atEnd);
    case TextEncoding::Utf8:
        return passThrough(from);
    case TextEncoding::Utf16Le:
    case TextEncoding::Utf16Be:
        return decodeUtf16(from, atEnd);
    case TextEncoding::Windows1252:
        return decodeWindows1252(from);
    }
    return rawEnd_;
}

// ASCII bytes read the same in UTF-8 and Windows-1252, so the choice waits for the first byte from
// 0x80 up. C3 A9 decodes and chooses UTF-8; E9 followed by a comma does not, and chooses
// Windows-1252. The choice then holds for the rest of the stream.
std::size_t TextDecoder::decideEncoding(std::size_t from, bool atEnd)
{
    const char* const data = raw_.data();
    for (std::size_t at = from; at < rawEnd_; ++at) {
        const auto byte = static_cast<unsigned char>(data[at]);
        if (byte == 0) {
            // The text before the null byte goes in first, so that fail() can give its complete
            // lines and count them.
            text_.append(data + from, at - from);
            fail(notRead(translated(N_("tem um byte nulo, como um texto em UTF-16 sem a marca."))));
            return at;
        }
        if (byte < 0x80) {
            continue;
        }
        text_.append(data + from, at - from);
        const char* position = data + at;
        const auto codePoint = Utf8::decode(position, data + rawEnd_);
        // The block may have cut the character, so the decision is left to the next block, which
        // starts with these bytes. At the end of the stream nothing can complete it, and it counts
        // as Windows-1252.
        if (codePoint == boost::locale::utf::incomplete && !atEnd) {
            return at;
        }
        encoding_ = codePoint == boost::locale::utf::illegal || codePoint == boost::locale::utf::incomplete
            ? TextEncoding::Windows1252
            : TextEncoding::Utf8;
        // encoding_ is no longer Ascii here, so this goes to another decoder and cannot come back.
        return decode(at, atEnd);
    }
    text_.append(data + from, rawEnd_ - from);
    return rawEnd_;
}

// UTF-8 as it comes, as the reader always took it: a byte that is not UTF-8 later on reaches the
// row that holds it, whose checks say so.
std::size_t TextDecoder::passThrough(std::size_t from)
{
    const char* const start = raw_.data() + from;
    const auto* const nul = static_cast<const char*>(std::memchr(start, 0, rawEnd_ - from));
    if (nul != nullptr) {
        text_.append(start, nul);
        fail(notRead(translated(N_("tem um byte nulo, que nenhum texto tem."))));
        return from + static_cast<std::size_t>(nul - start);
    }
    text_.append(start, rawEnd_ - from);
    return rawEnd_;
}

std::size_t TextDecoder::decodeWindows1252(std::size_t from)
{
    for (std::size_t at = from; at < rawEnd_; ++at) {
        const auto byte = static_cast<unsigned char>(raw_[at]);
        if (byte == 0) {
            fail(notRead(translated(N_("tem um byte nulo, que nenhum texto tem."))));
            return at;
        }
        if (byte < 0x80) {
            text_ += static_cast<char>(byte);
            continue;
        }
        // 0x80 takes entry 0, U+20AC, which becomes three UTF-8 bytes; 0xE9 is its own code point,
        // U+00E9, and becomes two.
        const char32_t codePoint = byte < 0xA0 ? kWindows1252High[byte - 0x80] : byte;
        // Null bytes were refused above, so 0 can only mean an undefined entry of the table.
        if (codePoint == 0) {
            fail(notRead(design::formatted(
                translated(N_("não é UTF-8, e o byte %1 não existe em Windows-1252.")), {hexByte(byte)})));
            return at;
        }
        Utf8::encode(codePoint, std::back_inserter(text_));
    }
    return rawEnd_;
}

std::size_t TextDecoder::decodeUtf16(std::size_t from, bool atEnd)
{
    const bool littleEndian = encoding_ == TextEncoding::Utf16Le;
    // Each with the encoding as %1.
    const auto failUtf16
        = [&](std::string_view why) { fail(notRead(design::formatted(translated(why), {utf16Name(encoding_)}))); };
    std::size_t at = from;
    // An odd last byte stays undecoded and is joined by its other half in the next block.
    for (; rawEnd_ - at >= 2; at += 2) {
        const auto first = static_cast<unsigned char>(raw_[at]);
        const auto second = static_cast<unsigned char>(raw_[at + 1]);
        const auto unit = static_cast<char16_t>(littleEndian ? first | second << 8 : first << 8 | second);
        const bool high = unit >= 0xD800 && unit <= 0xDBFF;
        const bool low = unit >= 0xDC00 && unit <= 0xDFFF;
        // highSurrogate_ is a member because the two halves of a pair may fall in different
        // blocks.
        if (highSurrogate_ != 0) {
            if (!low) {
                failUtf16(N_("começa como %1, mas tem a primeira metade de um par substituto sem a segunda."));
                return at;
            }
            // Each half carries ten bits: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 =
            // 0x1F600.
            Utf8::encode(
                0x10000 + ((char32_t(highSurrogate_) - 0xD800) << 10) + (unit - 0xDC00), std::back_inserter(text_));
            highSurrogate_ = 0;
        } else if (high) {
            highSurrogate_ = unit;
        } else if (low) {
            failUtf16(N_("começa como %1, mas tem a segunda metade de um par substituto sem a primeira."));
            return at;
        } else if (unit == 0) {
            failUtf16(N_("começa como %1, mas tem um caractere nulo, que nenhum texto tem."));
            return at;
        } else {
            Utf8::encode(unit, std::back_inserter(text_));
        }
    }
    // Before the end, a spare byte or a waiting first half is only a cut between blocks; at the
    // end nothing can complete it.
    if (atEnd && (at != rawEnd_ || highSurrogate_ != 0)) {
        failUtf16(N_("começa como %1, mas termina no meio de um caractere."));
    }
    return at;
}

void TextDecoder::fail(std::string message)
{
    release(false);
    text_.resize(given_);
    finished_ = true;
    problem_ = EncodingProblem{lineEnds_ + 1, std::move(message)};
}

void TextDecoder::release(bool atEnd)
{
    std::size_t end = text_.size();
    if (!atEnd) {
        // From "ab\ncd" with nothing given yet, "ab\n" is released and "cd" waits, so a bad byte
        // later in its line can still withdraw it. Without a new line end, given_ stays where it
        // is.
        const std::size_t lastLineEnd = text_.find_last_of("\r\n");
        end = lastLineEnd == std::string::npos || lastLineEnd < given_ ? given_ : lastLineEnd + 1;
    }
    // Line ends as the CSV reader counts them: LF, CRLF or a lone CR.
    for (std::size_t at = given_; at < end; ++at) {
        const char character = text_[at];
        // A CRLF is counted at its CR. The flag outlives the call, so the pair counts once even
        // when its halves are released separately.
        if (character == '\r' || (character == '\n' && !lastGivenWasCarriageReturn_)) {
            ++lineEnds_;
        }
        lastGivenWasCarriageReturn_ = character == '\r';
    }
    given_ = end;
}

} // namespace verolune::cli
