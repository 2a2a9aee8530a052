#include "window_design.h"

namespace verolune::design {

Rect radioItemRect(const ComponentDesign& group, std::size_t index)
{
    const int columns = group.columns > 0 ? group.columns : 1;
    const int columnWidth = (group.rect.width - 16) / columns;
    const int column = static_cast<int>(index) % columns;
    const int row = static_cast<int>(index) / columns;
    return {8 + column * columnWidth, 17 + row * 19, columnWidth - 4, 19};
}

std::string shownText(std::string_view text)
{
    std::string shown;
    shown.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '&' && at + 1 < text.size() && text[at + 1] == '&') {
            ++at;
        }
        shown += text[at];
    }
    return shown;
}

} // namespace verolune::design
