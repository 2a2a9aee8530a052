/*
 * Checks that codePointCount counts characters, not bytes, and returns no count for text that is
 * not well-formed UTF-8. Each CountCase row feeds the one parameterized test, and its meaning
 * names the test and is what gtest prints for it.
 */
#include <optional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "utf8_text.h"

namespace verolune::cli {
namespace {

struct CountCase {
    const char* meaning;
    const char* text;
    std::optional<std::size_t> count;
};

// gtest finds this through the argument's namespace, so it has to stay beside CountCase.
void PrintTo(const CountCase& row, std::ostream* out)
{
    *out << row.meaning;
}

class CodePointCount : public ::testing::TestWithParam<CountCase> { };

TEST_P(CodePointCount, CountsCharactersOrRefusesTheText)
{
    EXPECT_EQ(codePointCount(GetParam().text), GetParam().count);
}

// An empty text is valid and counts 0, which differs from nullopt.
INSTANTIATE_TEST_SUITE_P(Texts, CodePointCount,
    ::testing::Values(CountCase{"empty", "", 0}, CountCase{"ascii", "5000", 4},
        CountCase{"two_byte_characters", "Ladrão", 6}, CountCase{"three_byte_characters", "１２", 2},
        CountCase{"four_byte_character", "\xf0\x9f\x8e\xb2", 1},
        CountCase{"lone_continuation_byte", "a\x80", std::nullopt},
        CountCase{"cut_short_at_the_end", "Ladr\xc3", std::nullopt},
        CountCase{"overlong_form", "\xc0\xaf", std::nullopt}, CountCase{"surrogate", "\xed\xa0\x80", std::nullopt},
        CountCase{"past_the_last_code_point", "\xf4\x90\x80\x80", std::nullopt}),
    [](const auto& info) { return std::string(info.param.meaning); });

} // namespace
} // namespace verolune::cli
