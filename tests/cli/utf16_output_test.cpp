// The UTF-16 a Windows console is given: whole characters only, however the UTF-8 was cut by the
// writes and flushes that carried it.
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "named_rows.h"
#include "utf16_output.h"

namespace verolune::cli {
namespace {

using verolune::testing::PrintTo;

struct OutputCase {
    const char* meaning;
    // Written one after the other, each followed by a flush.
    std::vector<std::string> pieces;
    std::u16string shown;
};

class Utf16OutputShows : public ::testing::TestWithParam<OutputCase> { };

TEST_P(Utf16OutputShows, WholeCharactersInUtf16)
{
    std::u16string shown;
    std::vector<std::u16string> handed;
    {
        Utf16Output output([&](std::u16string_view text) {
            handed.emplace_back(text);
            shown += text;
            return true;
        });
        std::ostream stream(&output);
        for (const std::string& piece : GetParam().pieces) {
            stream << piece << std::flush;
        }
    }
    EXPECT_EQ(shown, GetParam().shown);
    for (const std::u16string& text : handed) {
        EXPECT_FALSE(text.empty());
        // No piece ends on the first half of a surrogate pair.
        EXPECT_FALSE(text.back() >= 0xD800 && text.back() <= 0xDBFF);
    }
}

const std::string kLong = std::string(4095, 'a') + "ã";

INSTANTIATE_TEST_SUITE_P(Texts, Utf16OutputShows,
    ::testing::Values(OutputCase{"accents", {"Nível: 4\nLadrão\n"}, u"Nível: 4\nLadrão\n"},
        OutputCase{"character_cut_by_a_flush", {"Ladr\xC3", "\xA3o"}, u"Ladrão"},
        OutputCase{"four_byte_character_cut_twice", {"\xF0\x9F", "\x8E", "\xB2!"}, u"\U0001F3B2!"},
        OutputCase{"character_cut_by_the_buffer_end", {kLong}, u"" + std::u16string(4095, u'a') + u"ã"},
        OutputCase{"bytes_not_utf8_show_as_replacement",
            {"a\xFF"
             "b\xC3"},
            u"a\uFFFDb\uFFFD"}),
    verolune::testing::rowName);

TEST(Utf16Output, FailsTheStreamWhenTheConsoleRefuses)
{
    Utf16Output output([](std::u16string_view) { return false; });
    std::ostream stream(&output);
    stream << "Nível" << std::flush;
    EXPECT_TRUE(stream.bad());
}

} // namespace
} // namespace verolune::cli
