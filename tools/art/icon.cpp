// The program icon, a sword over a red and grey ring: drawn from icon.svg at 48 pixels and up, and
// at 32 and 16 as pixel art painted here from the same geometry. The web edition's manifest also
// takes 192 and 512 pixels, plain and "maskable": on a ground that fills the square, which a phone
// cuts to its own shape, with the drawing inside the circle every such shape keeps.
#include <QSvgRenderer>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <vector>

#include "ico_writer.h"
#include "painting.h"
#include "paintings.h"

namespace art {

namespace {

// The geometry of icon.svg, in its 256-unit box, for the pixel-art renderings. The
// sword is described along its own axis: u from the tip (upper left) to the
// pommel (lower right), v across.
struct IconShape {
    QPointF ringCentre{90, 166};
    double ringOuter = 82, ringInner = 42, outerRim = 14, innerRim = 12;
    double tipU = -152, shoulderU = -116, bladeHalf = 15;
    double guardFromU = 38, guardToU = 54, guardHalf = 46;
    double gripFromU = 54, gripToU = 96, gripHalf = 10;
    double pommelU = 108, pommelR = 16;
};

// At 32 and 16 pixels thin parts vanish between pixel centres: same design, bolder.
IconShape boldIconShape(int size)
{
    IconShape s;
    if (size <= 16) {
        s.ringOuter = 88;
        s.ringInner = 36;
        s.outerRim = 20;
        s.innerRim = 0;
        s.bladeHalf = 20;
        s.guardFromU = 30;
        s.guardToU = 52;
        s.guardHalf = 52;
        s.gripFromU = 52;
        s.gripHalf = 12;
        s.pommelR = 20;
    } else {
        s.guardFromU = 34;
        s.guardToU = 56;
        s.gripFromU = 56;
        s.bladeHalf = 16;
    }
    return s;
}

QImage renderIconSmooth(QSvgRenderer& svg, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    svg.render(&p, QRectF(0, 0, size, size));
    p.end();
    return image;
}

// The small icons are pixel art: every pixel is classified from the same
// geometry as the vector icon and takes one colour of a short palette, with a
// hard transparency mask and a one-pixel ink outline, so they stay crisp.
enum IconInk : int {
    Clear = -1,
    Ink,
    SteelWhite,
    SteelLight,
    SteelMid,
    SteelDark,
    RedLight,
    Red,
    RedDark,
    GoldLight,
    Gold,
    GoldDark,
    Leather,
    LeatherDark,
};

constexpr std::array<QRgb, 13> kIconPalette = {
    qRgb(34, 20, 20), // ink
    qRgb(252, 253, 255), qRgb(206, 212, 222), qRgb(146, 152, 166), qRgb(88, 92, 106), // steel
    qRgb(236, 72, 56), qRgb(200, 28, 30), qRgb(120, 12, 18), // red
    qRgb(255, 242, 140), qRgb(244, 194, 28), qRgb(176, 112, 0), // gold
    qRgb(146, 88, 46), qRgb(82, 44, 20), // leather
};

int ringInkAt(const IconShape& s, double x, double y)
{
    const QPointF d = QPointF(x, y) - s.ringCentre;
    const double r = std::hypot(d.x(), d.y());
    if (r < s.ringInner || r > s.ringOuter)
        return Clear;
    const double light = -(d.x() + d.y()) / (r * std::numbers::sqrt2); // towards the upper left
    if (r > s.ringOuter - s.outerRim)
        return light > 0.35 ? SteelWhite : (light < -0.35 ? SteelDark : SteelMid);
    if (r < s.ringInner + s.innerRim)
        return -light > 0.35 ? SteelLight : (-light < -0.35 ? SteelDark : SteelMid);
    return light > 0.4 ? RedLight : (light < -0.4 ? RedDark : Red);
}

int swordInkAt(const IconShape& s, double x, double y)
{
    // u runs along the blade towards the hilt, v across it (v < 0: lit edge).
    const double dx = x - 128, dy = y - 128;
    const double u = (dx + dy) / std::numbers::sqrt2;
    const double v = (dy - dx) / std::numbers::sqrt2;
    const double pommelD = std::hypot(u - s.pommelU, v);
    if (pommelD <= s.pommelR)
        return std::hypot(u - s.pommelU + s.pommelR * 0.3, v + s.pommelR * 0.3) < s.pommelR * 0.4
            ? GoldLight
            : (v > s.pommelR * 0.4 ? GoldDark : Gold);
    if (u >= s.gripFromU && u <= s.gripToU && std::abs(v) <= s.gripHalf)
        return std::fmod(u + v + 200, 12.0) < 5 ? LeatherDark : Leather;
    if (u >= s.guardFromU && u <= s.guardToU && std::abs(v) <= s.guardHalf)
        return v < -s.guardHalf / 3 ? GoldLight : (v > s.guardHalf / 3 ? GoldDark : Gold);
    const double half = u < s.shoulderU ? s.bladeHalf * (u - s.tipU) / (s.shoulderU - s.tipU) : s.bladeHalf;
    if (u >= s.tipU && u <= s.guardFromU && std::abs(v) <= half)
        return v < -s.bladeHalf * 0.2 ? SteelWhite : (v < s.bladeHalf * 0.35 ? SteelLight : SteelMid);
    return Clear;
}

QImage renderIconPixel(int size)
{
    // Sample at pixel centres, shrunk a little so the outline fits.
    const IconShape shape = boldIconShape(size);
    const double shrink = 0.9;
    auto toArt = [&](int pixel) { return 128 + ((pixel + 0.5) * 256.0 / size - 128) / shrink; };
    const auto n = static_cast<std::size_t>(size * size);
    std::vector<int> ring(n), sword(n);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const auto i = static_cast<std::size_t>(y * size + x);
            ring[i] = ringInkAt(shape, toArt(x), toArt(y));
            sword[i] = swordInkAt(shape, toArt(x), toArt(y));
        }
    auto at = [&](const std::vector<int>& layer, int x, int y) {
        return (x < 0 || y < 0 || x >= size || y >= size) ? Clear : layer[static_cast<std::size_t>(y * size + x)];
    };
    auto touches = [&](const std::vector<int>& layer, int x, int y) {
        return at(layer, x - 1, y) != Clear || at(layer, x + 1, y) != Clear || at(layer, x, y - 1) != Clear
            || at(layer, x, y + 1) != Clear;
    };

