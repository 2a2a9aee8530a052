#include "method_names.h"

#include <array>
#include <utility>

#include "loose_text.h"

namespace verolune::cli {

namespace {

constexpr std::array<std::pair<ConversionMethod, std::string_view>, 3> kMethodNames{{
    {ConversionMethod::exact, "exato"},
    {ConversionMethod::quick, "rápido"},
    {ConversionMethod::minimum, "mínimo"},
}};

} // namespace

std::string_view methodName(ConversionMethod method)
{
    for (const auto& [known, name] : kMethodNames) {
        if (known == method) {
            return name;
        }
    }
    return {};
}

std::optional<ConversionMethod> methodOfName(std::string_view typed)
{
    const std::string folded = foldedText(typed);
    for (const auto& [method, name] : kMethodNames) {
        if (foldedText(name) == folded) {
            return method;
        }
    }
    return std::nullopt;
}

} // namespace verolune::cli
