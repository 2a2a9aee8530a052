// Writes several images into one ICO file: Qt's ICO plugin writes only one image per file.
#pragma once

#include <QImage>
#include <QString>
#include <vector>

namespace art {

// How an image is stored in the file. Old shells read only the palette bitmaps and today's only
// the 32-bit ones; a 256-pixel image is a PNG, which Windows takes from Vista on.
enum class IcoFormat {
    Palette16, // 4 bits per pixel, at most 15 colours besides the black under the mask
    Argb32, // 32 bits per pixel with an alpha channel
    Png,
};

struct IcoImage {
    QImage image;
    IcoFormat format;
};

bool writeIco(const QString& path, const std::vector<IcoImage>& images);

} // namespace art
