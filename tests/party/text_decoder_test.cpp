// The encodings spreadsheets save a party in, read back as UTF-8; and the files in none of them,
// cut before the line that shows it.
#include <iterator>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "named_rows.h"
#include "text_decoder.h"
#include "utf16_bytes.h"

namespace verolune::cli {
namespace {

using verolune::testing::PrintTo;
using verolune::testing::utf16;
using namespace std::string_literals;

// 65536 bytes. The rows about blocks place their characters around this offset; if the decoder
// read blocks of another size, those characters might no longer fall on a boundary.
constexpr std::size_t kBlockSize = 1 << 16;

// count lines "linha N\n" in UTF-8, which are ASCII.
std::string numberedLines(int count)
{
    // 10000 lines come to 108894 bytes, which takes the line count past the first block.
    std::string text;
    for (int line = 1; line <= count; ++line) {
        text += "linha " + std::to_string(line) + '\n';
    }
    return text;
}

struct DecodeCase {
    const char* meaning;
    std::string bytes;
    std::string text;
    TextEncoding encoding;
    // Lines count from 1, so 0 is free to mean that no problem is expected.
    int problemLine = 0;
    // Looked for anywhere in the message. A row that gives a line but leaves this empty would
    // accept any wording, since an empty text is found in every string.
    const char* problemPart = "";
};

class TextDecoderReads : public ::testing::TestWithParam<DecodeCase> { };

TEST_P(TextDecoderReads, GivesTheUtf8TextUpToTheLineOfAnyProblem)
{
    const DecodeCase& row = GetParam();
    std::istringstream in(row.bytes);
    TextDecoder decoder(in);
    // The decoder is a stream buffer, so an ordinary istream can read the decoded text from it. It
    // draws on the input stream, which therefore has to be declared first and outlive it.
    std::istream text(&decoder);
    // Takes each byte as it is, where >> would skip blanks and line ends. The encoding and the
    // problem are checked after this, because reading to the end is what brings them out: plain
    // ASCII lines may come before the first byte that decides.
    const std::string decoded{std::istreambuf_iterator<char>(text), std::istreambuf_iterator<char>()};
    EXPECT_EQ(decoded, row.text);
    EXPECT_EQ(decoder.encoding(), row.encoding);
    if (row.problemLine == 0) {
        // The message is evaluated only when the check fails, so an absent problem is not
        // dereferenced.
        EXPECT_FALSE(decoder.problem()) << decoder.problem()->message;
    } else {
        ASSERT_TRUE(decoder.problem());
        EXPECT_EQ(decoder.problem()->line, row.problemLine);
        EXPECT_NE(decoder.problem()->message.find(row.problemPart), std::string::npos) << decoder.problem()->message;
    }
}

const std::string kAccents = "Ação “Fênix” Œ €\n";
// The same text as kAccents with one byte for each character. The two have to be changed together.
const std::string kAccentsIn1252 = "A\xE7\xE3o \x93\x46\xEAnix\x94 \x8C \x80\n";
// The ASCII lines end one byte short of the first block's end, which cuts the character after them.
const std::string kFirstBlockLessOne = std::string(kBlockSize - 2, 'a') + '\n';

// kFirstBlockLessOne is 65535 bytes, so the two bytes of ã fall on either side of 65536. In UTF-16
// the mark and 32766 letters take 65534 bytes, which puts the halves of the pair on either side.
// Decoded text stops at a line start: "Ana " is dropped along with the 0x81 after it. The s suffix
// keeps the nulls in a literal, which would otherwise end at the first one. In the last row the
// blank CRLF line is 10001, so the bad byte is on 10002.
INSTANTIATE_TEST_SUITE_P(Encodings, TextDecoderReads,
    ::testing::Values(DecodeCase{"empty", "", "", TextEncoding::Ascii},
        DecodeCase{"ascii_is_kept", "a,b\r\nc\rd", "a,b\r\nc\rd", TextEncoding::Ascii},
        DecodeCase{"utf8_is_kept", kAccents, kAccents, TextEncoding::Utf8},
        DecodeCase{"utf8_mark_stays_for_the_csv_reader", "\xEF\xBB\xBF" + kAccents, "\xEF\xBB\xBF" + kAccents,
            TextEncoding::Utf8},
        DecodeCase{
            "utf8_with_later_bytes_not_utf8_is_kept_as_it_always_was", "ã\n\xE3\n", "ã\n\xE3\n", TextEncoding::Utf8},
        DecodeCase{"windows_1252", kAccentsIn1252, kAccents, TextEncoding::Windows1252},
        DecodeCase{"windows_1252_after_ascii_lines", "a\nb\n" + kAccentsIn1252, "a\nb\n" + kAccents,
            TextEncoding::Windows1252},
        DecodeCase{"utf8_cut_at_the_end_is_windows_1252", "Joa\xC3", "Joa\xC3\x83", TextEncoding::Windows1252},
        DecodeCase{
            "utf16_le", utf16(kAccents + "\U0001F3B2\r\n", true), kAccents + "\U0001F3B2\r\n", TextEncoding::Utf16Le},
        DecodeCase{"utf16_be", utf16(kAccents, false), kAccents, TextEncoding::Utf16Be},
        DecodeCase{
            "utf8_character_across_blocks", kFirstBlockLessOne + "ã\n", kFirstBlockLessOne + "ã\n", TextEncoding::Utf8},
        DecodeCase{"windows_1252_decided_across_blocks", kFirstBlockLessOne + "\xE3x\n", kFirstBlockLessOne + "ãx\n",
            TextEncoding::Windows1252},
        DecodeCase{"utf16_pair_across_blocks", utf16(std::string(kBlockSize / 2 - 2, 'a') + "\U0001F3B2\n", true),
            std::string(kBlockSize / 2 - 2, 'a') + "\U0001F3B2\n", TextEncoding::Utf16Le},
        DecodeCase{"byte_undefined_in_windows_1252", "nome\nJo\xE3o\nAna \x81\nBia\n", "nome\nJoão\n",
            TextEncoding::Windows1252, 3, "o byte 0x81 não existe em Windows-1252"},
        DecodeCase{"utf16_without_its_mark", "n\0o\0m\0e\0"s, "", TextEncoding::Ascii, 1,
            "byte nulo, como um texto em UTF-16 sem a marca"},
        DecodeCase{"nul_in_utf8", "ã\r\nb\r\nc\0\n"s, "ã\r\nb\r\n", TextEncoding::Utf8, 3, "byte nulo"},
        DecodeCase{"utf16_lone_low_surrogate", utf16("a\n", true) + "\x00\xDC"s, "a\n", TextEncoding::Utf16Le, 2,
            "UTF-16 LE, mas tem a segunda metade de um par substituto sem a primeira"},
        DecodeCase{"utf16_high_surrogate_alone", utf16("a\nb", false) + "\xD8\x00\x00x"s, "a\n", TextEncoding::Utf16Be,
            2, "tem a primeira metade de um par substituto sem a segunda"},
        DecodeCase{"utf16_odd_length", utf16("a\nb\n", true) + "c", "a\nb\n", TextEncoding::Utf16Le, 3,
            "termina no meio de um caractere"},
        DecodeCase{"utf32_reads_as_utf16_with_nul_characters", "\xFF\xFE\0\0a\0\0\0"s, "", TextEncoding::Utf16Le, 1,
            "caractere nulo"},
        DecodeCase{"problem_lines_count_across_blocks_and_crlf", numberedLines(10000) + "\r\n\x81",
            numberedLines(10000) + "\r\n", TextEncoding::Windows1252, 10002, "0x81"}),
    verolune::testing::rowName);

} // namespace
} // namespace verolune::cli
