#include "user_characters.h"
namespace verolune {
FittedEdit fitEdit(std::string_view, std::string_view after, std::size_t limit)
{
    std::size_t characters = 0;
    for (std::size_t byte = 0; byte < after.size(); ++byte) {
        const bool continuation = (static_cast<unsigned char>(after[byte]) & 0xC0) == 0x80;
        if (!continuation && ++characters > limit) {
            return {std::string(after.substr(0, byte)), characters - 1};
        }
    }
    return {std::string(after), characters};
}
} // namespace verolune
