/*
 * Turns drawing callbacks into PNG files at two scales, and supplies the noise, texture and relief
 * helpers such callbacks paint with. writePicture takes size and file name from the design, has
 * renderPicture run the callback on a transparent image, and hands the result to savePng. The
 * painter is already scaled, so callbacks work in stored-picture units, while paintField reads the
 * scale back to compute one colour per device pixel. The noise depends on nothing but coordinates
 * and seed, so both scales sample the same pattern.
 */
#include "painting.h"

#include <QSvgRenderer>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace art {

namespace {

// Each step is reversible in 32-bit wrapping arithmetic, so different inputs never collide; 0
// stays 0.
std::uint32_t hashMix(std::uint32_t h)
{
    h ^= h >> 16;
    h *= 0x7feb352dU;
    h ^= h >> 15;
    h *= 0x846ca68bU;
    h ^= h >> 16;
    return h;
}

// A fixed pseudo-random value in [0, 1] for a grid point. Negative coordinates wrap when cast to
// unsigned, and y is hashed before x joins, so (x, y) and (y, x) differ.
double lattice(int x, int y, std::uint32_t seed)
{
    const std::uint32_t h = hashMix(
        static_cast<std::uint32_t>(x) * 0x9e3779b1U ^ hashMix(static_cast<std::uint32_t>(y) + seed * 0x85ebca6bU));
    return h / 4294967295.0;
}

bool isOpaque(const QImage& image)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        if (std::any_of(line, line + argb.width(), [](QRgb px) { return qAlpha(px) != 255; }))
            return false;
    }
    return true;
}

} // namespace

// The edges must differ, as their distance is the divisor. With edges 0 and 1, x = 0.25 gives
// 0.0625 * 2.5 = 0.15625.
double smoothstep(double e0, double e1, double x)
{
    const double t = std::clamp((x - e0) / (e1 - e0), 0.0, 1.0);
    return t * t * (3.0 - 2.0 * t);
}

// Falls to 1/e, about 0.37, at `width` from the centre, so `width` is not a standard deviation; it
// must not be zero.
double gauss(double x, double centre, double width)
{
    const double d = (x - centre) / width;
    return std::exp(-d * d);
}

double valueNoise(double x, double y, std::uint32_t seed)
{
    // Floor, not a plain cast, which would round towards zero: x = -0.25 belongs to cell -1 with
    // fraction 0.75.
    const double fx = std::floor(x);
    const double fy = std::floor(y);
    const int ix = static_cast<int>(fx);
    const int iy = static_cast<int>(fy);
    // The eased fractions have zero slope at cell borders, so neighbouring cells, which share
    // corner values, join without a crease.
    const double u = smoothstep(0.0, 1.0, x - fx);
    const double v = smoothstep(0.0, 1.0, y - fy);
    const double a = lattice(ix, iy, seed);
    const double b = lattice(ix + 1, iy, seed);
    const double c = lattice(ix, iy + 1, seed);
    const double d = lattice(ix + 1, iy + 1, seed);
    return (a + (b - a) * u) * (1.0 - v) + (c + (d - c) * u) * v;
}

double fbm(double x, double y, std::uint32_t seed, int octaves)
{
    double sum = 0.0;
    double amplitude = 1.0;
    double norm = 0.0;
    for (int i = 0; i < octaves; ++i) {
        sum += amplitude * valueNoise(x, y, seed + static_cast<std::uint32_t>(i) * 101U);
        norm += amplitude;
        amplitude *= 0.5;
        // Not quite doubling keeps the octaves' grid points from falling on one another, which
        // would show as a regular pattern.
        x *= 2.03;
        y *= 2.03;
    }
    // Dividing by the summed weights (1.875 for four octaves) keeps the range; `octaves` must be
    // at least 1, or this is 0/0.
    return sum / norm;
}

QColor withAlpha(QColor c, double alpha)
{
    c.setAlphaF(static_cast<float>(std::clamp(alpha, 0.0, 1.0)));
    return c;
}

double deviceScale(const QPainter& p)
{
    const QTransform& t = p.worldTransform();
    // The length of the transformed x unit vector: rotation leaves it unchanged, and y is taken to
    // scale alike.
    return std::hypot(t.m11(), t.m12());
}

void paintField(QPainter& p, const QRect& r, const std::function<QRgb(double, double)>& colourAt)
{
    const double s = deviceScale(p);
    const int w = static_cast<int>(std::lround(r.width() * s));
    const int h = static_cast<int>(std::lround(r.height() * s));
    QImage field(w, h, QImage::Format_ARGB32_Premultiplied);
    for (int j = 0; j < h; ++j) {
        auto* line = reinterpret_cast<QRgb*>(field.scanLine(j));
        // Samples at pixel centres: at 2x, a rectangle starting at 10 is sampled at 10.25, 10.75
        // and so on.
        const double y = r.top() + (j + 0.5) / s;
        for (int i = 0; i < w; ++i)
            line[i] = qPremultiply(colourAt(r.left() + (i + 0.5) / s, y));
    }
    p.drawImage(QRectF(r), field);
}

