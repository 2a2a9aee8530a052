// Writes a character in the fuzz input format, for the seed corpus:
//   verolune-fuzz-encode-character TYPE [CLASS:XP:BONUS]... > file
// TYPE is 0, 1, 2, 3 or -1; up to three rows, the missing ones empty.
#include <cstdio>
#include <string>
#include <string_view>

#include "character_input.h"

int main(int argc, char** argv)
{
    using namespace verolune::fuzz;
    // The 2 stands for the program name and TYPE; the rest are rows.
    if (argc < 2 || argc > 2 + verolune::kRowCount) {
        std::fprintf(stderr, "usage: %s TYPE [CLASS:XP:BONUS]...\n", argv[0]);
        return 2;
    }
    CharacterInput character;
    character.rows.fill(RowTexts{"", "", ""});
    character.type = std::stoi(argv[1]);
    for (int arg = 2; arg < argc; ++arg) {
        const std::string_view text = argv[arg];
        const auto first = text.find(':');
        // Without a first colon, first + 1 wraps to 0 and this searches from the start; the test
        // of first below still refuses the row.
        const auto second = text.find(':', first + 1);
        if (first == std::string_view::npos || second == std::string_view::npos) {
            std::fprintf(stderr, "a row is CLASS:XP:BONUS, not '%s'\n", argv[arg]);
            return 2;
        }
        RowTexts& row = character.rows.at(arg - 2);
        row.className = text.substr(0, first);
        row.xp = text.substr(first + 1, second - first - 1);
        // The bonus takes everything after the second colon, further colons included:
        // "Mago:2500:10:5" gives "10:5".
        row.bonus = text.substr(second + 1);
        for (const std::string* field : {&row.className, &row.xp, &row.bonus}) {
            // The decoder takes a literal's length byte modulo kMaxLiteral + 1, so a 17-byte text
            // would read back as empty.
            if (field->size() > kMaxLiteral) {
                std::fprintf(stderr, "'%s' is longer than %zu bytes\n", field->c_str(), kMaxLiteral);
                return 2;
            }
        }
    }
    const auto bytes = encodeCharacter(character);
    // Output starts only after all rows have passed, so a refused row leaves no partial record.
    std::fwrite(bytes.data(), 1, bytes.size(), stdout);
    return 0;
}
