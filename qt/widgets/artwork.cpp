#include "artwork.h"

#include <QGuiApplication>
#include <QImage>
#include <QResource>
#include <cstring>
#include <string>

#include "art/stored_picture.h"
#include "pictures.h"
#include "translation.h"
#include "window_design.h"

// A static library's resources stay out of the program unless asked for. The twice-size drawings
// are a resource of their own, registered only where a screen needs them. Outside any namespace,
// as resource registration requires.
static void registerArt()
{
    Q_INIT_RESOURCE(art);
}

static void registerTwiceSizeArt()
{
    Q_INIT_RESOURCE(art_twice_size);
}

QPixmap storedPicture(const QString& path)
{
    const QResource resource(path);
    StoredPicture::Header header{};
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression
        || resource.size() < qint64{sizeof header}) {
        return {};
    }
    std::memcpy(&header, resource.data(), sizeof header);
    const auto format = static_cast<QImage::Format>(header.format);
    constexpr quint32 kLargestSide = 32767;
    if ((format != QImage::Format_RGB32 && format != QImage::Format_ARGB32_Premultiplied) || header.width == 0
        || header.height == 0 || header.width > kLargestSide || header.height > kLargestSide
        || resource.size() != qint64{sizeof header} + qint64{header.width} * header.height * 4) {
        return {};
    }
    const uchar* pixels = resource.data() + sizeof header;
    const int width = static_cast<int>(header.width);
    // Read-only over the resource: the pixmap shares the compiled-in rows until someone paints
    // on it, which copies them first.
    const QImage image(pixels, width, static_cast<int>(header.height), qsizetype{width} * 4, format);
    // Rows of 32-bit pixels want a 4-byte boundary; should the data ever sit elsewhere, copy it.
    return QPixmap::fromImage(reinterpret_cast<quintptr>(pixels) % alignof(quint32) == 0 ? image : image.copy());
}

QString designPicture(std::string_view picture)
{
    std::string name(picture);
    for (const verolune::design::PictureDesign& design : verolune::design::kPictures) {
        if (design.name == picture) {
            name = verolune::design::pictureFileName(design, verolune::design::currentLanguage());
            break;
        }
    }
    return QString::fromStdString(name);
}

QPixmap artwork(const QString& name)
{
    static const bool registered = (registerArt(), true);
    Q_UNUSED(registered);

    if (!qApp || !verolune::design::drawsTwiceSize(qApp->devicePixelRatio())) {
        return storedPicture(QStringLiteral(":/art/%1.pixels").arg(name));
    }
    static const bool twiceSizeRegistered = (registerTwiceSizeArt(), true);
    Q_UNUSED(twiceSizeRegistered);
    QPixmap picture = storedPicture(QStringLiteral(":/art/%1@2x.pixels").arg(name));
    picture.setDevicePixelRatio(2.0);
    return picture;
}
