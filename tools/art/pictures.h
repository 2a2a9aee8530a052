// The pictures of the program, one file each: the framed windows' parchment and brass
// (textures.cpp), the wooden plaques (plaques.cpp), the dragon of the about window (dragon.cpp) and
// the program icon (icon.cpp).
#pragma once

#include <QDir>
#include <QPainter>
#include <QRectF>
#include <QStringList>
#include <cstdint>

namespace art {

// Main window: parchment inside a leather-and-brass frame.
void paintMainWindow(QPainter& p);
// Notice window: the same frame, thinner, and an "OK" plaque.
void paintNotice(QPainter& p);

void paintPlaque(QPainter& p, const QRectF& r, const QStringList& lines, double pixelSize, std::uint32_t seed);
void paintButton(QPainter& p, const QStringList& lines, std::uint32_t seed);

void paintDragon(QPainter& p);

// The icon at every size as PNG files, and the small sizes together as an ICO file.
bool writeIcons(const QDir& dir);

} // namespace art
