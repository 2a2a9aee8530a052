// A design's text as the Qt face shows it: in the user's language (design/translation.h), as a
// QString.
#pragma once

#include <QString>
#include <string_view>

#include "translation.h"

inline QString shownText(std::string_view portuguese)
{
    const auto text = verolune::design::translated(portuguese);
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
