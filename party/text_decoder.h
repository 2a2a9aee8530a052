// A party as spreadsheets save it, read as UTF-8. Excel on a Brazilian Windows saves "CSV" in
// Windows-1252, "CSV UTF-8" with a byte-order mark and "Texto Unicode" in UTF-16 LE; LibreOffice
// and every Linux tool save UTF-8. The reader takes them all, so that each row reads as it would
// from the same text in UTF-8, and says so when a file is none of them.
#pragma once

#include <istream>
#include <optional>
#include <streambuf>
#include <string>
#include <vector>

namespace verolune::cli {

// What the text turned out to be. Without a byte-order mark, the first byte past ASCII decides: the
// start of a UTF-8 character makes the file UTF-8, kept byte for byte as it is; anything else makes
// it Windows-1252. Before that byte the two read alike.
enum class TextEncoding { Ascii, Utf8, Utf16Le, Utf16Be, Windows1252 };

struct EncodingProblem {
    // Counted from 1 in the decoded text, as the CSV reader counts lines.
    int line = 0;
    // Complete, in the program's language, without the line's number.
    std::string message;
};

// A stream buffer that gives the UTF-8 text of the stream under it. The text is given a whole line
// at a time, so that when the bytes turn out to be in no encoding it reads, the text stops before
// the line that holds them and no row is read half; problem() then says why.
class TextDecoder final : public std::streambuf {
public:
    explicit TextDecoder(std::istream& in);
    TextDecoder(const TextDecoder&) = delete;
    TextDecoder& operator=(const TextDecoder&) = delete;

    TextEncoding encoding() const { return encoding_; }
    const std::optional<EncodingProblem>& problem() const { return problem_; }

protected:
    int_type underflow() override;

private:
    // Reads one block more from the stream and decodes what it can.
    void decodeBlock();
    // Decodes raw_[from, end): returns where it stopped, short of a character cut by the block's end.
    std::size_t decode(std::size_t from, bool atEnd);
    std::size_t decideEncoding(std::size_t from, bool atEnd);
    std::size_t decodeUtf16(std::size_t from, bool atEnd);
    std::size_t decodeWindows1252(std::size_t from);
    std::size_t passThrough(std::size_t from);
    void fail(std::string message);
    // Gives the decoded text up to its last line end (all of it at the end of the stream).
    void release(bool atEnd);

    std::istream& in_;
    TextEncoding encoding_ = TextEncoding::Ascii;
    std::vector<char> raw_;
    std::size_t rawEnd_ = 0;
    std::string text_;
    // text_[0, given_) is what the reader has; the rest waits for its line's end.
    std::size_t given_ = 0;
    // A UTF-16 high surrogate waiting for its low half.
    char16_t highSurrogate_ = 0;
    bool started_ = false;
    bool finished_ = false;
    int lineEnds_ = 0;
    bool lastGivenWasCarriageReturn_ = false;
    std::optional<EncodingProblem> problem_;
};

} // namespace verolune::cli