QImage renderPicture(QSize size, int scale, const Painting& draw)
{
    QImage image(size * scale, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised memory, so it must be cleared before painting.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
    p.scale(scale, scale);
    draw(p);
    p.end();
    return image;
}

bool savePng(const QImage& picture, const QString& path)
{
    // Backgrounds have no transparency: no alpha channel makes smaller files.
    const QImage image = isOpaque(picture) ? picture.convertToFormat(QImage::Format_RGB32) : picture;
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("wrote %s (%dx%d)\n", qPrintable(QDir::toNativeSeparators(path)), image.width(), image.height());
    return true;
}

const verolune::design::PictureDesign& designedPicture(std::string_view name)
{
    for (const verolune::design::PictureDesign& picture : verolune::design::kPictures) {
        if (picture.name == name) {
            return picture;
        }
    }
    std::fprintf(stderr, "the design has no picture \"%.*s\"\n", static_cast<int>(name.size()), name.data());
    std::abort();
}

QSize storedSize(const verolune::design::PictureDesign& picture)
{
    return {picture.stored.width, picture.stored.height};
}

bool writePicture(const QDir& dir, const QString& name, const Painting& draw)
{
    return writePicture(dir, name, verolune::design::Language::Portuguese, draw);
}

bool writePicture(const QDir& dir, const QString& name, verolune::design::Language language, const Painting& draw)
{
    const verolune::design::PictureDesign& picture = designedPicture(name.toStdString());
    const QSize size = storedSize(picture);
    const QString base = QString::fromStdString(verolune::design::pictureFileName(picture, language));
    bool ok = true;
    for (int scale : {1, 2}) {
        const QString file = scale == 1 ? base + ".png" : base + "@2x.png";
        // savePng stands before `&& ok`, so a failed 1x file does not keep the 2x one from being
        // written. `draw` runs once per scale and must paint the same both times.
        ok = savePng(renderPicture(size, scale, draw), dir.filePath(file)) && ok;
    }
    return ok;
}

bool writeSvgPicture(const QDir& dir, const QString& name, const QString& svgFile)
{
    QSvgRenderer svg(svgFile);
    if (!svg.isValid()) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(svgFile));
        return false;
    }
    const QSize size = storedSize(designedPicture(name.toStdString()));
    // Into the picture's own units: without bounds the renderer fills the device, which the
    // painter's scale would then enlarge a second time.
    return writePicture(dir, name, [&](QPainter& p) { svg.render(&p, QRectF(QPointF(0, 0), size)); });
}

QFont makeFont(const QString& family, double pixelSize, bool bold)
{
    QFont f(family);
    // Qt takes whole pixel sizes only: 10.6 becomes 11.
    f.setPixelSize(static_cast<int>(std::lround(pixelSize)));
    f.setBold(bold);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

QPainterPath centredText(const QFont& font, const QString& text, QPointF centre)
{
    QPainterPath path;
    path.addText(0, 0, font, text);
    // The box encloses the glyph outlines, not the font's line height, so what gets centred is the
    // visible shape, and descenders shift it.
    const QRectF box = path.boundingRect();
    path.translate(centre - box.center());
    return path;
}

void bevel(QPainter& p, const QPainterPath& shape, double width, const QColor& light, const QColor& dark)
{
    p.setPen(Qt::NoPen);
    p.setBrush(light);
    // Cutting away a copy moved down and right leaves strips along the top and left edges; the
    // opposite move below leaves the bottom and right. Where both meet, at a rectangle's top-right
    // corner for instance, the dark one is painted last and covers.
    p.drawPath(shape.subtracted(shape.translated(width, width)));
    p.setBrush(dark);
    p.drawPath(shape.subtracted(shape.translated(-width, -width)));
}

// Two stacked copies imitate a soft edge: a fainter one further out, then the main one. Call it
// before drawing the shape itself, and set pen and brush again afterwards, since both are changed
// here.
void dropShadow(QPainter& p, const QPainterPath& shape, QPointF offset, double alpha)
{
    p.setPen(Qt::NoPen);
    p.setBrush(withAlpha(Qt::black, alpha * 0.5));
    p.drawPath(shape.translated(offset * 1.6));
    p.setBrush(withAlpha(Qt::black, alpha));
    p.drawPath(shape.translated(offset));
}

} // namespace art
