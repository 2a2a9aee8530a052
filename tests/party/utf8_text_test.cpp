/*
 * Checks isUtf8() with one table of valid texts and malformed byte strings, each with the answer
 * expected.
 */
#include <string>

#include <gtest/gtest.h>

#include "named_rows.h"
#include "utf8_text.h"

namespace verolune::cli {
namespace {

using verolune::testing::PrintTo;

struct TextCase {
    const char* meaning;
    const char* text;
    bool utf8;
};

class IsUtf8 : public ::testing::TestWithParam<TextCase> { };

TEST_P(IsUtf8, TellsTextFromOtherBytes)
{
    EXPECT_EQ(isUtf8(GetParam().text), GetParam().utf8);
}

// Three rows have lead and continuation bytes in the right pattern and still must fail: C0 AF
// spells "/" in two bytes, ED A0 80 is U+D800, and F4 90 80 80 is U+110000, one past the last code
// point.
INSTANTIATE_TEST_SUITE_P(Texts, IsUtf8,
    ::testing::Values(TextCase{"empty", "", true}, TextCase{"ascii", "5000", true},
        TextCase{"two_byte_characters", "Ladrão", true}, TextCase{"three_byte_characters", "１２", true},
        TextCase{"four_byte_character", "\xf0\x9f\x8e\xb2", true}, TextCase{"lone_continuation_byte", "a\x80", false},
        TextCase{"cut_short_at_the_end", "Ladr\xc3", false}, TextCase{"overlong_form", "\xc0\xaf", false},
        TextCase{"surrogate", "\xed\xa0\x80", false}, TextCase{"past_the_last_code_point", "\xf4\x90\x80\x80", false}),
    verolune::testing::rowName);

} // namespace
} // namespace verolune::cli
