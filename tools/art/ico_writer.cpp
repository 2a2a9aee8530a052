// Bitmap entries carry the 1-bit AND mask after their pixels, which every reader accepts; PNG
// entries are the PNG file as it is.
#include "ico_writer.h"

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QtEndian>
#include <cstdio>
#include <optional>

namespace art {

namespace {

// Packs a list of images into a single ICO file held in memory, then writes it to disk in one go.
// writeIco first encodes each image as a palette bitmap, a 32-bit bitmap or a PNG, and only then
// builds the directory, since each directory record needs its entry's size and offset. Both bitmap
// encoders append their fields to a Bytes buffer and share the header and the AND mask. One alpha
// threshold decides which pixels are masked, so mask and palette indices agree.
class Bytes {
public:
    void put8(quint8 v) { data.append(static_cast<char>(v)); }
    void put16(quint16 v)
    {
        // Swapped in place first, so the raw copy below gives little-endian bytes on any host.
        v = qToLittleEndian(v);
        data.append(reinterpret_cast<const char*>(&v), 2);
    }
    void put32(quint32 v)
    {
        v = qToLittleEndian(v);
        data.append(reinterpret_cast<const char*>(&v), 4);
    }
    QByteArray data;
};

bool isClear(QRgb px)
{
    // Alpha 127 is clear and 128 is solid; the one-bit mask has nothing in between.
    return qAlpha(px) < 128;
}

// The AND mask, bottom row first: a set bit lets the screen through.
QByteArray andMask(const QImage& img)
{
    const int w = img.width(), h = img.height();
    // Rows are padded to whole 32-bit words: 16 pixels take 4 bytes, 48 take 8.
    const int stride = ((w + 31) / 32) * 4;
    QByteArray mask;
    for (int y = h - 1; y >= 0; --y) {
        QByteArray row(stride, '\0');
        const auto* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        // The leftmost pixel is the highest bit: x = 10 sets 0x20 in byte 1. Padding bits stay 0.
        for (int x = 0; x < w; ++x)
            if (isClear(line[x]))
                row[x / 8] = static_cast<char>(row[x / 8] | (0x80 >> (x % 8)));
        mask.append(row);
    }
    return mask;
}

void putBitmapHeader(Bytes& out, int w, int h, int bits, int pixelBytes, int maskBytes)
{
    out.put32(40); // BITMAPINFOHEADER size
    out.put32(static_cast<quint32>(w));
    out.put32(static_cast<quint32>(h * 2)); // colour rows + mask rows
    out.put16(1); // planes
    out.put16(static_cast<quint16>(bits));
    out.put32(0); // BI_RGB
    out.put32(static_cast<quint32>(pixelBytes + maskBytes));
    out.put32(0);
    out.put32(0);
    // For 4 bits this declares 16 entries, so the caller must write exactly that many before the
    // pixels.
    out.put32(bits <= 8 ? 1u << bits : 0); // colours in the palette
    out.put32(0);
}

QByteArray argb32Bitmap(const QImage& img)
{
    const int w = img.width(), h = img.height();
    const QByteArray mask = andMask(img);
    Bytes out;
    putBitmapHeader(out, w, h, 32, w * h * 4, static_cast<int>(mask.size()));
    // Rows go bottom first, as in the mask, with each pixel as blue, green, red, alpha. At four
    // bytes a pixel no row needs padding.
    for (int y = h - 1; y >= 0; --y) {
        const auto* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            out.put8(static_cast<quint8>(qBlue(line[x])));
            out.put8(static_cast<quint8>(qGreen(line[x])));
            out.put8(static_cast<quint8>(qRed(line[x])));
            out.put8(static_cast<quint8>(qAlpha(line[x])));
        }
    }
    out.data.append(mask);
    return out.data;
}

// Palette entry 0 is black, under every masked pixel: the screen is XORed with it, so any other
// colour there would show through the hole. The image's colours follow in the order they appear.
std::optional<QByteArray> palette16Bitmap(const QImage& img)
{
    const int w = img.width(), h = img.height();
    std::vector<QRgb> palette{qRgb(0, 0, 0)};
    auto indexOf = [&](QRgb px) -> int {
        if (isClear(px))
            return 0;
        // Alpha is dropped, so pixels differing only in opacity share an entry, and solid black
        // reuses entry 0.
        const QRgb colour = px | 0xff000000u;
        for (std::size_t i = 0; i < palette.size(); ++i)
            if (palette[i] == colour)
                return static_cast<int>(i);
        palette.push_back(colour);
        return static_cast<int>(palette.size()) - 1;
    };
    const int stride = ((w * 4 + 31) / 32) * 4;
    QByteArray pixels;
    for (int y = h - 1; y >= 0; --y) {
        QByteArray row(stride, '\0');
        const auto* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            const int index = indexOf(line[x]);
            // Index 16 would need a fifth bit and spill into the neighbouring pixel, so the image
            // is refused before packing.
            if (index > 15)
                return std::nullopt;
            // The even pixel takes the high half of the byte: indices 3 and 5 pack to 0x35.
            row[x / 2] = static_cast<char>(row[x / 2] | (x % 2 == 0 ? index << 4 : index));
        }
        pixels.append(row);
    }
    const QByteArray mask = andMask(img);
    Bytes out;
    putBitmapHeader(out, w, h, 4, static_cast<int>(pixels.size()), static_cast<int>(mask.size()));
    // Unused entries are filled with black, because the pixels are expected right after all 16
    // declared colours.
    palette.resize(16, qRgb(0, 0, 0));
    for (QRgb colour : palette) {
        out.put8(static_cast<quint8>(qBlue(colour)));
        out.put8(static_cast<quint8>(qGreen(colour)));
        out.put8(static_cast<quint8>(qRed(colour)));
        out.put8(0);
    }
    out.data.append(pixels);
    out.data.append(mask);
    return out.data;
}

