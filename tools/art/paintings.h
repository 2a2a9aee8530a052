// The pictures painted in code, one file each: the framed windows' parchment and brass
// (textures.cpp), the wooden plaques (plaques.cpp) and the program icon (icon.cpp, from icon.svg
// and as pixel art). The about window's dragon is dragon.svg alone.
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
// A plaque filling a picture of that size.
void paintButton(QPainter& p, QSizeF size, const QStringList& lines, std::uint32_t seed);

// The icon at every size as PNG files, and the Windows program's sizes together as an ICO file.
bool writeIcons(const QDir& dir);

} // namespace art
