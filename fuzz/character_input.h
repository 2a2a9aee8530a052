// The bytes a fuzzer hands over, read as a character for the Convert command, and the same format
// written from plain texts for the seed corpus. The decoding leans towards inputs that reach deep:
// mostly real class names, and XP and bonus texts that are mostly numbers in the forms the rules
// accept, near the values where tables and 32-bit limits change.
#pragma once

#include <array>
#include <cinttypes>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "converter.h"
#include "recording_view.h"
#include "xp_tables.h"

namespace verolune::fuzz {

using testing::RowTexts;

struct CharacterInput {
    int type = 0;
    std::array<RowTexts, kRowCount> rows;
};

// Bytes from the front; zeros once they run out, so every input decodes.
class ByteReader final {
public:
    ByteReader(const std::uint8_t* data, std::size_t size)
        : data_(data)
        , size_(size)
    {
    }

    std::uint8_t byte() { return position_ < size_ ? data_[position_++] : 0; }

    std::uint32_t word()
    {
        std::uint32_t value = 0;
        for (int shift = 0; shift < 32; shift += 8) {
            value |= std::uint32_t{byte()} << shift;
        }
        return value;
    }

    std::string bytes(std::size_t count)
    {
        std::string text;
        while (count-- > 0 && position_ < size_) {
            text += static_cast<char>(data_[position_++]);
        }
        return text;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t position_ = 0;
};

// Type byte: its low three bits pick one of these; with all five high bits set, four more bytes
// give any int.
inline constexpr std::array<int, 8> kTypeOfByte{0, 1, 2, 0, 1, 2, 3, -1};
inline constexpr std::uint8_t kAnyTypeByte = 0xF8;

// Class byte: below kEmptyClassByte the low three bits name a class; then the empty text; from
// kLiteralClassByte on, a literal text follows.
inline constexpr std::uint8_t kEmptyClassByte = 192;
inline constexpr std::uint8_t kLiteralClassByte = 224;

// Number texts: the low three bits of the mode byte say how the text is made.
enum NumberForm : std::uint8_t {
    kLiteral = 0, // length byte (0 to 16), then that many bytes
    kEmpty = 1,
    kDecimal = 2, // four bytes, little-endian, as signed decimal
    kHexadecimal = 3, // four bytes after a prefix; mode bits 3-5 pick the prefix, bit 7 lower case
    kNearAnAnchor = 4, // anchor byte and a signed delta byte, in decimal, possibly past 32 bits
    kDecorated = 5, // two bytes, signed: leading spaces (bits 3-4), '+' (bit 5), leading zeros (bits 6-7)
    kPercent = 6, // one byte, -128 to 127: where bonuses live
    kTrailingByte = 7, // a decimal as kPercent, then one more byte that should spoil it
};
inline constexpr std::size_t kMaxLiteral = 16;
inline constexpr std::array<std::string_view, 5> kHexPrefixes{"$", "x", "X", "0x", "0X"};

// Where behaviour changes: 32-bit limits, class and third-edition tops, bonuses that overflow.
inline constexpr std::array<std::int64_t, 16> kAnchors{std::numeric_limits<std::int32_t>::min(),
    std::numeric_limits<std::int32_t>::max(), 0, 100, -100, std::int64_t{1} << 32, 2200000, 2700000, 3000000, 3500000,
    3600000, 3750000, 190000, -71582, 21474836, -170000000};

inline std::string decimal(std::int64_t value)
{
    return std::to_string(value);
}

inline std::string readNumberText(ByteReader& in)
{
    const std::uint8_t mode = in.byte();
    switch (static_cast<NumberForm>(mode & 7)) {
    case kLiteral:
        return in.bytes(in.byte() % (kMaxLiteral + 1));
    case kEmpty:
        return {};
    case kDecimal:
        return decimal(static_cast<std::int32_t>(in.word()));
    case kHexadecimal: {
        char digits[9];
        std::snprintf(digits, sizeof digits, (mode & 0x80) ? "%" PRIx32 : "%" PRIX32, in.word());
        return std::string(kHexPrefixes[((mode >> 3) & 7) % kHexPrefixes.size()]) + digits;
    }
    case kNearAnAnchor: {
        const std::int64_t anchor = kAnchors[in.byte() % kAnchors.size()];
        return decimal(anchor + static_cast<std::int8_t>(in.byte()));
    }
    case kDecorated: {
        const std::uint8_t low = in.byte();
        const auto value = static_cast<std::int16_t>(low | in.byte() << 8);
        std::string text(std::size_t{(mode >> 3) & 3u}, ' ');
        text += value < 0 ? "-" : ((mode >> 5) & 1) ? "+" : "";
        text += std::string(std::size_t{(mode >> 6) & 3u}, '0');
        return text + decimal(value < 0 ? -std::int32_t{value} : value);
    }
    case kPercent:
        return decimal(static_cast<std::int8_t>(in.byte()));
    case kTrailingByte: {
        std::string text = decimal(static_cast<std::int8_t>(in.byte()));
        return text + static_cast<char>(in.byte());
    }
    }
    return {};
}

inline std::string readClassText(ByteReader& in)
{
    const std::uint8_t pick = in.byte();
    if (pick < kEmptyClassByte) {
        return std::string(kClassNames[pick % kClassNames.size()]);
    }
    if (pick < kLiteralClassByte) {
        return {};
    }
    return in.bytes(in.byte() % (kMaxLiteral + 1));
}

inline CharacterInput decodeCharacter(const std::uint8_t* data, std::size_t size)
{
    ByteReader in(data, size);
    CharacterInput character;
    const std::uint8_t typeByte = in.byte();
    character.type
        = (typeByte & kAnyTypeByte) == kAnyTypeByte ? static_cast<std::int32_t>(in.word()) : kTypeOfByte[typeByte & 7];
    for (RowTexts& row : character.rows) {
        row.className = readClassText(in);
        row.xp = readNumberText(in);
        row.bonus = readNumberText(in);
    }
    return character;
}

// Writes texts of up to kMaxLiteral bytes as literals, so they decode back unchanged.
inline std::vector<std::uint8_t> encodeCharacter(const CharacterInput& character)
{
    std::vector<std::uint8_t> out;
    switch (character.type) {
    case 3:
        out.push_back(6);
        break;
    case -1:
        out.push_back(7);
        break;
    default:
        out.push_back(static_cast<std::uint8_t>(character.type));
    }
    const auto literal = [&out](std::string_view text) {
        out.push_back(static_cast<std::uint8_t>(text.size()));
        out.insert(out.end(), text.begin(), text.end());
    };
    const auto number = [&](std::string_view text) {
        if (text.empty()) {
            out.push_back(kEmpty);
            return;
        }
        out.push_back(kLiteral);
        literal(text);
    };
    for (const RowTexts& row : character.rows) {
        std::size_t name = 0;
        while (name < kClassNames.size() && kClassNames[name] != row.className) {
            ++name;
        }
        if (name < kClassNames.size()) {
            out.push_back(static_cast<std::uint8_t>(name));
        } else if (row.className.empty()) {
            out.push_back(kEmptyClassByte);
        } else {
            out.push_back(kLiteralClassByte);
            literal(row.className);
        }
        number(row.xp);
        number(row.bonus);
    }
    return out;
}

} // namespace verolune::fuzz
