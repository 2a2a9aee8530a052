// The names the web edition gives a design's kinds of component: the page's data-kind attributes,
// which its style sheet and scripts go by, and what the tests read of the design.
#pragma once

#include <string_view>

#include "window_design.h"

namespace verolune::design {

constexpr std::string_view kindName(Kind kind)
{
    switch (kind) {
    case Kind::Image:
        return "Image";
    case Kind::SpeedButton:
        return "SpeedButton";
    case Kind::GroupBox:
        return "GroupBox";
    case Kind::RadioGroup:
        return "RadioGroup";
    case Kind::Label:
        return "Label";
    case Kind::Edit:
        return "Edit";
    case Kind::ComboBox:
        return "ComboBox";
    }
    return {};
}

} // namespace verolune::design
