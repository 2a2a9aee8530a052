// The texts only the page has, beside the windows' designs: what its head and manifest say of it,
// the frames a desktop draws around a window, the language switch and the offline page. Marked for the catalogue,
// and written in the page's language by verolune::design::translated.
#pragma once

#include <string_view>

#include "translation.h"

namespace verolune::web {

using design::N_;

// The page's description for search engines, and the manifest's for an installed app.
inline constexpr std::string_view kDescription = N_("Conversor de personagens da 2ª para a 3ª edição");
// The manifest's screenshots, as an app store shows them.
inline constexpr std::string_view kWideScreenshotLabel = N_("Verolune: o personagem da 2ª edição convertido para a 3ª");
inline constexpr std::string_view kNarrowScreenshotLabel = N_("Verolune num telefone");
// A title bar's close box, for a pointer's tooltip and a screen reader.
inline constexpr std::string_view kCloseBoxName = N_("Fechar");
// The standard boxes' button.
inline constexpr std::string_view kOkButtonText = N_("OK");
// The page the service worker shows offline for a page it did not keep.
inline constexpr std::string_view kOfflineTitle = N_("Verolune sem conexão");
inline constexpr std::string_view kOfflineText
    = N_("Sem conexão não se abre esta página, que este aparelho não guardou. O Verolune funciona sem conexão.");
inline constexpr std::string_view kOfflineBack = N_("Voltar ao Verolune");
// The link below the window to the party page, which converts a whole spreadsheet.
inline constexpr std::string_view kPartyLink = N_("Converter um grupo inteiro");
// What a screen reader calls the language switch.
inline constexpr std::string_view kLanguageSwitchName = N_("Idioma");

} // namespace verolune::web