    QImage out(size, size, QImage::Format_ARGB32);
    out.fill(Qt::transparent);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            int ink = at(sword, x, y);
            if (ink == Clear && touches(sword, x, y))
                ink = Ink; // the sword's outline also cuts it free from the ring
            if (ink == Clear)
                ink = at(ring, x, y);
            if (ink == Clear && touches(ring, x, y))
                ink = Ink;
            if (ink != Clear)
                out.setPixel(x, y, kIconPalette[static_cast<std::size_t>(ink)]);
        }
    return out;
}

// The maskable icon's safe zone is the centred circle of 40 % of the side's radius; the drawing
// reaches 152 of its 256 units from the centre (the sword's tip), so it is drawn at 0.66 of the side.
QImage renderIconMaskable(QSvgRenderer& svg, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // The page's dark wood, a little lighter behind the ring.
    QRadialGradient ground(QPointF(size * 0.45, size * 0.55), size * 0.75);
    ground.setColorAt(0, QColor(0x5a, 0x42, 0x33));
    ground.setColorAt(1, QColor(0x3b, 0x2b, 0x22));
    p.fillRect(image.rect(), ground);
    const double drawn = size * 0.66;
    const double margin = (size - drawn) / 2;
    svg.render(&p, QRectF(margin, margin, drawn, drawn));
    p.end();
    return image;
}

} // namespace

bool writeIcons(const QDir& dir)
{
    QSvgRenderer svg(QStringLiteral(":/art/icon.svg"));
    if (!svg.isValid()) {
        std::fprintf(stderr, "cannot read the icon's SVG file\n");
        return false;
    }
    bool ok = true;
    std::map<int, QImage> icons;
    for (int size : {16, 32, 48, 64, 128, 192, 256, 512}) {
        icons[size] = size <= 32 ? renderIconPixel(size) : renderIconSmooth(svg, size);
        ok = savePng(icons[size], dir.filePath(QStringLiteral("verolune-%1.png").arg(size))) && ok;
    }
    for (int size : {192, 512}) {
        ok = savePng(renderIconMaskable(svg, size), dir.filePath(QStringLiteral("verolune-maskable-%1.png").arg(size)))
            && ok;
    }
    // The Windows program's main icon: first the classic 32 x 32 in 16 colours (the pixel art's
    // palette fits), then the sizes today's shells choose from.
    const std::vector<IcoImage> forIco = {
        {icons[32], IcoFormat::Palette16},
        {icons[16], IcoFormat::Argb32},
        {icons[32], IcoFormat::Argb32},
        {icons[48], IcoFormat::Argb32},
        {icons[256], IcoFormat::Png},
    };
    return writeIco(dir.filePath(QStringLiteral("verolune.ico")), forIco) && ok;
}

} // namespace art
