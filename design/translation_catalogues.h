// The compiled catalogues the build embeds (cmake/TranslationCatalogues.cmake), as msgfmt wrote
// them from design/translations/<language>.po.
#pragma once

#include <span>

namespace verolune::design::catalogues {

std::span<const unsigned char> english();

} // namespace verolune::design::catalogues
