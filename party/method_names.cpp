#include "method_names.h"

#include <array>

#include "loose_text.h"
#include "translation.h"

namespace verolune::cli {

namespace {

// Each method's name in the working, marked for the catalogue, and its English name, which --metodo
// takes as well in every language, as it takes the options' English names.
struct MethodNames {
    ConversionMethod method;
    std::string_view shown;
    std::string_view english;
};

constexpr std::array<MethodNames, 3> kMethodNames{{
    {ConversionMethod::exact, design::N_("exato"), "exact"},
    {ConversionMethod::quick, design::N_("rápido"), "quick"},
    {ConversionMethod::minimum, design::N_("mínimo"), "minimum"},
}};

} // namespace

std::string_view methodName(ConversionMethod method)
{
    for (const MethodNames& names : kMethodNames) {
        if (names.method == method) {
            return names.shown;
        }
    }
    return {};
}

std::optional<ConversionMethod> methodOfName(std::string_view typed)
{
    const std::string folded = foldedText(typed);
    for (const MethodNames& names : kMethodNames) {
        if (foldedText(names.shown) == folded || names.english == folded) {
            return names.method;
        }
    }
    return std::nullopt;
}

} // namespace verolune::cli
