/*
 * Finds a class's experience table by name, and the first threshold above an XP amount in a table.
 * The second lookup takes a reference, so a caller must check the first one's pointer for null
 * before passing it on.
 */
#include "xp_tables.h"

#include <algorithm>
#include <utility>

namespace verolune {

namespace {

// Bards share the thieves' table, rangers the paladins'.
constexpr std::array<std::pair<std::string_view, const XpTable*>, 8> kTableOfClass{{
    {"Bardo", &TabXPLadrao},
    {"Clérigo", &TabXPClerigo},
    {"Druida", &TabXPDruida},
    {"Guerreiro", &TabXPGuerreiro},
    {"Ladrão", &TabXPLadrao},
    {"Mago", &TabXPMago},
    {"Paladino", &TabXPPaladino},
    {"Ranger", &TabXPPaladino},
}};

constexpr bool namesInListOrder()
{
    // Indexing past the map's end is no constant expression, so a longer class list stops the
    // build too.
    for (std::size_t i = 0; i < kClassNames.size(); ++i) {
        if (kTableOfClass[i].first != kClassNames[i]) {
            return false;
        }
    }
    return true;
}
static_assert(namesInListOrder(), "the class map must follow the class list");

} // namespace

const XpTable* tableOfClass(std::string_view className)
{
    // The iterator forms: the WebAssembly toolchain's library has no std::ranges::find.
    const auto found = std::find_if(kTableOfClass.begin(), kTableOfClass.end(),
        [className](const auto& entry) { return entry.first == className; });
    return found == kTableOfClass.end() ? nullptr : found->second;
}

int firstEntryAbove(const XpTable& table, std::int32_t xp)
{
    // The comparison is strict: in TabXPGuerreiro, 2000 XP passes the entry 2000 and stops at
    // 4000, index 2, so level 2.
    const auto above = std::find_if(table.begin(), table.end(), [xp](std::int32_t minimum) { return xp < minimum; });
    return static_cast<int>(above - table.begin());
}

} // namespace verolune
