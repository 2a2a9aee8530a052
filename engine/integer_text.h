// Integer fields are read and written as the user sees them: the platform's classic
// text-to-integer rules, so pasted hexadecimal and signed forms behave as they always have.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace verolune {

// A text that is not a value the conversion can use. Its message is shown to the user as it is.
class ConversionError : public std::runtime_error {
public:
    explicit ConversionError(const std::string& message)
        : std::runtime_error(message)
        , message_(message)
    {
    }

    // The whole message. A pasted text may hold a NUL, where what() would stop short.
    const std::string& message() const noexcept { return message_; }

private:
    std::string message_;
};

// Leading spaces, then an optional sign and decimal digits within the signed 32-bit range, or one
// of "$", "x", "X", "0x", "0X" and up to 32 bits of hexadecimal read as signed. Nothing may follow
// the last digit. Anything else throws ConversionError("'<text>' is not a valid integer value").
std::int32_t StrToInt(std::string_view text);

// Plain decimal, leading minus for negatives, no grouping.
std::string IntToStr(std::int32_t value);

// The text of the application's error report: a full stop is added when the message's last byte
// sorts above '.'.
std::string errorReportText(std::string message);

} // namespace verolune
