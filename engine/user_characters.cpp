#include "user_characters.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <optional>
#include <vector>

#include <boost/locale/utf.hpp>

#include "grapheme_break_table.h"

namespace verolune {

namespace {

using grapheme::Property;

Property propertyOf(char32_t codePoint)
{
    // Most field texts are digits: printable ASCII is always Other.
    if (codePoint >= 0x20 && codePoint < 0x7F) {
        return Property::Other;
    }
    if (codePoint >= grapheme::kHangulFirst && codePoint <= grapheme::kHangulLast) {
        return (codePoint - grapheme::kHangulFirst) % grapheme::kHangulTCount == 0 ? Property::LV : Property::LVT;
    }
    // The last run that starts at or before the code point, whatever its property.
    const std::uint32_t key = (static_cast<std::uint32_t>(codePoint) << 4) | 0xF;
    const auto run = std::upper_bound(std::begin(grapheme::kRuns), std::end(grapheme::kRuns), key);
    return static_cast<Property>(*std::prev(run) & 0xF);
}

// A code point, or one byte of an ill-formed sequence.
struct Unit {
    Property property;
    std::size_t bytes;
    std::size_t utf16Units;
};

Unit unitAt(std::string_view text, std::size_t offset)
{
    using Utf8 = boost::locale::utf::utf_traits<char>;
    const auto start = text.begin() + static_cast<std::ptrdiff_t>(offset);
    auto position = start;
    // decode refuses overlong forms, surrogates and values past U+10FFFF too.
    const auto codePoint = Utf8::decode(position, text.end());
    if (codePoint == boost::locale::utf::illegal || codePoint == boost::locale::utf::incomplete) {
        // As a control character, the byte breaks from both neighbours (GB4, GB5).
        return {Property::Control, 1, 1};
    }
    return {propertyOf(static_cast<char32_t>(codePoint)), static_cast<std::size_t>(position - start),
        codePoint > 0xFFFF ? std::size_t{2} : std::size_t{1}};
}

// Steps through a text one character at a time, by UAX #29's rules GB1-GB13 as of Unicode 15.0
// (GB9c, for Indic conjuncts, came with 15.1 and its data).
class CharacterWalker {
public:
    explicit CharacterWalker(std::string_view text)
        : text_(text)
    {
    }

    bool atEnd() const { return offset_ == text_.size(); }
    std::size_t offset() const { return offset_; }

    // Steps over the next character; the text must not be at its end.
    void next()
    {
        take(unitAt(text_, offset_));
        while (!atEnd()) {
            const Unit unit = unitAt(text_, offset_);
            if (breaksBefore(unit.property)) {
                return;
            }
            take(unit);
        }
    }

private:
    enum class Emoji { None, Pictographic, PictographicZwj }; // the context of GB11

    void take(const Unit& unit)
    {
        offset_ += unit.bytes;
        switch (unit.property) {
        case Property::ExtendedPictographic:
            emoji_ = Emoji::Pictographic;
            break;
        case Property::Extend:
            emoji_ = emoji_ == Emoji::Pictographic ? Emoji::Pictographic : Emoji::None;
            break;
        case Property::ZWJ:
            emoji_ = emoji_ == Emoji::Pictographic ? Emoji::PictographicZwj : Emoji::None;
            break;
        default:
            emoji_ = Emoji::None;
        }
        oddRegionalRun_ = unit.property == Property::RegionalIndicator && !oddRegionalRun_;
        previous_ = unit.property;
    }

    bool breaksBefore(Property next) const
    {
        using enum Property;
        const Property previous = previous_;
        if (previous == CR && next == LF) { // GB3
            return false;
        }
        if (previous == Control || previous == CR || previous == LF || next == Control || next == CR
            || next == LF) { // GB4, GB5
            return true;
        }
        if (previous == L && (next == L || next == V || next == LV || next == LVT)) { // GB6
            return false;
        }
        if ((previous == LV || previous == V) && (next == V || next == T)) { // GB7
            return false;
        }
        if ((previous == LVT || previous == T) && next == T) { // GB8
            return false;
        }
        if (next == Extend || next == ZWJ || next == SpacingMark || previous == Prepend) { // GB9, GB9a, GB9b
            return false;
        }
        if (emoji_ == Emoji::PictographicZwj && next == ExtendedPictographic) { // GB11
            return false;
        }
        // GB12, GB13: regional indicators pair up from the start of their run, so a flag's second
        // half stays with its first.
        return !(next == RegionalIndicator && oddRegionalRun_); // and GB999
    }

