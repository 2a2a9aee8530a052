// The program icon, a sword over a red and grey ring: smooth at 48 pixels and up, pixel art at 32
// and 16.
#include <QConicalGradient>
#include <QLinearGradient>
#include <QRadialGradient>
#include <array>
#include <cmath>
#include <vector>

#include "ico_writer.h"
#include "painting.h"
#include "pictures.h"

namespace art {

namespace {

// Shared by the smooth and the pixel-art renderings, in a 256-unit box. The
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

void paintIconArt(QPainter& p)
{
    const IconShape s;
    const QColor edge(34, 20, 20);
    const double ow = 8.0;

    // Ring, lower left: red band between grey steel rims.
    QPainterPath ring;
    ring.addEllipse(s.ringCentre, s.ringOuter, s.ringOuter);
    QPainterPath hole;
    hole.addEllipse(s.ringCentre, s.ringInner, s.ringInner);
    ring = ring.subtracted(hole);
    p.setPen(QPen(edge, ow));
    p.setBrush(Qt::NoBrush);
    p.drawPath(ring);
    QConicalGradient steel(s.ringCentre, 135); // bright towards the upper left
    steel.setColorAt(0.0, QColor(250, 252, 255));
    steel.setColorAt(0.25, QColor(160, 166, 178));
    steel.setColorAt(0.5, QColor(84, 88, 102));
    steel.setColorAt(0.75, QColor(160, 166, 178));
    steel.setColorAt(1.0, QColor(250, 252, 255));
    p.setPen(Qt::NoPen);
    p.setBrush(steel);
    p.drawPath(ring);
    QPainterPath band;
    band.addEllipse(s.ringCentre, s.ringOuter - s.outerRim, s.ringOuter - s.outerRim);
    QPainterPath bandHole;
    bandHole.addEllipse(s.ringCentre, s.ringInner + s.innerRim, s.ringInner + s.innerRim);
    band = band.subtracted(bandHole);
    p.setPen(QPen(withAlpha(edge, 0.6), 2.0));
    QRadialGradient red(s.ringCentre - QPointF(26, 26), s.ringOuter * 1.5);
    red.setColorAt(0.0, QColor(250, 104, 80));
    red.setColorAt(0.45, QColor(206, 32, 32));
    red.setColorAt(1.0, QColor(110, 8, 14));
    p.setBrush(red);
    p.drawPath(band);

    // Sword along the diagonal.
    QPainterPath blade;
    blade.moveTo(s.tipU, 0);
    blade.lineTo(s.shoulderU, -s.bladeHalf);
    blade.lineTo(s.guardFromU + 2, -s.bladeHalf);
    blade.lineTo(s.guardFromU + 2, s.bladeHalf);
    blade.lineTo(s.shoulderU, s.bladeHalf);
    blade.closeSubpath();
    QPainterPath grip;
    grip.addRoundedRect(QRectF(s.gripFromU - 2, -s.gripHalf, s.gripToU - s.gripFromU + 4, 2 * s.gripHalf), 4, 4);
    QPainterPath guard;
    guard.addRoundedRect(QRectF(s.guardFromU, -s.guardHalf, s.guardToU - s.guardFromU, 2 * s.guardHalf), 7, 7);
    QPainterPath pommel;
    pommel.addEllipse(QPointF(s.pommelU, 0), s.pommelR, s.pommelR);
    const QTransform alongDiagonal = QTransform().translate(128, 128).rotate(45);

    // The sword casts a soft shadow on the ring.
    const QPainterPath silhouette = alongDiagonal.map(blade.united(grip).united(guard).united(pommel));
    for (double k : {1.0, 0.6}) {
        p.setBrush(withAlpha(Qt::black, 0.22));
        p.drawPath(silhouette.translated(9 * k, 11 * k).intersected(ring));
    }

    p.save();
    p.setTransform(alongDiagonal, true);
    p.setPen(QPen(edge, ow, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(edge);
    for (const QPainterPath* part : {&blade, &grip, &guard, &pommel})
        p.drawPath(*part);
    p.setPen(Qt::NoPen);
    // Blade: one bevel lit, the other in shade, a fuller down the middle.
    QLinearGradient steelBlade(0, -s.bladeHalf, 0, s.bladeHalf);
    steelBlade.setColorAt(0.0, QColor(252, 253, 255));
    steelBlade.setColorAt(0.46, QColor(206, 212, 222));
    steelBlade.setColorAt(0.54, QColor(140, 146, 160));
    steelBlade.setColorAt(1.0, QColor(100, 104, 118));
    p.setBrush(steelBlade);
    p.drawPath(blade);
    p.setPen(QPen(QColor(92, 96, 110), 3.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(s.shoulderU + 14, 0), QPointF(s.guardFromU - 8, 0));
    p.setPen(Qt::NoPen);

    QLinearGradient leather(0, -s.gripHalf, 0, s.gripHalf);
    leather.setColorAt(0.0, QColor(160, 100, 54));
    leather.setColorAt(1.0, QColor(72, 38, 16));
    p.setBrush(leather);
    p.drawPath(grip);
    p.setPen(QPen(QColor(56, 28, 12), 2.6));
    for (double u = s.gripFromU + 6; u < s.gripToU; u += 10)
        p.drawLine(QPointF(u, -s.gripHalf), QPointF(u + 5, s.gripHalf));
    p.setPen(Qt::NoPen);

    QLinearGradient gold(0, -s.guardHalf, 0, s.guardHalf);
    gold.setColorAt(0.0, QColor(255, 246, 150));
    gold.setColorAt(0.45, QColor(246, 198, 30));
    gold.setColorAt(1.0, QColor(168, 106, 0));
    p.setBrush(gold);
    p.drawPath(guard);
    QRadialGradient ball(QPointF(s.pommelU, 0), s.pommelR, QPointF(s.pommelU - 6, -6));
    ball.setColorAt(0.0, QColor(255, 250, 180));
    ball.setColorAt(0.6, QColor(242, 190, 24));
    ball.setColorAt(1.0, QColor(160, 100, 0));
    p.setBrush(ball);
    p.drawPath(pommel);
    p.restore();
}

QImage renderIconSmooth(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    p.scale(size / 256.0, size / 256.0);
    paintIconArt(p);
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

} // namespace

bool writeIcons(const QDir& dir)
{
    bool ok = true;
    std::vector<QImage> forIco;
    for (int size : {16, 32, 48, 64, 128, 256}) {
        const QImage icon = size <= 32 ? renderIconPixel(size) : renderIconSmooth(size);
        ok = savePng(icon, dir.filePath(QStringLiteral("verolune-%1.png").arg(size))) && ok;
        if (size <= 48)
            forIco.push_back(icon);
    }
    return writeIco(dir.filePath(QStringLiteral("verolune.ico")), forIco) && ok;
}

} // namespace art
