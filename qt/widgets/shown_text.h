// A design's text as the Qt face shows it: in the user's language (design/translation.h), as a
// QString.
#pragma once

#include <QString>
#include <string_view>

#include "translation.h"

// UTF-8 text as it stands, untranslated, as a QString.
inline QString utf8Text(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline QString shownText(std::string_view portuguese)
{
    return utf8Text(verolune::design::translated(portuguese));
}
