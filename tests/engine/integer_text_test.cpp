/*
 * Pins how StrToInt reads text as a 32-bit integer and how IntToStr and errorReportText write
 * their output. Two tables drive the reading: texts that must give a value, and texts that must
 * raise ConversionError with an exact message; each row runs as a test of its own. Single tests
 * then cover an embedded NUL, the decimal output and the full stop that ends a report. They share
 * no state, so their order does not matter.
 */
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "integer_text.h"
#include "named_rows.h"

namespace verolune {
namespace {

using verolune::testing::PrintTo;

struct Accepted {
    const char* meaning;
    const char* text;
    std::int32_t value;
};

class IntegerTextAccepted : public ::testing::TestWithParam<Accepted> { };

TEST_P(IntegerTextAccepted, ReadsTheValue)
{
    EXPECT_EQ(StrToInt(GetParam().text), GetParam().value);
}

// Hexadecimal is read as a 32-bit pattern: $80000000 has only the top bit set and gives
// -2147483648, while $FFFFFFFF gives -1. Leading zeros do not count towards the width, so the nine
// digits of $000000001 still give 1.
INSTANTIATE_TEST_SUITE_P(Forms, IntegerTextAccepted,
    ::testing::Values(Accepted{"plain_digits", "5000", 5000}, Accepted{"leading_zeros", "007", 7},
        Accepted{"leading_spaces", "   42", 42}, Accepted{"plus_sign", "+12", 12}, Accepted{"minus_sign", "-9", -9},
        Accepted{"minus_zero", "-0", 0}, Accepted{"largest", "2147483647", 2147483647},
        Accepted{"smallest", "-2147483648", INT32_MIN}, Accepted{"dollar_hex", "$1F", 31},
        Accepted{"x_hex", "xff", 255}, Accepted{"capital_x_hex", "XaB", 171}, Accepted{"zero_x_hex", "0x10", 16},
        Accepted{"zero_capital_x_hex", "0X7fffffff", 2147483647},
        Accepted{"hex_top_bit_is_negative", "$80000000", INT32_MIN},
        Accepted{"hex_all_ones_is_minus_one", "$FFFFFFFF", -1}, Accepted{"hex_leading_zeros", "$000000001", 1},
        Accepted{"spaces_then_hex", "  $10", 16}),
    verolune::testing::rowName);

struct Rejected {
    const char* meaning;
    const char* text;
};

class IntegerTextRejected : public ::testing::TestWithParam<Rejected> { };

TEST_P(IntegerTextRejected, RaisesTheConversionErrorNamingTheText)
{
    const std::string text = GetParam().text;
    try {
        StrToInt(text);
        // FAIL records the failure and returns, so an accepted text cannot pass by skipping the
        // catch.
        FAIL() << "accepted '" << text << "'";
    } catch (const ConversionError& error) {
        EXPECT_EQ(std::string(error.what()), "'" + text + "' is not a valid integer value");
    }
}

// Spaces may lead but not trail, and a sign may not stand before a hexadecimal prefix. The decimal
// limits are tried one step outside the range, at 2147483648 and -2147483649.
INSTANTIATE_TEST_SUITE_P(Forms, IntegerTextRejected,
    ::testing::Values(Rejected{"empty", ""}, Rejected{"only_spaces", "   "}, Rejected{"trailing_space", "12 "},
        Rejected{"leading_tab", "\t12"}, Rejected{"sign_alone", "-"}, Rejected{"two_signs", "+-1"},
        Rejected{"space_after_sign", "- 1"}, Rejected{"past_largest", "2147483648"},
        Rejected{"past_smallest", "-2147483649"}, Rejected{"many_digits", "99999999999999999999"},
        Rejected{"prefix_alone", "$"}, Rejected{"zero_x_alone", "0x"}, Rejected{"sign_before_hex", "-$10"},
        Rejected{"hex_past_32_bits", "$100000000"}, Rejected{"hex_digit_in_decimal", "12a"},
        Rejected{"decimal_point", "1.5"}, Rejected{"grouping", "1.000"}, Rejected{"letters", "abc"},
        Rejected{"non_latin_digits", "\xd9\xa1\xd9\xa2"}),
    verolune::testing::rowName);

TEST(IntegerText, EmbeddedNulIsRejected)
{
    using namespace std::string_literals;
    // The s suffix keeps the NUL, giving three characters; a plain literal would end at it and be
    // read as 12.
    EXPECT_THROW(StrToInt("12\0"s), ConversionError);
}

TEST(IntegerText, WritesPlainDecimal)
{
    EXPECT_EQ(IntToStr(0), "0");
    EXPECT_EQ(IntToStr(190000), "190000");
    EXPECT_EQ(IntToStr(-35910), "-35910");
    EXPECT_EQ(IntToStr(INT32_MIN), "-2147483648");
}

TEST(ErrorReport, AddsAFullStopOnlyAfterCharactersSortingAboveIt)
{
    EXPECT_EQ(errorReportText("'x' is not a valid integer value"), "'x' is not a valid integer value.");
    EXPECT_EQ(errorReportText("Pronto."), "Pronto.");
    EXPECT_EQ(errorReportText("Pronto!"), "Pronto!"); // '!' sorts below '.'
    // In UTF-8 the last byte of this text is 0xA3, which is negative as a signed char and would
    // then sort below the full stop.
    EXPECT_EQ(errorReportText("'$' não é válido ã"), "'$' não é válido ã.");
    EXPECT_EQ(errorReportText(""), "");
}

} // namespace
} // namespace verolune
