// Build-time helper: turns a PNG picture into the unpacked form the program draws from without
// decoding anything (see stored_picture.h), so start-up needs neither zlib nor an image plugin.
// Pictures with transparent pixels become premultiplied ARGB32, the others RGB32: the formats
// QPixmap keeps as they are, converted here by the same Qt code that converted them at run time.
//
// usage: verolune-unpack-picture <picture.png> <output>

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <cstdio>

#include "stored_picture.h"

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <picture.png> <output>\n", argv[0]);
        return 2;
    }
    QImageReader reader(QString::fromLocal8Bit(argv[1]), "png");
    const QImage read = reader.read();
    if (read.isNull()) {
        std::fprintf(stderr, "%s: %s\n", argv[1], qPrintable(reader.errorString()));
        return 1;
    }
    const QImage image
        = read.convertToFormat(read.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);

    const StoredPicture::Header header{static_cast<quint32>(image.width()), static_cast<quint32>(image.height()),
        static_cast<quint32>(image.format())};
    QFile output(QString::fromLocal8Bit(argv[2]));
    bool written = output.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && output.write(reinterpret_cast<const char*>(&header), sizeof header) == sizeof header;
    // Row by row: a QImage may pad its rows, the stored form never does.
    const qsizetype rowBytes = qsizetype{image.width()} * 4;
    for (int y = 0; written && y < image.height(); ++y) {
        written = output.write(reinterpret_cast<const char*>(image.constScanLine(y)), rowBytes) == rowBytes;
    }
    if (!written || !output.flush()) {
        std::fprintf(stderr, "cannot write %s: %s\n", argv[2], qPrintable(output.errorString()));
        return 1;
    }
    return 0;
}
