// The character a key stroke types, as the form's key handlers see it, whatever face reports it.
#include <optional>

#include <gtest/gtest.h>

#include "key_stroke.h"
#include "named_rows.h"

namespace verolune {
namespace {

using testing::PrintTo;
using Key = KeyStroke::Key;

struct StrokeCase {
    const char* meaning;
    KeyStroke stroke;
    // Empty when the stroke types nothing, which the comparison tells apart from a character of
    // value 0.
    std::optional<int> typed;
};

class TypedCharacter : public ::testing::TestWithParam<StrokeCase> { };

TEST_P(TypedCharacter, IsWhatTheClassicKeyPressReports)
{
    EXPECT_EQ(typedCharacter(GetParam().stroke), GetParam().typed);
}

// Ctrl turns a letter into its place in the alphabet, whatever its case: C gives 3, v gives 22 and
// Z gives 26. A digit stays as it is. With Alt held as well the stroke counts as plain typing, so
// e stays 'e' and does not become 5. Three character values type nothing: 0, 0x7F and 0x110000,
// which is one past the last code point, 0x10FFFF.
INSTANTIATE_TEST_SUITE_P(Strokes, TypedCharacter,
    ::testing::Values(StrokeCase{"digit", {Key::Character, U'7'}, '7'},
        StrokeCase{"accented_letter", {Key::Character, U'ç'}, 0xE7},
        StrokeCase{"character_past_the_first_plane", {Key::Character, U'\U0001F600'}, 0x1F600},
        StrokeCase{"backspace", {Key::Backspace}, kBackspaceKey}, StrokeCase{"enter", {Key::Enter}, kEnterKey},
        StrokeCase{"escape", {Key::Escape}, kEscapeKey},
        StrokeCase{"tab_delete_and_arrows_type_nothing", {Key::NoCharacter}, std::nullopt},
        StrokeCase{"ctrl_c_is_its_control_character", {Key::Character, U'C', true}, 3},
        StrokeCase{"ctrl_with_a_lower_case_letter", {Key::Character, U'v', true}, 22},
        StrokeCase{"ctrl_z", {Key::Character, U'Z', true}, 26},
        StrokeCase{"ctrl_with_a_digit_types_the_digit", {Key::Character, U'5', true}, '5'},
        StrokeCase{"altgr_as_ctrl_alt_types_its_character", {Key::Character, U'e', true, true}, 'e'},
        StrokeCase{"delete_character_types_nothing", {Key::Character, 0x7F}, std::nullopt},
        StrokeCase{"no_character_at_all", {Key::Character, 0}, std::nullopt},
        StrokeCase{"past_the_last_code_point", {Key::Character, 0x110000}, std::nullopt}),
    testing::rowName);

} // namespace
} // namespace verolune
