// Characters as the user sees them: Unicode's own conformance cases for the rules, then what an
// edit leaves in a field that is full.
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <boost/locale/utf.hpp>
#include <gtest/gtest.h>

#include "grapheme_break_table.h"
#include "named_rows.h"
#include "pasted_texts.h"
#include "user_characters.h"

namespace verolune {
namespace {

using testing::PrintTo;

// Each line of GraphemeBreakTest.txt is a text as hexadecimal code points with "÷" at every
// boundary and "×" wherever there is none, such as "÷ 0020 × 0308 ÷ 000D ÷". The boundaries are
// checked through fitEdit: pasted whole into an empty field of n characters, a text keeps exactly
// its first n.
TEST(UnicodeConformance, FindsEveryBoundaryOfGraphemeBreakTest)
{
    const std::filesystem::path path
        = std::filesystem::path(VEROLUNE_UNICODE_DATA_DIR) / "auxiliary" / "GraphemeBreakTest.txt";
    std::ifstream file(path);
    ASSERT_TRUE(file) << path << " is missing: install Debian's unicode-data (tools/install-deps test), or point "
                      << "VEROLUNE_UNICODE_DATA_DIR at a folder that holds auxiliary/GraphemeBreakTest.txt.";
    std::string line;
    std::getline(file, line);
    // Another Unicode version may put its boundaries elsewhere, so the case stops at this line
    // instead of reporting each one that moved.
    ASSERT_EQ(line, "# GraphemeBreakTest-" + std::string(grapheme::kUnicodeVersion) + ".txt")
        << "the conformance file is not of the table's Unicode version: run tools/generate-grapheme-table "
        << "on the same data, and update the rules if they changed.";

    int checkedLines = 0;
    for (int number = 2; std::getline(file, line); ++number) {
        // Cuts the trailing comment. Without a '#', find gives npos and the whole line is kept; a
        // line that is only a comment gives no fields and is skipped below.
        std::istringstream fields(line.substr(0, line.find('#')));
        std::string text;
        std::vector<std::size_t> boundaries; // byte offsets, the text's start and end included
        for (std::string field; fields >> field;) {
            if (field == "\u00f7") {
                // A boundary is where the bytes gathered so far end, so it is recorded before the
                // next code point is added. "÷ 0020 × 0308 ÷ 000D ÷" gives 0, 3 and 4: one byte
                // for the space, two for U+0308, one for the carriage return.
                boundaries.push_back(text.size());
            } else if (field != "\u00d7") {
                // Appends one to four bytes of UTF-8. A field that does not start with a
                // hexadecimal number makes std::stoul throw, which fails the case.
                boost::locale::utf::utf_traits<char>::encode(std::stoul(field, nullptr, 16), std::back_inserter(text));
            }
        }
        if (boundaries.empty()) {
            continue;
        }
        ++checkedLines;
        // Both ends are among the boundaries, so 0, 3 and 4 mean two characters.
        const std::size_t characters = boundaries.size() - 1;
        EXPECT_EQ(characterCount(text), characters) << "line " << number << ": " << line;
        // boundaries[limit] is where the first limit characters end. The full count is left out,
        // as nothing would be cut then; a text of one character is checked by characterCount
        // alone.
        for (std::size_t limit = 1; limit < characters; ++limit) {
            EXPECT_EQ(fitEdit("", text, limit).text.size(), boundaries[limit])
                << "line " << number << ", first " << limit << " characters: " << line;
        }
    }
    // Without this, a file with no test line after its heading would pass with nothing checked.
    EXPECT_GT(checkedLines, 0) << path << " holds no test line";
}

struct CountCase {
    const char* meaning;
    std::string text;
    std::size_t count;
};

class CharacterCount : public ::testing::TestWithParam<CountCase> { };

TEST_P(CharacterCount, CountsWhatTheUserSees)
{
    EXPECT_EQ(characterCount(GetParam().text), GetParam().count);
}

// The skin tone joins the thumb and two joiners tie the family together, so seven code points
// count 2; three regional indicators make one pair and one left over. The literal cut by a digit
// is in two pieces because a hexadecimal escape takes in every hexadecimal digit after it: \x821
// would be read as one escape.
INSTANTIATE_TEST_SUITE_P(Texts, CharacterCount,
    ::testing::Values(CountCase{"empty", "", 0}, CountCase{"digits", "12345678", 8},
        CountCase{"precomposed_and_combining_cedilla_alike", "\u00e7c\u0327", 2},
        CountCase{"skin_tone_and_zwj_family", "\U0001f44d\U0001f3fd\U0001f468\u200d\U0001f469\u200d\U0001f467", 2},
        CountCase{"flags_pair_regional_indicators", "\U0001f1e7\U0001f1f7\U0001f1f5", 2},
        CountCase{"cr_lf", "1\r\n2", 3},
        // Ill-formed UTF-8: each byte on its own, joining nothing around it.
        CountCase{"stray_continuation_byte", "a\x80", 2}, CountCase{"sequence_cut_short", "\xe2\x82", 2},
        CountCase{"sequence_cut_by_a_digit",
            "\xe2\x82"
            "1",
            3},
        CountCase{"overlong_form", "\xc0\xaf", 2}, CountCase{"surrogate", "\xed\xa0\x80", 3},
        CountCase{"past_the_last_code_point", "\xf4\x90\x80\x80", 4},
        CountCase{"combining_mark_after_a_bad_byte_stands_alone", "\xff\u0301", 2},
        CountCase{"zwj_does_not_reach_past_a_bad_byte", "\U0001f468\u200d\xff\U0001f469", 3}),
    testing::rowName);

// limit counts characters as the user sees them, while caret is an offset into text in UTF-16
// units, so the two part as soon as a character takes more than one unit. before and after are the
// field's whole text on either side of the edit.
struct EditCase {
    const char* meaning;
    std::string before;
    std::string after;
    std::size_t limit;
    std::string text;
    std::size_t caret;
};

class FitEdit : public ::testing::TestWithParam<EditCase> { };

TEST_P(FitEdit, KeepsWhatFitsAndPlacesTheCaret)
{
    const FittedEdit fitted = fitEdit(GetParam().before, GetParam().after, GetParam().limit);
    EXPECT_EQ(fitted.text, GetParam().text);
    EXPECT_EQ(fitted.caret, GetParam().caret);
}

// Three surrogate pairs and two joiners, 2+1+2+1+2 units, yet one character: kept after "1", it
// puts the caret at 9.
const std::string kFamily = "\U0001f468\u200d\U0001f469\u200d\U0001f467"; // 8 UTF-16 units
const std::string kDie = "\U0001f3b2"; // 2 UTF-16 units

// In the cut paste over a selection, "12" and "5678" are shared, which leaves room for 2 of the 8
// characters: "ab" stays and the caret is 2 + 2 = 4. In the last row the die's 2 units and seven
// digits put it at 9. A mark typed onto the last character of a full field is kept, because the
// count stays 8.
INSTANTIATE_TEST_SUITE_P(Edits, FitEdit,
    ::testing::Values(EditCase{"typing_at_the_end", "123", "1234", 8, "1234", 4},
        EditCase{"typing_at_the_end_of_a_full_field", "12345678", "123456789", 8, "12345678", 8},
        EditCase{"typing_in_the_middle", "1234", "12x34", 8, "12x34", 3},
        EditCase{"typing_in_the_middle_of_a_full_field", "12345678", "123x45678", 8, "12345678", 3},
        EditCase{"deleting", "1234", "124", 8, "124", 2},
        EditCase{"pasting_over_a_selection", "12345678", "12ab5678", 8, "12ab5678", 4},
        EditCase{"paste_over_a_selection_cut", "12345678", "12abcd5678", 8, "12ab5678", 4},
        EditCase{"paste_into_an_empty_field_cut", "", "1234567890", 8, "12345678", 8},
        EditCase{"paste_into_a_bonus_cut", "", "100", 2, "10", 2},
        // Where the texts alone cannot tell which "1" was typed.
        EditCase{"repeated_character_placed_by_the_longest_prefix", "11", "111", 8, "111", 3},
        EditCase{"combining_mark_kept_with_its_base", "", "1e\u0301x", 2, "1e\u0301", 3},
        EditCase{"combining_mark_typed_onto_the_last_character_of_a_full_field", "1234567e", "1234567e\u0301", 8,
            "1234567e\u0301", 9},
        EditCase{"decomposed_accents_fit_as_characters", "", "c\u0327c\u0327", 2, "c\u0327c\u0327", 4},
        EditCase{"emoji_zwj_sequence_kept_whole", "", "1" + kFamily + "2", 2, "1" + kFamily, 9},
        EditCase{"emoji_zwj_sequence_left_out_whole", "1", "12" + kFamily, 2, "12", 2},
        EditCase{"flags_kept_in_pairs", "", "\U0001f1e7\U0001f1f7\U0001f1f5\U0001f1f9\U0001f1e6\U0001f1f4", 2,
            "\U0001f1e7\U0001f1f7\U0001f1f5\U0001f1f9", 8},
        EditCase{"cr_lf_is_one_character", "", "1\r\n2", 2, "1\r\n", 3},
        // Over the limit already (a text set before the limit held): the edit's text goes, and the
        // rest is cut at its end.
        EditCase{"over_the_limit_typing_at_the_end", "1234567890", "12345678901", 8, "12345678", 8},
        EditCase{"over_the_limit_typing_in_the_middle", "1234567890", "12x34567890", 8, "12345678", 2},
        EditCase{"over_the_limit_deleting", "1234567890", "123567890", 8, "12356789", 3},
        EditCase{"ill_formed_bytes_each_one_character", "", "1\xff\xfe", 2, "1\xff", 2},
        EditCase{"ill_formed_byte_kept_beside_its_neighbours", "1\x80",
            "1\x80"
            "2",
            8,
            "1\x80"
            "2",
            3},
        EditCase{"caret_after_an_astral_character", kDie, kDie + "12", 8, kDie + "12", 4},
        EditCase{"caret_after_a_cut_paste_beside_an_astral_character", kDie + "1", kDie + "123456789", 8,
            kDie + "1234567", 9}),
    testing::rowName);

// replaced is a range of before in UTF-16 units, from its start up to its end: {2, 4} in
// "12345678" is "34", and two equal numbers are a bare caret.
struct ReplacedCase {
    const char* meaning;
    std::string before;
    Replaced replaced;
    std::string after;
    std::size_t limit;
    std::string text;
    std::size_t caret;
};

class FitReplacement : public ::testing::TestWithParam<ReplacedCase> { };

TEST_P(FitReplacement, CutsWhatCameInWhereTheFaceSaysItWent)
{
    const ReplacedCase& c = GetParam();
    const FittedEdit fitted = fitEdit(c.before, c.after, c.limit, c.replaced);
    EXPECT_EQ(fitted.text, c.text);
    EXPECT_EQ(fitted.caret, c.caret);
}

// With {2, 4}, "12" and "5678" stay, so two characters of "ababab" fit. A range that cannot
// explain after is ignored: {0, 1} would need after to end in "2345678", but it ends in "95678",
// so the texts decide, "1234" and "5678" fill the limit and the caret stands at 4. {1, 1} falls
// between the halves of the die's surrogate pair.
INSTANTIATE_TEST_SUITE_P(Edits, FitReplacement,
    ::testing::Values(
        // The texts alone would take the last "0" for the one that was there.
        ReplacedCase{"whole_text_replaced_by_a_paste_that_ends_like_it", "10", {0, 2}, "5\t0", 2, "5\t", 2},
        ReplacedCase{"selection_in_the_middle_replaced_and_cut", "12345678", {2, 4}, "12ababab5678", 8, "12ab5678", 4},
        ReplacedCase{"typed_at_the_caret_of_a_full_field", "12345678", {3, 3}, "123945678", 8, "12345678", 3},
        ReplacedCase{"emoji_before_the_selection_counted_in_utf16", kDie + "1", {2, 3}, kDie + "234", 2, kDie + "2", 3},
        ReplacedCase{"fits_whole", "1", {0, 1}, "234", 8, "234", 3},
        ReplacedCase{
            "a_range_the_texts_do_not_bear_out_is_ignored", "12345678", {0, 1}, "123499995678", 8, "12345678", 4},
        ReplacedCase{"a_range_past_the_text_is_ignored", "12", {5, 9}, "123", 2, "12", 2},
        ReplacedCase{"a_range_inside_a_surrogate_pair_is_ignored", kDie, {1, 1}, kDie + "12", 2, kDie + "1", 3}),
    testing::rowName);

// The rows other faces paste into their own fields; here, pasted into an empty one.
TEST(PastedTexts, FitEditKeepsWhatTheTableSays)
{
    const std::vector<PastedText> rows = readPastedTexts();
    ASSERT_FALSE(rows.empty()) << VEROLUNE_PASTED_TEXTS_FILE << " has no rows";
    for (const PastedText& row : rows) {
        // An empty before leaves no older text to make room for, so the limit alone decides what
        // is kept.
        EXPECT_EQ(fitEdit("", row.pasted, row.limit).text, row.kept) << row.name;
    }
}

} // namespace
} // namespace verolune
