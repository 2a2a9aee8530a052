// Entries are 32-bit BMPs (with the 1-bit AND mask), which every reader accepts.
#include "ico_writer.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QtEndian>
#include <cstdio>

namespace art {

namespace {

QByteArray icoBitmap(const QImage& source)
{
    const QImage img = source.convertToFormat(QImage::Format_ARGB32);
    const int w = img.width(), h = img.height();
    QByteArray data;
    auto put16 = [&](quint16 v) {
        v = qToLittleEndian(v);
        data.append(reinterpret_cast<const char*>(&v), 2);
    };
    auto put32 = [&](quint32 v) {
        v = qToLittleEndian(v);
        data.append(reinterpret_cast<const char*>(&v), 4);
    };
    const int maskStride = ((w + 31) / 32) * 4;
    put32(40); // BITMAPINFOHEADER size
    put32(static_cast<quint32>(w));
    put32(static_cast<quint32>(h * 2)); // colour rows + mask rows
    put16(1); // planes
    put16(32); // bits per pixel
    put32(0); // BI_RGB
    put32(static_cast<quint32>(w * h * 4 + maskStride * h));
    put32(0);
    put32(0);
    put32(0);
    put32(0);
    for (int y = h - 1; y >= 0; --y) {
        const auto* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            const QRgb px = line[x];
            data.append(static_cast<char>(qBlue(px)));
            data.append(static_cast<char>(qGreen(px)));
            data.append(static_cast<char>(qRed(px)));
            data.append(static_cast<char>(qAlpha(px)));
        }
    }
    for (int y = h - 1; y >= 0; --y) {
        QByteArray row(maskStride, '\0');
        const auto* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < w; ++x)
            if (qAlpha(line[x]) < 128)
                row[x / 8] = static_cast<char>(row[x / 8] | (0x80 >> (x % 8)));
        data.append(row);
    }
    return data;
}

} // namespace

bool writeIco(const QString& path, const std::vector<QImage>& images)
{
    QByteArray out;
    auto put8 = [&](quint8 v) { out.append(static_cast<char>(v)); };
    auto put16 = [&](quint16 v) {
        v = qToLittleEndian(v);
        out.append(reinterpret_cast<const char*>(&v), 2);
    };
    auto put32 = [&](quint32 v) {
        v = qToLittleEndian(v);
        out.append(reinterpret_cast<const char*>(&v), 4);
    };

    std::vector<QByteArray> bitmaps;
    for (const QImage& img : images)
        bitmaps.push_back(icoBitmap(img));

    put16(0); // reserved
    put16(1); // type: icon
    put16(static_cast<quint16>(images.size()));
    quint32 offset = 6 + 16 * static_cast<quint32>(images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        put8(static_cast<quint8>(images[i].width() >= 256 ? 0 : images[i].width()));
        put8(static_cast<quint8>(images[i].height() >= 256 ? 0 : images[i].height()));
        put8(0); // no palette
        put8(0);
        put16(1); // planes
        put16(32);
        put32(static_cast<quint32>(bitmaps[i].size()));
        put32(offset);
        offset += static_cast<quint32>(bitmaps[i].size());
    }
    for (const QByteArray& b : bitmaps)
        out.append(b);

    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(out) != out.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("wrote %s\n", qPrintable(QDir::toNativeSeparators(path)));
    return true;
}

} // namespace art
