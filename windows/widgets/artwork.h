// The windows' pictures, compiled in. On screens scaled by more than 1 the twice-size drawings
// are used, so the artwork stays sharp.
#pragma once

#include <QPixmap>

// The picture ":/art/<name>.png", or its "@2x" drawing on a high-density screen.
QPixmap artwork(const QString& name);

// A PNG picture read by Qt's own PNG reader. Left to guess, the image reader first loads every
// image-format plugin to ask each whether it reads the file, which slows start-up visibly.
QPixmap pngPicture(const QString& path);
