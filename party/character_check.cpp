#include "character_check.h"

#include <algorithm>
#include <array>
#include <string>

#include "input_error.h"
#include "loose_text.h"
#include "user_characters.h"
#include "utf8_text.h"
#include "xp_tables.h"

namespace verolune::cli {

namespace {

void checkClassName(const std::string& className)
{
    if (className.empty() || std::find(kClassNames.begin(), kClassNames.end(), className) != kClassNames.end()) {
        return;
    }
    if (!isUtf8(className)) {
        throw InputError("o nome de uma classe não é um texto UTF-8 válido.");
    }
    throw InputError("classe desconhecida: '" + className + "'. As classes válidas são: " + classNameList() + ".");
}

// fieldName starts with its article, as the message needs it: "a experiência", "o bônus". The
// limit counts characters as the user sees them, as every face does.
void checkLength(const std::string& text, std::size_t maxLength, const std::string& fieldName)
{
    if (!isUtf8(text)) {
        throw InputError(fieldName + " não é um texto UTF-8 válido.");
    }
    if (characterCount(text) > maxLength) {
        throw InputError(fieldName + " '" + text + "' tem mais de " + std::to_string(maxLength) + " caracteres.");
    }
}

} // namespace

std::optional<std::string_view> exactClassName(std::string_view typed)
{
    typed = trimBlanks(typed);
    // The iterator forms here: the WebAssembly toolchain's library has no std::ranges algorithms.
    if (const auto exact = std::find(kClassNames.begin(), kClassNames.end(), typed); exact != kClassNames.end()) {
        return *exact;
    }
    static const auto foldedNames = [] {
        std::array<std::string, kClassNames.size()> names;
        std::transform(kClassNames.begin(), kClassNames.end(), names.begin(), foldedText);
        return names;
    }();
    const auto match = std::find(foldedNames.begin(), foldedNames.end(), foldedText(typed));
    if (match == foldedNames.end()) {
        return std::nullopt;
    }
    return kClassNames[static_cast<std::size_t>(match - foldedNames.begin())];
}

void tidyCharacter(std::span<ClassTexts> classes)
{
    const auto trim = [](std::string& text) {
        const std::string_view trimmed = trimBlanks(text);
        if (trimmed.size() != text.size()) {
            text = std::string(trimmed);
        }
    };
    for (ClassTexts& texts : classes) {
        if (const auto name = exactClassName(texts.className)) {
            texts.className = *name;
        } else {
            trim(texts.className);
        }
        trim(texts.xp);
        trim(texts.bonus);
    }
}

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
        if (!current->className.empty() && std::any_of(classes.begin(), current, sameClass)) {
            throw InputError("a classe '" + current->className + "' foi informada mais de uma vez.");
        }
        checkLength(current->xp, kXpMaxLength, "a experiência");
        checkLength(current->bonus, kBonusMaxLength, "o bônus");
    }
}

} // namespace verolune::cli
