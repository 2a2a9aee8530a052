#include "character_check.h"

#include <algorithm>
#include <array>
#include <string>

#include "input_error.h"
#include "loose_text.h"
#include "translation.h"
#include "user_characters.h"
#include "utf8_text.h"
#include "xp_tables.h"

namespace verolune::cli {

namespace {

using design::N_;
using design::translated;

void checkClassName(const std::string& className)
{
    if (className.empty() || std::find(kClassNames.begin(), kClassNames.end(), className) != kClassNames.end()) {
        return;
    }
    if (!isUtf8(className)) {
        throw InputError(std::string(translated(N_("o nome de uma classe não é um texto UTF-8 válido."))));
    }
    throw InputError(design::formatted(
        translated(N_("classe desconhecida: '%1'. As classes válidas são: %2.")), {className, classNameList()}));
}

// The messages of a field, marked with N_: one for a text that is not UTF-8, and one with the text
// as %1 and the limit as %2 for a text too long.
struct FieldMessages {
    std::string_view notUtf8;
    std::string_view tooLong;
};

constexpr FieldMessages kXpMessages{
    N_("a experiência não é um texto UTF-8 válido."), N_("a experiência '%1' tem mais de %2 caracteres.")};
constexpr FieldMessages kBonusMessages{
    N_("o bônus não é um texto UTF-8 válido."), N_("o bônus '%1' tem mais de %2 caracteres.")};

// The limit counts characters as the user sees them, as every face does.
void checkLength(const std::string& text, std::size_t maxLength, const FieldMessages& messages)
{
    if (!isUtf8(text)) {
        throw InputError(std::string(translated(messages.notUtf8)));
    }
    if (characterCount(text) > maxLength) {
        throw InputError(design::formatted(translated(messages.tooLong), {text, std::to_string(maxLength)}));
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
    // The Portuguese names, then the English ones, whatever the program's language: a party typed
    // in one language converts on a machine set to the other.
    static const auto foldedNames = [] {
        std::array<std::string, 2 * kClassNames.size()> names;
        std::transform(kClassNames.begin(), kClassNames.end(), names.begin(), foldedText);
        std::transform(kClassNames.begin(), kClassNames.end(), names.begin() + kClassNames.size(),
            [](std::string_view name) { return foldedText(translated(name, design::Language::English)); });
        return names;
    }();
    const auto match = std::find(foldedNames.begin(), foldedNames.end(), foldedText(typed));
    if (match == foldedNames.end()) {
        return std::nullopt;
    }
    return kClassNames[static_cast<std::size_t>(match - foldedNames.begin()) % kClassNames.size()];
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
        list += translated(name);
    }
    return list;
}

void checkCharacter(std::span<const ClassTexts> classes)
{
    for (auto current = classes.begin(); current != classes.end(); ++current) {
        checkClassName(current->className);
        const auto sameClass = [&](const ClassTexts& earlier) { return earlier.className == current->className; };
        if (!current->className.empty() && std::any_of(classes.begin(), current, sameClass)) {
            throw InputError(design::formatted(
                translated(N_("a classe '%1' foi informada mais de uma vez.")), {translated(current->className)}));
        }
        checkLength(current->xp, kXpMaxLength, kXpMessages);
        checkLength(current->bonus, kBonusMaxLength, kBonusMessages);
    }
}

} // namespace verolune::cli
