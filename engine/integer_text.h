// Integer fields are read and written as the user sees them: the platform's classic
// text-to-integer rules, so pasted hexadecimal and signed forms behave as they always have.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "conversion_error.h"

namespace verolune {

// Leading spaces, then an optional sign and decimal digits within the signed 32-bit range, or one
// of "$", "x", "X", "0x", "0X" and up to 32 bits of hexadecimal read as signed. Nothing may follow
// the last digit. Anything else throws ConversionError("'<text>' is not a valid integer value").
std::int32_t StrToInt(std::string_view text);

// Plain decimal, leading minus for negatives, no grouping.
std::string IntToStr(std::int32_t value);

} // namespace verolune
