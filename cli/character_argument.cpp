/*
 * Cuts one command-line argument at its colons into a class's three texts, after checking that it
 * is UTF-8, and refuses it unless two or three fields come out. What the fields say is not judged
 * here: an unknown class name passes and is left to checkCharacter.
 */
#include "character_argument.h"

#include <string>
#include <vector>

#include "input_error.h"
#include "translation.h"
#include "utf8_text.h"

namespace verolune::cli {

namespace {

std::vector<std::string> splitAtColons(std::string_view text)
{
    std::vector<std::string> fields;
    for (std::size_t start = 0;;) {
        const std::size_t colon = text.find(':', start);
        // At the last field colon is npos, and npos - start is at least the length left, so substr
        // takes the rest. "a:5:" gives "a", "5" and "".
        fields.emplace_back(text.substr(start, colon - start));
        if (colon == std::string_view::npos) {
            return fields;
        }
        start = colon + 1;
    }
}

// problem is a text marked with N_.
[[noreturn]] void throwBadForm(std::string_view argument, std::string_view problem)
{
    throw InputError(design::formatted(design::translated(design::N_("'%1' não está na forma CLASSE:XP[:BÔNUS]: %2.")),
        {argument, design::translated(problem)}));
}

} // namespace

ClassTexts parseCharacterArgument(std::string_view argument)
{
    // Checked first so that no message repeats bytes that are not text.
    if (!isUtf8(argument)) {
        throw InputError(std::string(design::translated(design::N_("um argumento não é um texto UTF-8 válido."))));
    }
    std::vector<std::string> fields = splitAtColons(argument);
    if (fields.size() < 2) {
        throwBadForm(argument, design::N_("falta a experiência"));
    }
    if (fields.size() > 3) {
        throwBadForm(argument, design::N_("há campos demais"));
    }
    // The default stands in for a missing third field, not for an empty one: "a:5:" keeps its
    // empty bonus.
    return ClassTexts{
        std::move(fields[0]),
        std::move(fields[1]),
        fields.size() == 3 ? std::move(fields[2]) : std::string(kDefaultBonus),
    };
}

} // namespace verolune::cli
