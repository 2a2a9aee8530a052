#include "window_design.h"

#include <array>

namespace verolune::design {

std::string_view handlerName(Handler handler)
{
    static constexpr std::array<std::string_view, 15> names{"", "FormCreate", "FormShow", "RG2TipoClick",
        "CB2Cla1Change", "CB2Cla2Change", "CB2Cla1KeyPress", "Edt2Xp1KeyPress", "Edt2Bo1KeyPress", "BtnConverterClick",
        "BtnLimparClick", "BtnSobreClick", "SBAjudaClick", "SBFecharClick", "SBOkClick"};
    const auto index = static_cast<std::size_t>(handler);
    return index < names.size() ? names[index] : std::string_view();
}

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
