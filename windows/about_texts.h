// The credits shown in the about box.
#pragma once

namespace AboutTexts {

inline constexpr char kAuthor[] = "Equipe Verolune";
inline constexpr char kReleaseDate[] = "16/12/2026"; // day/month/year of version 1.0.0.1
inline constexpr char kContact[] = "Pelo site do projeto Verolune";
inline constexpr char kTrademarks[] = "AD&D e D&D são marcas registradas de seu proprietário. "
                                      "Todos os direitos reservados.";

} // namespace AboutTexts
