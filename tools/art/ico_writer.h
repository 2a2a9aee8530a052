// Writes several images into one ICO file: Qt's ICO plugin writes only one image per file.
#pragma once

#include <QImage>
#include <QString>
#include <vector>

namespace art {

bool writeIco(const QString& path, const std::vector<QImage>& images);

} // namespace art
