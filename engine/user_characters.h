// Field limits count characters as the user sees them, whatever the face or the encoding: "ç" is
// one character whether it is one code point or c and a combining cedilla, and so is an emoji with
// its skin tone, a family joined by ZWJ, a flag or CR LF. These are Unicode's extended grapheme
// clusters (UAX #29), by the rules and data of the Unicode version in grapheme_break_table.h.
//
// Texts are UTF-8. Each byte of an ill-formed sequence (a stray continuation byte, a sequence cut
// short, an overlong form, a surrogate, a value past U+10FFFF) is a character of its own, one
// UTF-16 unit long, and never joins the characters around it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace verolune {

// The number of characters in utf8.
std::size_t characterCount(std::string_view utf8);

// What an edit leaves in a field that holds at most a given number of characters.
struct FittedEdit {
    std::string text;
    // Where the caret goes, in UTF-16 code units from the start of text (as Qt, the browser and
    // Win32 count caret positions): just after what the edit inserted and the field kept.
    std::size_t caret = 0;
};

// The field held before; the edit (typing, pasting over a selection, deleting...) made it after.
// The edit's inserted part is what after has between the longest common prefix and the longest
// common suffix of the two texts, both taken in whole characters (the suffix never reaches into
// the prefix). Where the two texts alone cannot tell the edit's place ("a" typed beside another
// "a"), the longest prefix places it.
// - When after has at most limit characters, it is kept whole.
// - Otherwise the inserted part is cut to the longest run of its first whole characters that
//   fits beside the unchanged parts, as a paste too long for a classic edit control is cut.
// - When even the unchanged parts hold more than limit characters, the inserted part goes and
//   the unchanged parts are cut to their first limit characters; the caret stays where the
//   insertion began, or at the end when that was cut off.
// A deletion inserts nothing, so its caret goes where the deleted text was.
FittedEdit fitEdit(std::string_view before, std::string_view after, std::size_t limit);

// The part of before an edit replaced, in UTF-16 code units: the selection (or the bare caret) a
// paste or a typed character replaced, as the face saw it just before the edit.
struct Replaced {
    std::size_t from = 0;
    std::size_t to = 0;
};

// The same, where the face knows which part of before the edit replaced: what after has in its
// place is the inserted part, however it resembles its neighbours ("10" selected whole and
// pasted over with "5" and a tab and "0" keeps "5" and the tab). A replaced part that does not
// match the two texts is ignored, and the texts alone tell the edit's place.
FittedEdit fitEdit(std::string_view before, std::string_view after, std::size_t limit, Replaced replaced);

} // namespace verolune
