#include "artwork.h"

#include <QGuiApplication>
#include <QImageReader>

// A static library's resources stay out of the program unless asked for. The twice-size drawings
// are a resource of their own, kept apart so that reading the ordinary ones does not page them in
// too. Outside any namespace, as resource registration requires.
static void registerArt()
{
    Q_INIT_RESOURCE(art);
}

static void registerTwiceSizeArt()
{
    Q_INIT_RESOURCE(art_twice_size);
}

QPixmap pngPicture(const QString& path)
{
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

QPixmap artwork(const QString& name)
{
    static const bool registered = (registerArt(), true);
    Q_UNUSED(registered);

    if (!qApp || qApp->devicePixelRatio() <= 1.0) {
        return pngPicture(QStringLiteral(":/art/%1.png").arg(name));
    }
    static const bool twiceSizeRegistered = (registerTwiceSizeArt(), true);
    Q_UNUSED(twiceSizeRegistered);
    QPixmap picture = pngPicture(QStringLiteral(":/art/%1@2x.png").arg(name));
    picture.setDevicePixelRatio(2.0);
    return picture;
}
