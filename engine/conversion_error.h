// What a conversion reports when a text is not a value it can use, and how the application's
// error report words it.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace verolune {

// A text that is not a value the conversion can use. Its message is shown to the user as it is.
class ConversionError final : public std::runtime_error {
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

// A ConversionError in the language the program shows: the translation of a Portuguese pattern
// marked with N_, with %1 as the value.
ConversionError conversionError(std::string_view pattern, std::string_view value = {});

// The text of the application's error report: a full stop is added when the message's last byte
// sorts above '.'.
std::string errorReportText(std::string message);

} // namespace verolune
