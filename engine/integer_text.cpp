#include "integer_text.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>

#include "translation.h"

namespace verolune {

namespace {

// Parses the whole of digits (at least one) in base; nullopt when anything else is there or the
// value does not fit in T.
template <typename T> std::optional<T> parseDigits(std::string_view digits, int base)
{
    if (digits.empty() || digits.front() == '-' || digits.front() == '+') {
        return std::nullopt;
    }
    T value{};
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value, base);
    if (error != std::errc{} || stop != end) {
        return std::nullopt;
    }
    return value;
}

std::optional<std::int32_t> parseHexadecimal(std::string_view digits)
{
    const auto bits = parseDigits<std::uint32_t>(digits, 16);
    if (!bits) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(*bits); // two's complement: $FFFFFFFF reads as -1
}

std::optional<std::int32_t> parseDecimal(std::string_view text)
{
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // One more than the largest positive value, so that the most negative one parses too.
    constexpr std::int64_t limit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    const auto magnitude = parseDigits<std::int64_t>(text, 10);
    if (!magnitude || *magnitude > limit || (!negative && *magnitude == limit)) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(negative ? -*magnitude : *magnitude);
}

std::optional<std::int32_t> parse(std::string_view text)
{
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    for (const std::string_view prefix : {"0x", "0X", "$", "x", "X"}) {
        if (text.starts_with(prefix)) {
            return parseHexadecimal(text.substr(prefix.size()));
        }
    }
    return parseDecimal(text);
}

} // namespace

std::int32_t StrToInt(std::string_view text)
{
    if (const auto value = parse(text)) {
        return *value;
    }
    // The platform's own message, which the Portuguese program never translated.
    throw conversionError(design::N_("'%1' is not a valid integer value"), text);
}

std::string IntToStr(std::int32_t value)
{
    return std::to_string(value);
}

} // namespace verolune
