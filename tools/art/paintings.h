// The pictures painted in code, one file each: the framed windows' parchment and brass
// (textures.cpp), the wooden plaques (plaques.cpp) and the program icon (icon.cpp, from icon.svg
// and as pixel art). The about window's dragon is dragon.svg alone.
#pragma once

#include <QDir>
#include <QPainter>
#include <QRectF>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <string_view>

#include "translation.h"

namespace art {

using verolune::design::Language;

// A wooden plaque with a painted text, in the picture that carries it.
struct Plaque {
    std::string_view picture;
    // Where it stands in the picture, in the stored picture's pixels; empty: the whole picture.
    QRectF place;
    // In Portuguese, the program's own language, as the translation catalogue's source text. The
    // lettering breaks it between words.
    std::string_view text;
    int lines; // the most lines the lettering takes
    int largest; // the lettering's size in pixels where the text fits
    std::uint32_t seed; // the wood's grain
    // Plaques shown side by side, which letter at one size: the main window's buttons. Empty for
    // a plaque alone.
    std::string_view row;
};

// The plaque a picture carries (the main window's three buttons, the notice's "OK"); stops the
// program for a picture with none.
const Plaque& plaqueOf(std::string_view picture);
// Its text in a language, from the translation catalogue.
QString plaqueText(const Plaque& plaque, Language language);
// Where the plaque stands in its picture.
QRectF placeOf(const Plaque& plaque);

// A plaque's text laid out: its lines and their size.
struct Lettering {
    QStringList lines;
    int pixelSize = 0;
};

// The smallest lettering a plaque takes: below it the bold serif's bowls fill in at 1x, and the
// main window draws its plaques at 25/28 of their height.
constexpr int kSmallestLettering = 9;

// Lays a text out on the plaque: the largest size from the plaque's own down to
// kSmallestLettering at which the painted letters, at 1x and at 2x, keep inside the plaque's face,
// clear of its rim, arrowhead and nails by a margin; at that size, the most even break between
// words into no more lines than the plaque takes. Nothing when no size fits. `largest`, when
// given, caps the size below the plaque's own.
std::optional<Lettering> fitLettering(const Plaque& plaque, const QString& text, int largest = 0);
// The plaque's lettering in a language: its text fitted, at no larger a size than any plaque of
// its row takes in that language, so the row's plaques letter alike.
std::optional<Lettering> letteringOf(const Plaque& plaque, Language language);

// Main window: parchment inside a leather-and-brass frame.
void paintMainWindow(QPainter& p);
// Notice window: the same frame, thinner, and its "OK" plaque.
void paintNotice(QPainter& p, const Plaque& plaque, const Lettering& lettering);

void paintPlaque(QPainter& p, const Plaque& plaque, const Lettering& lettering);

// The icon at every size as PNG files, and the Windows program's sizes together as an ICO file.
bool writeIcons(const QDir& dir);

} // namespace art
