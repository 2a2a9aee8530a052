// TEMPORARY stand-in until the grapheme module lands.
#pragma once
#include <string>
#include <string_view>
namespace verolune {
struct FittedEdit {
    std::string text;
    std::size_t caret;
};
FittedEdit fitEdit(std::string_view before, std::string_view after, std::size_t limit);
} // namespace verolune
