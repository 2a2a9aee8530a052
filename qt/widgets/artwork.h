// The windows' pictures, compiled in. On screens scaled by more than 1 the twice-size drawings
// are used, so the artwork stays sharp.
#pragma once

#include <QPixmap>
#include <string_view>

// The name a design's picture is loaded by: for a plaque whose words are painted, the drawing in
// the language the program shows (design::pictureFileName).
QString designPicture(std::string_view picture);

// The picture ":/art/<name>.pixels", or its "@2x" drawing on a high-density screen.
QPixmap artwork(const QString& name);

// A picture compiled in unpacked (art/stored_picture.h), drawn from the resource data in place:
// no decoder, no image plugin, no copy. Null if the resource is missing or not in that form.
QPixmap storedPicture(const QString& path);
