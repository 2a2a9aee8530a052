/*
 * Walks a character's classes in row order and throws InputError at the first text that breaks a
 * rule, so a normal return means that the whole character passed. For each class the name comes
 * first, then its repetition, then the XP and the bonus.
 */
#include "character_check.h"

#include <algorithm>
#include <string>

#include "input_error.h"
#include "utf8_text.h"
#include "xp_tables.h"

namespace verolune::cli {

namespace {

void checkClassName(const std::string& className)
{
    // An empty name has a count of 0, which is still a result, so it passes here. The message
    // leaves the name out because its bytes are not text.
    if (!codePointCount(className)) {
        throw InputError("o nome de uma classe não é um texto UTF-8 válido.");
    }
    if (!className.empty() && std::ranges::find(kClassNames, className) == kClassNames.end()) {
        throw InputError("classe desconhecida: '" + className + "'. As classes válidas são: " + classNameList() + ".");
    }
}

// fieldName starts with its article, as the message needs it: "a experiência", "o bônus".
void checkLength(const std::string& text, std::size_t maxLength, const std::string& fieldName)
{
    const auto length = codePointCount(text);
    if (!length) {
        throw InputError(fieldName + " não é um texto UTF-8 válido.");
    }
    // The limit is in code points, not bytes: "ção" counts as 3 although it takes 5 bytes.
    if (*length > maxLength) {
        throw InputError(fieldName + " '" + text + "' tem mais de " + std::to_string(maxLength) + " caracteres.");
    }
}

} // namespace

std::string classNameList()
{
    std::string list;
    for (const std::string_view name : kClassNames) {
        list += list.empty() ? "" : ", ";
        list += name;
    }
    return list;
}

void checkCharacter(std::span<const ClassTexts> classes)
{
    for (auto current = classes.begin(); current != classes.end(); ++current) {
        checkClassName(current->className);
        const auto sameClass = [&](const ClassTexts& earlier) { return earlier.className == current->className; };
        // Looks at earlier rows alone, so a class never matches itself and the second of a pair is
        // the one reported.
        if (!current->className.empty() && std::any_of(classes.begin(), current, sameClass)) {
            throw InputError("a classe '" + current->className + "' foi informada mais de uma vez.");
        }
        checkLength(current->xp, kXpMaxLength, "a experiência");
        checkLength(current->bonus, kBonusMaxLength, "o bônus");
    }
}

} // namespace verolune::cli
