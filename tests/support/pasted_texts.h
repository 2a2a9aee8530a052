// The table of pasted texts every face is tested against (pasted_texts.tsv beside this header,
// whose first lines give its format): what an empty XP or bonus field keeps of each.
#pragma once

#include <cstddef>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <boost/locale/utf.hpp>

#include "form_limits.h"

struct PastedText {
    std::string name;
    std::string field; // "xp" or "bonus"
    std::size_t limit; // the field's, in characters
    std::string pasted;
    std::string kept;
};

// Undoes the table's escapes: \u{HEX} and \\. Throws std::invalid_argument for any other backslash.
inline std::string unescapedPastedText(std::string_view escaped)
{
    std::string text;
    for (std::size_t at = 0; at < escaped.size();) {
        if (escaped[at] != '\\') {
            text += escaped[at++];
        } else if (escaped.substr(at, 2) == "\\\\") {
            text += '\\';
            at += 2;
        } else if (escaped.substr(at, 3) == "\\u{") {
            const std::size_t close = escaped.find('}', at);
            const std::string hex(escaped.substr(at + 3, close == std::string_view::npos ? 0 : close - at - 3));
            if (hex.empty() || hex.size() > 6 || hex.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) {
                throw std::invalid_argument("a \\u{...} escape without 1 to 6 hexadecimal digits");
            }
            boost::locale::utf::utf_traits<char>::encode(std::stoul(hex, nullptr, 16), std::back_inserter(text));
            at = close + 1;
        } else {
            throw std::invalid_argument("a backslash that starts no escape");
        }
    }
    return text;
}

// Every row of the table; throws std::runtime_error, naming the line, for one it cannot read.
inline std::vector<PastedText> readPastedTexts()
{
    std::ifstream file(VEROLUNE_PASTED_TEXTS_FILE);
    if (!file) {
        throw std::runtime_error(VEROLUNE_PASTED_TEXTS_FILE " cannot be read");
    }
    std::vector<PastedText> rows;
    std::string line;
    for (int number = 1; std::getline(file, line); ++number) {
        if (line.empty() || line.front() == '#') {
            continue;
        }
        std::vector<std::string> fields;
        for (std::size_t start = 0;;) {
            const std::size_t tab = line.find('\t', start);
            fields.push_back(line.substr(start, tab - start));
            if (tab == std::string::npos) {
                break;
            }
            start = tab + 1;
        }
        const auto fail = [&](const std::string& problem) {
            return std::runtime_error(
                std::string(VEROLUNE_PASTED_TEXTS_FILE) + ":" + std::to_string(number) + ": " + problem);
        };
        if (fields.size() != 4) {
            throw fail("not four fields");
        }
        if (fields[1] != "xp" && fields[1] != "bonus") {
            throw fail("the field is neither xp nor bonus");
        }
        try {
            rows.push_back(
                {fields[0], fields[1], fields[1] == "xp" ? verolune::kXpMaxLength : verolune::kBonusMaxLength,
                    unescapedPastedText(fields[2]), unescapedPastedText(fields[3])});
        } catch (const std::invalid_argument& error) {
            throw fail(error.what());
        }
    }
    return rows;
}
