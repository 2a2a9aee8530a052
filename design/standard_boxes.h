// The program's standard boxes: the information box (a class already at level 20) and the
// application's error report, which carries the application's title.
#pragma once

#include <string_view>

#include "translation.h"

namespace verolune::design {

inline constexpr std::string_view kApplicationTitle = "Verolune";
inline constexpr std::string_view kInformationCaption = "Information";
inline constexpr std::string_view kErrorReportCaption = kApplicationTitle;
// The error report's text for an error that carries no message of its own.
inline constexpr std::string_view kUnknownErrorText = N_("Erro inesperado");

} // namespace verolune::design