QByteArray pngFile(const QImage& img)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, "PNG");
    return png;
}

} // namespace

bool writeIco(const QString& path, const std::vector<IcoImage>& images)
{
    std::vector<QByteArray> entries;
    for (const IcoImage& entry : images) {
        // The encoders read scan lines as QRgb with straight alpha, so premultiplied or other
        // formats are converted first.
        const QImage img = entry.image.convertToFormat(QImage::Format_ARGB32);
        switch (entry.format) {
        case IcoFormat::Palette16:
            if (const auto bitmap = palette16Bitmap(img)) {
                entries.push_back(*bitmap);
                break;
            }
            std::fprintf(
                stderr, "the %dx%d icon has more than 15 colours for its 16-colour image\n", img.width(), img.height());
            return false;
        case IcoFormat::Argb32:
            entries.push_back(argb32Bitmap(img));
            break;
        case IcoFormat::Png:
            entries.push_back(pngFile(img));
            break;
        }
    }

    Bytes out;
    out.put16(0); // reserved
    out.put16(1); // type: icon
    out.put16(static_cast<quint16>(images.size()));
    // Data starts after the 6-byte header and one 16-byte record per image: with five images, at
    // 86.
    quint32 offset = 6 + 16 * static_cast<quint32>(images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        const QImage& img = images[i].image;
        const bool palette = images[i].format == IcoFormat::Palette16;
        // A byte cannot hold 256, so the format uses 0 for that size.
        out.put8(static_cast<quint8>(img.width() >= 256 ? 0 : img.width()));
        out.put8(static_cast<quint8>(img.height() >= 256 ? 0 : img.height()));
        out.put8(palette ? 16 : 0); // colours in the palette
        out.put8(0);
        out.put16(1); // planes
        out.put16(palette ? 4 : 32);
        out.put32(static_cast<quint32>(entries[i].size()));
        out.put32(offset);
        offset += static_cast<quint32>(entries[i].size());
    }
    // Must keep the order of the records, as the offsets were summed that way.
    for (const QByteArray& entry : entries)
        out.data.append(entry);

    QFile file(path);
    // The file is opened only once every image is encoded, so too many colours leaves an existing
    // icon untouched. A short write counts as failure.
    if (!file.open(QIODevice::WriteOnly) || file.write(out.data) != out.data.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("wrote %s\n", qPrintable(QDir::toNativeSeparators(path)));
    return true;
}

} // namespace art
