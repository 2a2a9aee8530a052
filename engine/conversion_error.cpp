/*
 * Builds conversion errors, translating the pattern before the value goes in, and punctuates their
 * report text.
 */
#include "conversion_error.h"

#include "translation.h"

namespace verolune {

ConversionError conversionError(std::string_view pattern, std::string_view value)
{
    return ConversionError(design::formatted(design::translated(pattern), {value}));
}

std::string errorReportText(std::string message)
{
    // Unsigned, so a last byte of 0x80 or more, as in UTF-8 'é', still gets its stop.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') {
        message += '.';
    }
    return message;
}

} // namespace verolune