    std::string_view text_;
    std::size_t offset_ = 0;
    Property previous_ = Property::Other;
    Emoji emoji_ = Emoji::None;
    bool oddRegionalRun_ = false;
};

// A text's character count and the boundaries an edit's comparison needs: those within its first
// headBytes and its last tailBytes, each in order. Only those are kept, so that a huge paste into a
// short field costs no more memory than the field's text.
struct NearBounds {
    std::size_t count = 0;
    std::vector<std::size_t> head; // from 0
    std::vector<std::size_t> tail; // to the text's end
};

NearBounds nearBounds(std::string_view text, std::size_t headBytes, std::size_t tailBytes)
{
    NearBounds bounds;
    bounds.head.push_back(0);
    const std::size_t tailStart = text.size() - tailBytes;
    if (tailStart == 0) {
        bounds.tail.push_back(0);
    }
    for (CharacterWalker walker(text); !walker.atEnd(); ++bounds.count) {
        walker.next();
        if (walker.offset() <= headBytes) {
            bounds.head.push_back(walker.offset());
        }
        if (walker.offset() >= tailStart) {
            bounds.tail.push_back(walker.offset());
        }
    }
    return bounds;
}

// The bytes of text's first characters, at most count of them.
std::size_t bytesOfFirst(std::string_view text, std::size_t count)
{
    CharacterWalker walker(text);
    for (; count > 0 && !walker.atEnd(); --count) {
        walker.next();
    }
    return walker.offset();
}

std::size_t utf16Length(std::string_view text)
{
    std::size_t length = 0;
    for (std::size_t offset = 0; offset < text.size();) {
        const Unit unit = unitAt(text, offset);
        offset += unit.bytes;
        length += unit.utf16Units;
    }
    return length;
}

// The byte offset of a UTF-16 position in text; nullopt past its end or inside a character's
// surrogate pair.
std::optional<std::size_t> byteOffsetOf(std::string_view text, std::size_t utf16Position)
{
    std::size_t units = 0;
    std::size_t offset = 0;
    while (units < utf16Position && offset < text.size()) {
        const Unit unit = unitAt(text, offset);
        offset += unit.bytes;
        units += unit.utf16Units;
    }
    if (units != utf16Position) {
        return std::nullopt;
    }
    return offset;
}

} // namespace

std::size_t characterCount(std::string_view utf8)
{
    std::size_t count = 0;
    for (CharacterWalker walker(utf8); !walker.atEnd(); ++count) {
        walker.next();
    }
    return count;
}

FittedEdit fitEdit(std::string_view before, std::string_view after, std::size_t limit)
{
    // A character is common to both texts when the same bytes make it in both, at the same distance
    // from their start (prefix) or from their end (suffix).
    // Not std::ranges::mismatch: the web build's libc++ lacks it.
    const auto sameLeadingBytes = static_cast<std::size_t>(
        std::mismatch(before.begin(), before.end(), after.begin(), after.end()).first - before.begin());
    const auto sameTrailingBytes = static_cast<std::size_t>(
        std::mismatch(before.rbegin(), before.rend(), after.rbegin(), after.rend()).first - before.rbegin());
    const NearBounds beforeBounds = nearBounds(before, sameLeadingBytes, sameTrailingBytes);
    const NearBounds afterBounds = nearBounds(after, sameLeadingBytes, sameTrailingBytes);
    const std::size_t shorterCount = std::min(beforeBounds.count, afterBounds.count);

    std::size_t prefix = 0;
    while (prefix < shorterCount && prefix + 1 < beforeBounds.head.size() && prefix + 1 < afterBounds.head.size()
        && beforeBounds.head[prefix + 1] == afterBounds.head[prefix + 1]) {
        ++prefix;
    }
    // tail's last entry is the end; the one before it starts the last character, and so on.
    std::size_t suffix = 0;
    while (prefix + suffix < shorterCount && suffix + 2 <= beforeBounds.tail.size()
        && suffix + 2 <= afterBounds.tail.size()
        && before.size() - beforeBounds.tail[beforeBounds.tail.size() - suffix - 2]
            == after.size() - afterBounds.tail[afterBounds.tail.size() - suffix - 2]) {
        ++suffix;
    }
    const std::size_t suffixStart = afterBounds.tail[afterBounds.tail.size() - suffix - 1];

    if (afterBounds.count <= limit) {
        return {std::string(after), utf16Length(after.substr(0, suffixStart))};
    }
    const std::size_t room = limit > prefix + suffix ? limit - prefix - suffix : 0;
    const std::size_t insertedEnd = bytesOfFirst(after, prefix + std::min(room, afterBounds.count - prefix - suffix));
    std::string text(after.substr(0, insertedEnd));
    text += after.substr(suffixStart);
    // Joining the kept part to the suffix can lower the count, never raise it; so this
    // cuts only when the unchanged parts alone are too long.
    text.resize(bytesOfFirst(text, limit));
    return {text, utf16Length(std::string_view(text).substr(0, std::min(insertedEnd, text.size())))};
}

FittedEdit fitEdit(std::string_view before, std::string_view after, std::size_t limit, Replaced replaced)
{
    const std::optional<std::size_t> from = byteOffsetOf(before, replaced.from);
    const std::optional<std::size_t> to = byteOffsetOf(before, replaced.to);
    if (!from || !to || *from > *to) {
        return fitEdit(before, after, limit);
    }
    const std::string_view kept = before.substr(0, *from);
    const std::string_view following = before.substr(*to);
    if (after.size() < kept.size() + following.size() || !after.starts_with(kept) || !after.ends_with(following)) {
        return fitEdit(before, after, limit);
    }
    const std::size_t insertedEnd = after.size() - following.size();
    if (characterCount(after) <= limit) {
        return {std::string(after), utf16Length(after.substr(0, insertedEnd))};
    }
    const std::size_t unchanged = characterCount(kept) + characterCount(following);
    const std::size_t room = limit > unchanged ? limit - unchanged : 0;
    const std::string_view inserted = after.substr(kept.size(), insertedEnd - kept.size());
    std::string text(kept);
    text += inserted.substr(0, bytesOfFirst(inserted, room));
    const std::size_t caretBytes = text.size();
    text += following;
    // Characters joining across the seams can only lower the count; this cuts only when the
    // unchanged parts alone are too long.
    text.resize(bytesOfFirst(text, limit));
    return {text, utf16Length(std::string_view(text).substr(0, std::min(caretBytes, text.size())))};
}

} // namespace verolune
