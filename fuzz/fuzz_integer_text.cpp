// StrToInt over arbitrary bytes: it refuses a text with the one message the user sees, or reads a
// value that writes back canonically; and it accepts exactly what a plain reading of the rules
// accepts, with the same value.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "integer_text.h"

namespace {

constexpr std::int64_t kInt32Span = std::int64_t{1} << 32;
constexpr std::int64_t kInt32Top = std::int64_t{1} << 31; // one past the largest positive value

int hexDigitValue(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// One or more hexadecimal digits within 32 bits, read as signed.
std::optional<std::int32_t> referenceHex(std::string_view digits)
{
    if (digits.empty()) {
        return std::nullopt;
    }
    std::int64_t bits = 0;
    for (const char c : digits) {
        const int digit = hexDigitValue(c);
        if (digit < 0) {
            return std::nullopt;
        }
        bits = bits * 16 + digit;
        if (bits >= kInt32Span) {
            return std::nullopt;
        }
    }
    return static_cast<std::int32_t>(bits >= kInt32Top ? bits - kInt32Span : bits);
}

// An optional sign, then one or more decimal digits within the signed 32-bit range.
std::optional<std::int32_t> referenceDecimal(std::string_view text)
{
    const bool negative = !text.empty() && text.front() == '-';
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        text.remove_prefix(1);
    }
    if (text.empty()) {
        return std::nullopt;
    }
    std::int64_t magnitude = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        magnitude = magnitude * 10 + (c - '0');
        if (magnitude > kInt32Top) {
            return std::nullopt;
        }
    }
    if (!negative && magnitude == kInt32Top) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

std::optional<std::int32_t> referenceValue(std::string_view text)
{
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    for (const std::string_view prefix : {"0x", "0X", "$", "x", "X"}) {
        if (text.starts_with(prefix)) {
            return referenceHex(text.substr(prefix.size()));
        }
    }
    return referenceDecimal(text);
}

// Plain decimal digits, a minus for negatives, built digit by digit.
std::string canonicalDecimal(std::int32_t value)
{
    std::int64_t magnitude = value < 0 ? -std::int64_t{value} : value;
    std::string digits;
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + magnitude % 10));
        magnitude /= 10;
    } while (magnitude != 0);
    return value < 0 ? "-" + digits : digits;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::optional<std::int32_t> expected = referenceValue(text);

    std::int32_t value = 0;
    try {
        value = verolune::StrToInt(text);
    } catch (const verolune::ConversionError& error) {
        FUZZ_CHECK(!expected);
        const std::string message = "'" + text + "' is not a valid integer value";
        FUZZ_CHECK(error.message() == message);
        // what() is a C string: it stops at a NUL byte.
        FUZZ_CHECK(error.what() == message.substr(0, message.find('\0')));
        return 0;
    }
    FUZZ_CHECK(expected);
    FUZZ_CHECK(value == *expected);

    const std::string written = verolune::IntToStr(value);
    FUZZ_CHECK(written == canonicalDecimal(value));
    FUZZ_CHECK(verolune::StrToInt(written) == value);
    return 0;
}
