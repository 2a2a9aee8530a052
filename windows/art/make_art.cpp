// Paints Verolune's artwork and writes it as PNG files (1x and @2x) plus the
// program icon. Everything is drawn with QPainter from code, and every bit of
// "randomness" comes from fixed seeds, so running it twice gives the same files.
//
// usage: verolune-art <art folder> <icons folder>

#include <QConicalGradient>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtEndian>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <numbers>
#include <vector>

namespace {

// Draws pictures in code and saves them as PNG files, plus one ICO. The program's entry point
// hands a drawing function to a writer, which runs it on a fresh image at scale 1 and again at
// scale 2. Drawing functions work in logical units and build scenes from back to front, so later
// parts cover earlier ones. Textures come from seeded noise evaluated per device pixel, while
// solid parts are paths filled with gradients lit from the upper left. Icons take a separate
// route: one sword-and-ring geometry is either painted smoothly or classified pixel by pixel.
// Failures travel back as booleans into the exit code.
constexpr double kPi = std::numbers::pi;

// ---------------------------------------------------------------------------
// Deterministic noise. Hand-rolled instead of <random> distributions, whose
// output differs between standard libraries.

std::uint32_t hashMix(std::uint32_t h)
{
    // Unsigned overflow wraps by definition, so the products are the same on any platform. The
    // shifts and odd multipliers are each reversible, hence two different inputs cannot collide
    // here. Zero maps to zero.
    h ^= h >> 16;
    h *= 0x7feb352dU;
    h ^= h >> 15;
    h *= 0x846ca68bU;
    h ^= h >> 16;
    return h;
}

// Pseudo-random value attached to one integer grid point, computed from the coordinates instead of
// stored. The casts wrap negative coordinates modulo 2^32, so points left of or above the origin
// work too. Dividing by 2^32 - 1 makes both 0 and 1 reachable.
double lattice(int x, int y, std::uint32_t seed)
{
    const std::uint32_t h = hashMix(
        static_cast<std::uint32_t>(x) * 0x9e3779b1U ^ hashMix(static_cast<std::uint32_t>(y) + seed * 0x85ebca6bU));
    return h / 4294967295.0;
}

// Ramps from 0 at e0 to 1 at e1 with zero slope at both ends, and stays flat outside. With edges 0
// and 1, x = 0.25 gives 0.0625 * 2.5 = 0.156 and x = 0.5 gives 0.5. The edges must differ, since
// their distance is the divisor.
double smoothstep(double e0, double e1, double x)
{
    const double t = std::clamp((x - e0) / (e1 - e0), 0.0, 1.0);
    return t * t * (3.0 - 2.0 * t);
}

// Smooth value noise in [0, 1].
double valueNoise(double x, double y, std::uint32_t seed)
{
    // Flooring rather than truncating keeps the cells even across zero: x = -0.25 belongs to cell
    // -1 with a fraction of 0.75. The four corner values are blended with eased fractions, and
    // neighbouring cells share corners, so the noise has no visible grid lines.
    const double fx = std::floor(x);
    const double fy = std::floor(y);
    const int ix = static_cast<int>(fx);
    const int iy = static_cast<int>(fy);
    const double u = smoothstep(0.0, 1.0, x - fx);
    const double v = smoothstep(0.0, 1.0, y - fy);
    const double a = lattice(ix, iy, seed);
    const double b = lattice(ix + 1, iy, seed);
    const double c = lattice(ix, iy + 1, seed);
    const double d = lattice(ix + 1, iy + 1, seed);
    return (a + (b - a) * u) * (1.0 - v) + (c + (d - c) * u) * v;
}

// Fractal sum of value noise, still in [0, 1].
double fbm(double x, double y, std::uint32_t seed, int octaves = 4)
{
    // Each octave has half the strength and about twice the frequency of the one before. Dividing
    // by the summed strengths brings the result back to 0..1: four octaves add up to 1 + 0.5 +
    // 0.25 + 0.125 = 1.875. At least one octave is needed, otherwise this divides zero by zero.
    double sum = 0.0;
    double amplitude = 1.0;
    double norm = 0.0;
    for (int i = 0; i < octaves; ++i) {
        // The seed moves with the octave, so the layers are unrelated patterns and not magnified
        // copies of one another.
        sum += amplitude * valueNoise(x, y, seed + static_cast<std::uint32_t>(i) * 101U);
        norm += amplitude;
        amplitude *= 0.5;
        x *= 2.03;
        y *= 2.03;
    }
    return sum / norm;
}

// splitmix64: small, fast and the same everywhere.
class Rng {
public:
    explicit Rng(std::uint64_t seed)
        : state_(seed)
    {
    }
    // Returns the next number in [0, 1). The shift by 11 keeps the top 53 bits, which a double
    // holds exactly, and the divisor is 2^53, so 1.0 itself cannot come out. Each call advances
    // the state, so an extra draw anywhere changes what later users of the same generator receive.
    double uniform()
    {
        state_ += 0x9e3779b97f4a7c15ULL;
        std::uint64_t z = state_;
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        z ^= z >> 31;
        return static_cast<double>(z >> 11) / 9007199254740992.0;
    }
    double range(double lo, double hi) { return lo + (hi - lo) * uniform(); }

private:
    std::uint64_t state_;
};

// ---------------------------------------------------------------------------
// Colour helpers

QColor withAlpha(QColor c, double alpha)
{
    // The colour arrives by value, so the caller's palette entry keeps its own alpha. The clamp
    // holds the result in the 0..1 range that setAlphaF accepts.
    c.setAlphaF(static_cast<float>(std::clamp(alpha, 0.0, 1.0)));
    return c;
}

// Plain RGB triple in 0..255 that may leave the gamut while shading.
struct Rgb {
    // Components stay unclamped through scaling, adding and blending, so a highlight can rise
    // above 255 and be darkened again by a later factor without losing its hue.
    double r, g, b;
    Rgb operator*(double f) const { return {r * f, g * f, b * f}; }
    Rgb operator+(const Rgb& o) const { return {r + o.r, g + o.g, b + o.b}; }
    static Rgb lerp(const Rgb& a, const Rgb& b, double t)
    {
        // The factor is not limited to 0..1. woodAt can reach 0.75 + 0.35 = 1.10, which goes a
        // little past the dark colour: red becomes 178 - 66 * 1.1 = 105.4 instead of stopping at
        // 112.
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
    }
    QRgb pixel() const
    {
        // The one place where shading is forced into a byte: 260 becomes 255 and -3 becomes 0.
        // qRgb also sets alpha to 255, so textures built this way are fully opaque.
        auto c = [](double v) { return static_cast<int>(std::lround(std::clamp(v, 0.0, 255.0))); };
        return qRgb(c(r), c(g), c(b));
    }
};

namespace palette {
const QColor ink(38, 29, 24);
const QColor brassLight(250, 226, 150);
const QColor brass(206, 158, 66);
const QColor brassDark(118, 78, 24);
const QColor brassEdge(62, 38, 10);
const QColor cream(255, 241, 200);
const QColor woodShadow(34, 17, 6);
} // namespace palette

// ---------------------------------------------------------------------------
// Painting infrastructure

// Device pixels per logical unit of the painter, so per-pixel textures are
// computed at full resolution in the @2x pictures.
double deviceScale(const QPainter& p)
{
    // Length of the x unit vector after the painter's transform, so a rotation does not disturb
    // it. It describes both axes only while the scaling is uniform, as in renderPicture, where it
    // gives 1 or 2.
    const QTransform& t = p.worldTransform();
    return std::hypot(t.m11(), t.m12());
}

// Fills `r` (logical units, best on whole numbers) with a colour computed per
// device pixel; the function receives logical coordinates.
void paintField(QPainter& p, const QRect& r, const std::function<QRgb(double, double)>& colourAt)
{
    // The texture is built at device resolution and then drawn back into the logical rectangle, so
    // it lands one to one on the output pixels. A 105 x 28 area at scale 2 becomes a 210 x 56
    // image. A clip set on the painter still applies, which paintPlaque uses for its rounded
    // corners.
    const double s = deviceScale(p);
    const int w = static_cast<int>(std::lround(r.width() * s));
    const int h = static_cast<int>(std::lround(r.height() * s));
    QImage field(w, h, QImage::Format_ARGB32_Premultiplied);
    for (int j = 0; j < h; ++j) {
        auto* line = reinterpret_cast<QRgb*>(field.scanLine(j));
        // The half step samples pixel centres. At scale 2 the first row lies at top + 0.25, at
        // scale 1 at top + 0.5, so both sizes show the same texture without a shift.
        const double y = r.top() + (j + 0.5) / s;
        for (int i = 0; i < w; ++i)
            line[i] = qPremultiply(colourAt(r.left() + (i + 0.5) / s, y));
    }
    p.drawImage(QRectF(r), field);
}

QImage renderPicture(QSize size, int scale, const std::function<void(QPainter&)>& draw)
{
    // Starts from a transparent canvas, so whatever the drawing leaves untouched stays see-through
    // in the PNG. The painter is scaled before the callback runs, which lets drawing code use the
    // same logical coordinates at both sizes.
    QImage image(size * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
    p.scale(scale, scale);
    draw(p);
    p.end();
    return image;
}

bool isOpaque(const QImage& image)
{
    // Converting first gives a known 32-bit layout, which the cast to QRgb below relies on. The
    // scan ends at the first row that holds a pixel with alpha below 255.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        if (std::any_of(line, line + argb.width(), [](QRgb px) { return qAlpha(px) != 255; }))
            return false;
    }
    return true;
}

bool savePng(const QImage& picture, const QString& path)
{
    // Backgrounds have no transparency: no alpha channel makes smaller files.
    const QImage image = isOpaque(picture) ? picture.convertToFormat(QImage::Format_RGB32) : picture;
    // A failed save is reported and returned, not fatal; callers carry on with the remaining files
    // and remember the failure.
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("wrote %s (%dx%d)\n", qPrintable(QDir::toNativeSeparators(path)), image.width(), image.height());
    return true;
}

// Every picture goes out at 1x and at 2x ("name@2x.png") for high-DPI screens.
bool writePicture(const QDir& dir, const QString& name, QSize size, const std::function<void(QPainter&)>& draw)
{
    // The drawing function runs once per scale, so it must give the same result on repeated calls.
    // paintDragon meets this by creating its random generator inside the function; one kept
    // between calls would scatter the scales differently in the two sizes.
    bool ok = true;
    for (int scale : {1, 2}) {
        const QString file = scale == 1 ? name + ".png" : name + "@2x.png";
        // The save stands on the left of && so that it still runs after an earlier failure.
        // Swapped round, one failed file would stop the later ones from being written.
        ok = savePng(renderPicture(size, scale, draw), dir.filePath(file)) && ok;
    }
    return ok;
}

QFont makeFont(const QString& family, double pixelSize, bool bold = true)
{
    QFont f(family);
    // setPixelSize takes whole pixels, so fractional sizes are rounded: the lower badge asks for
    // 15.8 * 1.2 = 18.96 and gets 19. The size is in logical units and grows with the painter's
    // scale.
    f.setPixelSize(static_cast<int>(std::lround(pixelSize)));
    f.setBold(bold);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

// Text as a path, centred on `centre`, for lettering that gets bevels.
QPainterPath centredText(const QFont& font, const QString& text, QPointF centre)
{
    // Centres by the box of the visible outline and not by advance width or baseline. That keeps a
    // label such as a digit with a raised ordinal sign in the middle of its badge.
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF box = path.boundingRect();
    path.translate(centre - box.center());
    return path;
}

// A raised metal/wood rim: light on the upper-left edges, dark on the lower-right.
void bevel(QPainter& p, const QPainterPath& shape, double width, const QColor& light, const QColor& dark)
{
    // Subtracting a copy moved down and right leaves a strip along the upper and left edges; the
    // opposite move leaves the lower and right ones. For a square from 0 to 10 and a width of 1,
    // the light strip covers x or y from 0 to 1. Where the strips meet at two corners the dark
    // one, drawn second, wins.
    p.setPen(Qt::NoPen);
    p.setBrush(light);
    p.drawPath(shape.subtracted(shape.translated(width, width)));
    p.setBrush(dark);
    p.drawPath(shape.subtracted(shape.translated(-width, -width)));
}

void dropShadow(QPainter& p, const QPainterPath& shape, QPointF offset, double alpha)
{
    // Two layers imitate a soft edge: a faint one further out, then a stronger one close in. With
    // alpha 0.45 their overlap darkens by 1 - 0.775 * 0.55, about 0.57. It must be called before
    // the part itself, which then covers all but the offset rim.
    p.setPen(Qt::NoPen);
    p.setBrush(withAlpha(Qt::black, alpha * 0.5));
    p.drawPath(shape.translated(offset * 1.6));
    p.setBrush(withAlpha(Qt::black, alpha));
    p.drawPath(shape.translated(offset));
}

// ---------------------------------------------------------------------------
// Parchment and frame

double gauss(double x, double centre, double width)
{
    // Bell curve that is 1 at the centre and about 0.37 one width away from it. The width must not
    // be zero.
    const double d = (x - centre) / width;
    return std::exp(-d * d);
}

// Warm off-white paper with soft mottling, faint fibres and darker edges.
Rgb parchmentAt(double x, double y, const QRectF& field, std::uint32_t seed)
{
    const Rgb paper{249, 244, 231};
    const Rgb aged{226, 211, 178};
    const double mottle = fbm(x / 70.0, y / 70.0, seed, 5);
    // Dividing x by 9 but y by only 1.4 stretches the noise sideways, which turns round blots into
    // short horizontal fibres. Subtracting 0.5 centres it, so fibres lighten as often as they
    // darken.
    const double fibre = valueNoise(x / 9.0, y / 1.4, seed + 7) - 0.5;

    const double dx = std::min(x - field.left(), field.right() - x);
    const double dy = std::min(y - field.top(), field.bottom() - y);
    const double edge = std::min(dx, dy);
    // The darkening reaches 60 units in from the nearest edge and is zero beyond that. Squaring it
    // further down keeps most of the effect close to the frame.
    const double vignette = 1.0 - smoothstep(0.0, 60.0, edge);

    const double blotch = fbm(x / 23.0 + 40, y / 23.0, seed + 11, 3);
    // The weights add up to at most 0.06 + 0.20 + 0.10 + 0.30 = 0.66, so even the oldest-looking
    // corner stays short of the full aged colour.
    double age = 0.06 + 0.20 * smoothstep(0.3, 0.85, mottle) + 0.10 * smoothstep(0.55, 0.8, blotch)
        + 0.30 * vignette * vignette;
    Rgb c = Rgb::lerp(paper, aged, age);
    c = c * (1.0 + 0.02 * fibre);

    // The frame stands above the paper and the light comes from the upper left.
    const double shadow = 0.22 * std::exp(-(y - field.top()) / 2.5) + 0.18 * std::exp(-(x - field.left()) / 2.5)
        + 0.07 * std::exp(-(field.right() - x) / 2.0) + 0.07 * std::exp(-(field.bottom() - y) / 2.0);
    return c * (1.0 - shadow);
}

// Cross-section of the frame moulding, t = 0 at the outer edge, 1 at the paper.
double mouldingHeight(double t)
{
    // A half-sine arch that is zero at both ends, so neighbouring profiles join without a step.
    // frameAt uses only the slope of this profile, so a jump in height would show up as a hard
    // bright or dark line.
    auto bump = [t](double a, double b) { return (t >= a && t <= b) ? std::sin(kPi * (t - a) / (b - a)) : 0.0; };
    const double base = 0.45 * smoothstep(0.0, 0.05, t) * (1.0 - smoothstep(0.86, 1.0, t));
    return base + 0.35 * bump(0.0, 0.17) + 0.12 * bump(0.17, 0.70) + 0.22 * bump(0.72, 0.86);
}

bool inGildedBead(double t)
{
    // These limits match the last arch in mouldingHeight. Change both together, or the gold colour
    // will no longer sit on the raised bead.
    return t >= 0.72 && t <= 0.86;
}

// Dark red leather-covered moulding with a gilded bead next to the paper.
Rgb frameAt(double x, double y, const QRectF& outer, const QRectF& inner, std::uint32_t seed)
{
    // Which side are we on: the one whose edge is relatively nearest (mitred corners).
    const double tl = (x - outer.left()) / (inner.left() - outer.left());
    // Each ratio measures how far a point has come across one side's band, 0 at the outer edge and
    // 1 at the paper, whatever that band's width. In the main window x = 14.5, y = 200 gives 0.5
    // for the left side and above 6 for the others, so the point belongs to the left side.
    const double tr = (outer.right() - x) / (outer.right() - inner.right());
    const double tt = (y - outer.top()) / (inner.top() - outer.top());
    const double tb = (outer.bottom() - y) / (outer.bottom() - inner.bottom());
    const double t = std::min({tl, tr, tt, tb});
    // Facing of the side towards the light (upper left, more from above).
    double facing = 0.0;
    // Exact comparison of doubles works here because std::min returns one of these very values. On
    // a mitre line, where two ratios are equal, the earlier test decides, so the top side wins
    // over the left.
    if (t == tt)
        facing = 0.83;
    else if (t == tl)
        facing = 0.55;
    else if (t == tr)
        facing = -0.55;
    else
        facing = -0.83;

    const double dt = 0.004;
    // Central difference of the profile. A part rising away from the outer edge faces up on the
    // top side and catches light, while the same part on the bottom side faces down. Multiplying
    // the slope by the signed facing covers both cases.
    const double slope = (mouldingHeight(t + dt) - mouldingHeight(t - dt)) / (2 * dt);
    // The limit matters at the steep outer lip: a slope of about 6.5 on the top side would give
    // 2.4, which is cut to 1.2, so the leather factor stays at or below 0.82 + 0.60 = 1.42.
    const double lit = std::clamp(slope * facing * 0.45, -1.2, 1.2);
    // Dark lines centred on the joints between the arches of mouldingHeight. If an arch is moved,
    // its crease has to move with it.
    const double crease = 0.30 * gauss(t, 0.17, 0.02) + 0.25 * gauss(t, 0.71, 0.015) + 0.25 * gauss(t, 0.865, 0.015);

    if (inGildedBead(t)) {
        const Rgb gold{196, 146, 58};
        double f = 0.85 + 0.55 * lit - crease;
        Rgb c = gold * f;
        const double gleam = std::max(0.0, lit - 0.35);
        return c + Rgb{255, 240, 190} * (0.9 * gleam);
    }

    const Rgb dark{92, 14, 18};
    const Rgb light{138, 30, 32};
    const double grainLarge = fbm(x / 11.0, y / 11.0, seed, 4);
    const double pores = valueNoise(x * 0.9, y * 0.9, seed + 17) - 0.5;
    Rgb c = Rgb::lerp(dark, light, grainLarge);
    c = c * (1.0 + 0.10 * pores);
    const double f = 0.82 + 0.50 * lit - crease;
    c = c * f;
    // Only strongly lit spots get the extra shine. With lit at its maximum of 1.2 the excess is
    // 0.75, which adds 0.35 * 0.5625, about 0.20 of the highlight colour.
    const double gleam = std::max(0.0, lit - 0.45);
    c = c + Rgb{255, 200, 180} * (0.35 * gleam * gleam);
    // Thin dark line on the very outside so the frame reads on any background.
    if (t < 0.025)
        c = c * 0.55;
    return c;
}

void paintFramedParchment(QPainter& p, QSize size, const QRectF& inner, std::uint32_t seed)
{
    const QRectF outer(0, 0, size.width(), size.height());
    // A single field covers frame and paper, so there is no seam between two images. The seed
    // offset gives the leather a noise pattern unrelated to the paper's.
    paintField(p, QRect(QPoint(0, 0), size), [&](double x, double y) {
        if (inner.contains(x, y))
            return parchmentAt(x, y, inner, seed).pixel();
        return frameAt(x, y, outer, inner, seed + 1000).pixel();
    });
}

// Thin gold inlay running round the middle of the frame band.
void paintInlay(QPainter& p, const QRectF& outer, const QRectF& inner)
{
    // The same fraction places the studs in paintMainWindow and paintNotice, so they sit on this
    // line. Changing it here alone would pull the studs off the inlay.
    const double t = 0.44;
    const QRectF r(
        QPointF(outer.left() + t * (inner.left() - outer.left()), outer.top() + t * (inner.top() - outer.top())),
        QPointF(outer.right() - t * (outer.right() - inner.right()),
            outer.bottom() - t * (outer.bottom() - inner.bottom())));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(withAlpha(Qt::black, 0.45), 1.2));
    // The dark copy goes down first, slightly lower and to the right, and the gold line drawn over
    // it then looks raised.
    p.drawRect(r.translated(0.5, 0.6));
    p.setPen(QPen(QColor(232, 190, 100), 1.0));
    p.drawRect(r);
}

QLinearGradient brassGradient(const QRectF& box)
{
    // The gradient follows the diagonal of the box it is given. Callers pass the box of the shape
    // in its final position, so the bright end stays at the upper left even for mirrored pieces.
    QLinearGradient g(box.topLeft(), box.bottomRight());
    g.setColorAt(0.0, palette::brassLight);
    g.setColorAt(0.45, palette::brass);
    g.setColorAt(1.0, palette::brassDark);
    return g;
}

// Round brass stud (also the rivets on the corner pieces).
void paintStud(QPainter& p, QPointF c, double r)
{
    QPainterPath dome;
    dome.addEllipse(c, r, r);
    dropShadow(p, dome, QPointF(r * 0.25 + 0.4, r * 0.3 + 0.5), 0.45);
    // The third argument is the focal point, where the highlight sits. Its offset is about 0.6 of
    // the radius, so it lies inside the circle and the shading falls off smoothly to the rim.
    QRadialGradient g(c, r, c - QPointF(r * 0.4, r * 0.45));
    g.setColorAt(0.0, QColor(255, 246, 206));
    g.setColorAt(0.35, palette::brass);
    g.setColorAt(1.0, palette::brassDark);
    p.setBrush(g);
    // The minimum keeps the outline of small studs visible: a radius of 3 would give 0.48 and is
    // raised to 0.5, while 5.5 gives 0.88.
    p.setPen(QPen(palette::brassEdge, std::max(0.5, r * 0.16)));
    p.drawPath(dome);
}

// Ornamental brass corner piece. Drawn for the upper-left corner in units of
// the frame width, then mirrored into place; the shading is applied after the
// mirroring so the light still comes from the upper left.
void paintCornerPiece(QPainter& p, QPointF corner, double w, bool mirrorX, bool mirrorY)
{
    QPainterPath shape;
    shape.moveTo(0, 0);
    shape.lineTo(1.95 * w, 0);
    shape.cubicTo(2.15 * w, 0.05 * w, 2.3 * w, 0.25 * w, 2.35 * w, 0.32 * w);
    shape.cubicTo(2.25 * w, 0.42 * w, 2.1 * w, 0.58 * w, 1.9 * w, 0.62 * w);
    shape.lineTo(1.2 * w, 0.62 * w);
    shape.cubicTo(0.95 * w, 0.62 * w, 0.62 * w, 0.95 * w, 0.62 * w, 1.2 * w);
    shape.lineTo(0.62 * w, 1.9 * w);
    shape.cubicTo(0.58 * w, 2.1 * w, 0.42 * w, 2.25 * w, 0.32 * w, 2.35 * w);
    shape.cubicTo(0.25 * w, 2.3 * w, 0.05 * w, 2.15 * w, 0, 1.95 * w);
    shape.closeSubpath();

    // Engraved scroll following both arms.
    QPainterPath engraving;
    engraving.moveTo(1.85 * w, 0.31 * w);
    engraving.lineTo(0.9 * w, 0.31 * w);
    engraving.cubicTo(0.5 * w, 0.31 * w, 0.31 * w, 0.5 * w, 0.31 * w, 0.9 * w);
    engraving.lineTo(0.31 * w, 1.85 * w);

    QTransform place;
    // Points are scaled first and translated second, so mirroring happens around the local origin
    // before the move to the corner. For the upper-right corner at x = 405 with w = 31, the arm's
    // end at 2.35 * 31 = 72.85 lands at x = 332.15.
    place.translate(corner.x(), corner.y());
    place.scale(mirrorX ? -1 : 1, mirrorY ? -1 : 1);
    const QPainterPath piece = place.map(shape);
    const QPainterPath groove = place.map(engraving);

    dropShadow(p, piece, QPointF(1.0, 1.3), 0.45);
    p.setPen(Qt::NoPen);
    p.setBrush(brassGradient(piece.boundingRect()));
    p.drawPath(piece);
    bevel(p, piece, std::max(0.8, w * 0.05), withAlpha(QColor(255, 248, 215), 0.75), withAlpha(QColor(70, 40, 8), 0.6));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(withAlpha(QColor(255, 245, 200), 0.7), std::max(0.5, w * 0.03)));
    // A light copy half a unit lower and to the right, followed by the dark line, makes the scroll
    // look cut into the metal.
    p.drawPath(groove.translated(0.5, 0.5));
    p.setPen(QPen(withAlpha(palette::brassEdge, 0.85), std::max(0.6, w * 0.035)));
    p.drawPath(groove);
    p.setPen(QPen(palette::brassEdge, std::max(0.6, w * 0.03)));
    p.drawPath(piece);

    // Rivets near the tips of the arms.
    const double rr = std::max(1.2, w * 0.08);
    // Only the rivet's centre is mirrored. paintStud draws the dome itself in normal orientation,
    // so its highlight stays at the upper left on each corner.
    paintStud(p, place.map(QPointF(1.62 * w, 0.31 * w)), rr);
    paintStud(p, place.map(QPointF(0.31 * w, 1.62 * w)), rr);
}

// Dark red enamel dome in a brass collar: the program writes a white "X" or
// "?" over it, so the middle stays dark.
void paintKnob(QPainter& p, QPointF c, double r)
{
    QPainterPath collar;
    collar.addEllipse(c, r, r);
    dropShadow(p, collar, QPointF(1.0, 1.3), 0.5);
    p.setPen(QPen(palette::brassEdge, 0.8));
    p.setBrush(brassGradient(collar.boundingRect()));
    p.drawPath(collar);

    // The dome is drawn over the full collar and hides its middle, leaving a brass ring 22 percent
    // of the radius wide: 2.2 units for a knob of radius 10.
    const double rd = r * 0.78;
    QRadialGradient dome(c, rd, c - QPointF(rd * 0.45, rd * 0.5));
    dome.setColorAt(0.0, QColor(176, 62, 48));
    dome.setColorAt(0.35, QColor(110, 22, 20));
    dome.setColorAt(0.8, QColor(62, 8, 8));
    dome.setColorAt(1.0, QColor(36, 4, 4));
    p.setBrush(dome);
    p.setPen(QPen(withAlpha(Qt::black, 0.6), 0.6));
    p.drawEllipse(c, rd, rd);

    // Small window reflection up on the left, away from the caption.
    p.setPen(Qt::NoPen);
    p.setBrush(withAlpha(QColor(255, 235, 220), 0.55));
    p.drawEllipse(c + QPointF(-rd * 0.52, -rd * 0.5), rd * 0.2, rd * 0.13);
}

// Gold medallion with an engraved edition number.
void paintBadge(QPainter& p, QPointF c, double r, const QString& label)
{
    QPainterPath disc;
    disc.addEllipse(c, r, r);
    dropShadow(p, disc, QPointF(1.2, 1.6), 0.5);

    p.setPen(QPen(palette::brassEdge, 0.9));
    p.setBrush(brassGradient(disc.boundingRect()));
    p.drawPath(disc);
    bevel(p, disc, 0.9, withAlpha(QColor(255, 250, 220), 0.8), withAlpha(QColor(80, 48, 10), 0.6));

    // Beaded rim.
    const int beads = 16;
    for (int i = 0; i < beads; ++i) {
        const double a = 2 * kPi * i / beads;
        // Sixteen beads stand 22.5 degrees apart on a circle at 0.84 of the radius. Their inner
        // edge is at 0.84 - 0.08 = 0.76, just outside the face at 0.72, so the face drawn next
        // does not cut into them.
        const QPointF b = c + QPointF(std::cos(a), std::sin(a)) * (r * 0.84);
        QRadialGradient g(b, r * 0.09, b - QPointF(r * 0.03, r * 0.03));
        g.setColorAt(0.0, QColor(255, 246, 200));
        g.setColorAt(1.0, palette::brassDark);
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(b, r * 0.08, r * 0.08);
    }

    // Recessed face: lit from the opposite side, like a dish.
    const double rf = r * 0.72;
    QLinearGradient face(c - QPointF(rf, rf), c + QPointF(rf, rf));
    face.setColorAt(0.0, QColor(170, 120, 40));
    face.setColorAt(0.5, QColor(226, 184, 96));
    face.setColorAt(1.0, QColor(250, 222, 140));
    p.setBrush(face);
    p.setPen(QPen(withAlpha(palette::brassEdge, 0.8), 0.7));
    p.drawEllipse(c, rf, rf);

    const QPainterPath text = centredText(makeFont("Liberation Serif", r * 1.2), label, c + QPointF(0.3, 0.3));
    p.setPen(Qt::NoPen);
    p.setBrush(withAlpha(QColor(255, 246, 210), 0.85));
    // The pale copy below and to the right is the lit lower lip of the engraving. The dark letters
    // must be drawn after it, or it would cover them.
    p.drawPath(text.translated(0.55, 0.6));
    p.setBrush(QColor(72, 30, 8));
    p.drawPath(text);
}

// ---------------------------------------------------------------------------
// Wooden plaques (buttons)

Rgb woodAt(double x, double y, std::uint32_t seed)
{
    const Rgb light{178, 118, 64};
    const Rgb dark{112, 64, 30};
    // Quarter-sawn plank: grain lines nearly parallel to the long side,
    // gently wandering, with fine fibres along them.
    const double warp = 2.2 * fbm(x / 55.0, y / 14.0, seed, 3) + 0.6 * std::sin(x / 31.0 + seed);
    const double ring = y / 3.1 + warp;
    // With the warp left out, one grain period is 3.1 * 2.2 = 6.82 units in y. The sine is shifted
    // into 0..1; the cube in the blend below then turns a middle value of 0.5 into 0.125, so dark
    // lines come out narrow between wide light ones.
    const double band = 0.5 + 0.5 * std::sin(ring * 2 * kPi / 2.2);
    const double fibre = valueNoise(x / 7.0, y * 2.2, seed + 5) - 0.5;
    const double streak = fbm(x / 90.0, y / 5.0, seed + 9, 2);
    Rgb c = Rgb::lerp(light, dark, 0.75 * std::pow(band, 3.0) + 0.35 * streak);
    return c * (1.0 + 0.18 * fibre);
}

// Small engraved gold arrowhead pointing right.
void paintArrow(QPainter& p, QPointF tip, double h)
{
    // The given point is the right-hand tip and the head extends 0.8 of its height to the left, so
    // a caller has to add that length when placing it from a left margin. The point at 0.62
    // notches the back.
    QPainterPath head;
    head.moveTo(tip);
    head.lineTo(tip + QPointF(-h * 0.8, -h * 0.5));
    head.lineTo(tip + QPointF(-h * 0.62, 0));
    head.lineTo(tip + QPointF(-h * 0.8, h * 0.5));
    head.closeSubpath();

    dropShadow(p, head, QPointF(0.6, 0.8), 0.55);
    QLinearGradient g(tip + QPointF(-h, -h * 0.5), tip + QPointF(0, h * 0.5));
    g.setColorAt(0.0, QColor(255, 240, 170));
    g.setColorAt(0.5, QColor(226, 172, 60));
    g.setColorAt(1.0, QColor(150, 96, 20));
    p.setBrush(g);
    p.setPen(QPen(QColor(50, 26, 4), 0.7, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.drawPath(head);
}

// Cream lettering with a dark halo: must stay readable once the button is
// squeezed a little in height.
void paintPlaqueText(QPainter& p, const QRectF& area, const QStringList& lines, double pixelSize)
{
    const QFont font = makeFont("Liberation Serif", pixelSize);
    const QFontMetricsF fm(font);
    const double s = deviceScale(p);
    const double lineStep = pixelSize * 1.0;
    const double capHeight = fm.capHeight();
    p.setFont(font);
    for (int i = 0; i < lines.size(); ++i) {
        // Spreads the lines evenly around the middle. Two lines of 11 pixels in a 28-high button
        // have offsets of -0.5 and +0.5 steps, so their centres are at 8.5 and 19.5. One line gets
        // offset 0, and an empty list draws nothing.
        const double centreY = area.center().y() + (i - (lines.size() - 1) / 2.0) * lineStep;
        // Half the capital height below the centre puts the capitals in the middle; descenders are
        // left out of the balance.
        double baseline = centreY + capHeight / 2.0;
        // Rounds to device pixels, not to logical units: at scale 2 a baseline of 12.3 becomes 25
        // / 2 = 12.5.
        baseline = std::round(baseline * s) / s; // keep hinted glyphs sharp
        const double width = fm.horizontalAdvance(lines[i]);
        double x = area.center().x() - width / 2.0;
        x = std::round(x * s) / s;
        const QPointF at(x, baseline);
        p.setPen(withAlpha(palette::woodShadow, 0.55));
        // Four faint copies form the halo and a stronger one below and to the right adds depth.
        // The cream text goes last, because any of these copies drawn later would dirty the
        // letters.
        for (QPointF d : {QPointF(-0.6, 0), QPointF(0.6, 0), QPointF(0, -0.6), QPointF(0, 0.6)})
            p.drawText(at + d, lines[i]);
        p.setPen(withAlpha(palette::woodShadow, 0.9));
        p.drawText(at + QPointF(0.7, 0.8), lines[i]);
        p.setPen(palette::cream);
        p.drawText(at, lines[i]);
    }
}

void paintPlaque(QPainter& p, const QRectF& r, const QStringList& lines, double pixelSize, std::uint32_t seed)
{
    const double radius = std::min(r.height() * 0.16, 4.0);
    QPainterPath board;
    board.addRoundedRect(r, radius, radius);

    p.save();
    // The clip keeps the rectangular wood texture inside the rounded board, so the corners stay
    // transparent. Save and restore lift the clip again before the edge lines, which would
    // otherwise lose their outer half.
    p.setClipPath(board);
    paintField(p, r.toAlignedRect(), [&](double x, double y) { return woodAt(x, y, seed).pixel(); });
    p.restore();

    const QRectF face = r.adjusted(1.6, 1.6, -1.6, -1.6);
    QPainterPath inner;
    inner.addRoundedRect(face, radius * 0.6, radius * 0.6);
    p.setPen(Qt::NoPen);
    // Chamfered edge: lighter on top/left, darker bottom/right.
    QPainterPath rim = board.subtracted(inner);
    QLinearGradient rimLight(r.topLeft(), r.bottomRight());
    rimLight.setColorAt(0.0, withAlpha(QColor(255, 226, 170), 0.55));
    // Two stops almost at the same position make a hard switch from light to shade halfway along
    // the diagonal, so the rim reads as lit edges meeting shaded ones and not as one smooth fade.
    rimLight.setColorAt(0.5, withAlpha(QColor(255, 226, 170), 0.05));
    rimLight.setColorAt(0.5001, withAlpha(Qt::black, 0.10));
    rimLight.setColorAt(1.0, withAlpha(Qt::black, 0.45));
    p.setBrush(rimLight);
    p.drawPath(rim);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(withAlpha(QColor(40, 18, 4), 0.55), 0.6));
    p.drawPath(inner);
    p.setPen(QPen(QColor(46, 22, 6), 0.9));
    p.drawPath(board);

    // Nails at the right-hand corners.
    for (QPointF n : {QPointF(r.right() - 4.0, r.top() + 4.0), QPointF(r.right() - 4.0, r.bottom() - 4.0)}) {
        QRadialGradient g(n, 1.3, n - QPointF(0.4, 0.4));
        g.setColorAt(0.0, QColor(220, 214, 200));
        g.setColorAt(1.0, QColor(60, 56, 50));
        p.setBrush(g);
        p.setPen(QPen(withAlpha(Qt::black, 0.6), 0.4));
        p.drawEllipse(n, 1.1, 1.1);
    }

    const double arrowH = std::min(r.height() * 0.45, 12.0);
    // For a 28-high button the arrow height is capped at 12, so the head starts at x = 4 and its
    // tip is at 4 + 9.6 = 13.6. The text area begins 2 units further at 15.6 and ends 6 units
    // before the right edge, clear of the nails.
    paintArrow(p, QPointF(r.left() + 4.0 + arrowH * 0.8, r.center().y()), arrowH);
    const QRectF textArea(r.left() + 6.0 + arrowH * 0.8, r.top(), r.width() - 12.0 - arrowH * 0.8, r.height());
    paintPlaqueText(p, textArea, lines, pixelSize);
}

// ---------------------------------------------------------------------------
// Pictures

// Main window: parchment inside a leather-and-brass frame, edition badges on
// the top and bottom edges, knobs under the close and help captions.
void paintMainWindow(QPainter& p)
{
    // Must match the size passed for this picture in main, because renderPicture allocates the
    // canvas from that one; a difference would crop the frame or leave an empty strip.
    const QSize size(405, 399);
    const QRectF outer(0, 0, size.width(), size.height());
    const QRectF inner(29, 32, 343, 335); // paper: x 29..372, y 32..367
    paintFramedParchment(p, size, inner, 2024);
    paintInlay(p, outer, inner);

    // Studs along the band, clear of the corner pieces, badges and knobs.
    const double studR = 3.0;
    const double topY = 0.44 * inner.top();
    // The bottom and right lines are measured from the far edges because the bands differ in
    // width: 32 units at top and bottom, 29 on the left, 33 on the right. This gives y = 384.92
    // here and x = 390.48 for the right side.
    const double bottomY = outer.bottom() - 0.44 * (outer.bottom() - inner.bottom());
    const double leftX = 0.44 * inner.left();
    const double rightX = outer.right() - 0.44 * (outer.right() - inner.right());
    for (double x : {98.0, 140.0, 265.0, 307.0}) {
        paintStud(p, QPointF(x, topY), studR);
        paintStud(p, QPointF(x, bottomY), studR);
    }
    for (double y : {110.0, 160.0, 200.0, 240.0, 290.0}) {
        paintStud(p, QPointF(leftX, y), studR);
        paintStud(p, QPointF(rightX, y), studR);
    }

    // The corner arms reach 2.35 * 31 = 72.85 units along each edge. The first studs at x = 98 and
    // y = 110 stay clear of them; a larger width needs those positions checked again.
    const double w = 31.0;
    paintCornerPiece(p, outer.topLeft(), w, false, false);
    paintCornerPiece(p, outer.topRight(), w, true, false);
    paintCornerPiece(p, outer.bottomLeft(), w, false, true);
    paintCornerPiece(p, outer.bottomRight(), w, true, true);

    // Captions "X" (top) and "?" (bottom) go over the right-hand knobs; the
    // left-hand corners get plain bosses to balance them.
    paintKnob(p, QPointF(382.5, 18.5), 10.0);
    paintKnob(p, QPointF(382.5, 379.5), 10.0);
    paintStud(p, QPointF(22.5, 18.5), 5.5);
    paintStud(p, QPointF(22.5, 379.5), 5.5);

    // The badges come last since they overlap what is already there: with radius 17 around y = 19
    // this one reaches down to 36, four units onto the paper.
    paintBadge(p, QPointF(202.5, 19.0), 17.0, QStringLiteral("2ª"));
    paintBadge(p, QPointF(202.5, 382.0), 15.8, QStringLiteral("3ª"));
}

void paintButton(QPainter& p, const QStringList& lines, std::uint32_t seed)
{
    paintPlaque(p, QRectF(0, 0, 105, 28), lines, 11.0, seed);
}

// Notice window: the same frame, thinner, and an "OK" plaque.
void paintNotice(QPainter& p)
{
    const QSize size(334, 132);
    const QRectF outer(0, 0, size.width(), size.height());
    const QRectF inner(13, 13, 308, 106);
    paintFramedParchment(p, size, inner, 77);
    paintInlay(p, outer, inner);
    // All four bands are 13 units wide here, so one number serves for the corner pieces and, times
    // 0.44, for the stud lines.
    const double w = 13.0;
    paintCornerPiece(p, outer.topLeft(), w, false, false);
    paintCornerPiece(p, outer.topRight(), w, true, false);
    paintCornerPiece(p, outer.bottomLeft(), w, false, true);
    paintCornerPiece(p, outer.bottomRight(), w, true, true);
    for (double x : {110.0, 167.0, 224.0}) {
        paintStud(p, QPointF(x, 0.44 * w), 2.0);
        paintStud(p, QPointF(x, outer.bottom() - 0.44 * w), 2.0);
    }
    paintStud(p, QPointF(0.44 * w, 66), 2.0);
    paintStud(p, QPointF(outer.right() - 0.44 * w, 66), 2.0);

    // The program stretches this picture to 358 wide; this lands on its
    // push area x 137..218, y 77..100.
    paintPlaque(p, QRectF(128, 77, 75, 23), {QStringLiteral("OK")}, 14.0, 4242);
}

// ---------------------------------------------------------------------------
// About box: an ink drawing of a dragon sitting on a rock ledge.

using WidthFn = std::function<double(double)>;

WidthFn taper(double w0, double w1, double curve = 1.0)
{
    // Width as a function of position along a stroke, from w0 at t = 0 to w1 at t = 1. An exponent
    // below 1 thins it sooner: the tail, 30 to 4.5 with 0.7, is about 14.3 wide halfway, where a
    // straight taper would be 17.25.
    return [=](double t) { return w0 + (w1 - w0) * std::pow(t, curve); };
}

// A stroke along `spine` whose width varies: tail, neck, limbs, horns and
// bones are all made this way. The outline leaves out an end cap that joins
// another part, so the joint shows no seam.
struct Stroke {
    QPainterPath shape;
    QPainterPath outline;
};

// Samples the spine, steps half the local width to either side and joins the two rows into one
// closed shape. That shape is complete whatever the cap flags say; they change only the outline
// that gets inked. At least one sample step is needed, as the count is a divisor.
Stroke taperedStroke(
    const QPainterPath& spine, const WidthFn& widthAt, bool capStart = true, bool capEnd = true, int samples = 96)
{
    std::vector<QPointF> left, right;
    QPointF firstTangent, lastTangent;
    const double eps = 0.002;
    for (int i = 0; i <= samples; ++i) {
        const double t = static_cast<double>(i) / samples;
        const QPointF pt = spine.pointAtPercent(t);
        // The direction comes from two points just before and after, held inside 0..1 so the ends
        // still get a direction from one side. If both points coincide, the divisor 1 leaves a
        // zero vector instead of dividing by zero.
        QPointF tangent = spine.pointAtPercent(std::min(1.0, t + eps)) - spine.pointAtPercent(std::max(0.0, t - eps));
        const double len = std::hypot(tangent.x(), tangent.y());
        tangent /= (len > 0 ? len : 1.0);
        if (i == 0)
            firstTangent = tangent;
        lastTangent = tangent;
        const QPointF normal(-tangent.y(), tangent.x());
        const double w = widthAt(t) / 2.0;
        left.push_back(pt + normal * w);
        right.push_back(pt - normal * w);
    }
    // A quadratic curve goes half the way to its control point, so a control point one full width
    // beyond the end makes a cap that stands out by half the width, roughly a semicircle: 5 units
    // for a width of 10.
    const QPointF endBulge = spine.pointAtPercent(1.0) + lastTangent * widthAt(1.0);
    const QPointF startBulge = spine.pointAtPercent(0.0) - firstTangent * widthAt(0.0);

    Stroke s;
    s.shape.moveTo(left.front());
    for (std::size_t i = 1; i < left.size(); ++i)
        s.shape.lineTo(left[i]);
    s.shape.quadTo(endBulge, right.back());
    // Runs back along the other side. It starts one past the last point because the cap's curve
    // has already arrived there.
    for (auto it = right.rbegin() + 1; it != right.rend(); ++it)
        s.shape.lineTo(*it);
    s.shape.quadTo(startBulge, left.front());
    s.shape.closeSubpath();

    if (capStart && capEnd) {
        s.outline = s.shape;
        return s;
    }
    if (capStart) {
        s.outline.moveTo(right.front());
        s.outline.quadTo(startBulge, left.front());
    } else {
        // Without a start cap the outline begins directly at the side, so no line crosses the
        // joint. The fill still includes the cap and overlaps the neighbouring part, which closes
        // any gap.
        s.outline.moveTo(left.front());
    }
    for (std::size_t i = 1; i < left.size(); ++i)
        s.outline.lineTo(left[i]);
    if (capEnd)
        s.outline.quadTo(endBulge, right.back());
    else
        s.outline.moveTo(right.back());
    for (auto it = right.rbegin() + 1; it != right.rend(); ++it)
        s.outline.lineTo(*it);
    return s;
}

QPainterPath curve(QPointF a, QPointF c1, QPointF c2, QPointF b)
{
    QPainterPath path(a);
    path.cubicTo(c1, c2, b);
    return path;
}

QPointF unit(QPointF v)
{
    const double len = std::hypot(v.x(), v.y());
    // A zero vector comes back unchanged, so coinciding points do not produce a division by zero.
    return len > 0 ? v / len : v;
}

// Parallel ink strokes over `region`.
void hatch(QPainter& p, const QPainterPath& region, double angleDeg, double spacing, double width, double alpha)
{
    p.save();
    p.setClipPath(region);
    const QRectF box = region.boundingRect();
    const QPointF c = box.center();
    // Half the diagonal plus a margin is enough for lines through the centre to cross the whole
    // box at any angle. The clip trims them to the region.
    const double reach = std::hypot(box.width(), box.height()) / 2 + 2;
    const double a = angleDeg * kPi / 180.0;
    const QPointF dir(std::cos(a), std::sin(a));
    const QPointF across(-dir.y(), dir.x());
    p.setPen(QPen(withAlpha(palette::ink, alpha), width, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    // The spacing must be above zero, otherwise this loop does not advance. Styles that pass a
    // step of 0 also pass a shadow of 0, and inkPart then skips the call.
    for (double d = -reach; d <= reach; d += spacing) {
        const QPointF o = c + across * d;
        p.drawLine(o - dir * reach, o + dir * reach);
    }
    p.restore();
}

// The band of `shape` turned away from the light (which comes from the upper left).
QPainterPath shadowSide(const QPainterPath& shape, double depth)
{
    // Removing a copy moved up and to the left leaves the band along the lower and right edges,
    // about as thick as the depth. It is the same subtraction that bevel uses for its dark side.
    return shape.subtracted(shape.translated(-depth, -depth * 1.1));
}

// Callers fill this by position in braces, so reordering or inserting fields silently changes what
// their numbers mean.
struct InkStyle {
    QColor wash;
    double line = 1.4;
    double shadow = 7.0; // depth of the hatched band, 0 for none
    double hatchAngle = -40.0;
    double hatchStep = 2.1;
    bool crossHatch = true;
};

// One light gradient over the whole drawing, so parts that join show no seam.
QBrush washBrush(const QColor& c)
{
    // The end points are fixed in the drawing's coordinates and do not depend on the part, so two
    // overlapping parts with the same wash get the same tone at the same spot.
    QLinearGradient g(QPointF(110, 60), QPointF(290, 340));
    g.setColorAt(0.0, c.lighter(106));
    g.setColorAt(1.0, c.darker(112));
    return g;
}

// Fill with a pale wash, hatch the shaded side, then ink the outline, heavier
// on the shaded side as a pen drawing would be.
void inkPart(QPainter& p, const QPainterPath& shape, const QPainterPath& outline, const InkStyle& style)
{
    p.setPen(Qt::NoPen);
    p.setBrush(washBrush(style.wash));
    p.drawPath(shape);
    if (style.shadow > 0) {
        // A wide band of single strokes, then a narrower one at 0.45 of the depth crossed at 75
        // degrees to it, so the tone deepens towards the edge. A depth of 9 gives a second band of
        // about 4.
        hatch(p, shadowSide(shape, style.shadow), style.hatchAngle, style.hatchStep, 0.5, 0.75);
        if (style.crossHatch)
            hatch(p, shadowSide(shape, style.shadow * 0.45), style.hatchAngle + 75, style.hatchStep * 1.1, 0.45, 0.7);
    }
    QPainterPathStroker along;
    along.setWidth(style.line * 2.5);
    // The moved copy minus the shape is a thin sliver just outside the lower-right edge.
    // Intersecting it with a wide stroke along the outline drops the sliver where the outline was
    // left open; otherwise a dark mark would show at the joint.
    const QPainterPath weight = shape.translated(0.6, 0.7).subtracted(shape).intersected(along.createStroke(outline));
    p.setPen(Qt::NoPen);
    p.setBrush(palette::ink);
    p.drawPath(weight);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(palette::ink, style.line, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(outline);
}

void inkPart(QPainter& p, const Stroke& s, const InkStyle& style)
{
    inkPart(p, s.shape, s.outline, style);
}
void inkPart(QPainter& p, const QPainterPath& shape, const InkStyle& style)
{
    inkPart(p, shape, shape, style);
}

void inkLine(QPainter& p, const QPainterPath& path, double width, double alpha = 1.0)
{
    // The brush has to be cleared because drawPath also fills open curves, and a brush left over
    // from the previous part would colour the area under the line.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(withAlpha(palette::ink, alpha), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
}

// Hooked claws at the end of a foot, pointing along `dir`.
void paintClaws(QPainter& p, const std::vector<QPointF>& roots, QPointF dir, double len)
{
    dir = unit(dir);
    const QPointF down(-dir.y(), dir.x());
    for (QPointF r : roots) {
        // The tip is moved sideways by 0.35 of the length, and the control points first follow the
        // foot's direction, so the claw leaves the toe straight and hooks at the end. Normalising
        // the direction first makes the length independent of the vector passed in.
        const QPointF tip = r + dir * len + down * (len * 0.35);
        const Stroke claw = taperedStroke(curve(r, r + dir * len * 0.5, tip - down * len * 0.1 - dir * len * 0.25, tip),
            taper(len * 0.42, 0.15, 0.8), true, true, 24);
        p.setPen(QPen(palette::ink, 0.7));
        p.setBrush(QColor(66, 56, 48));
        p.drawPath(claw.shape);
    }
}

// Row of small spines along one edge of a stroke.
void paintRidge(QPainter& p, const QPainterPath& spine, const WidthFn& widthAt, double from, double to, int count,
    double side, double height0, double height1)
{
    for (int i = 0; i < count; ++i) {
        // Spreads the spines so that the first and last fall exactly on the two limits; the max
        // avoids dividing by zero for a single spine. The 26 on the tail stand about 0.034 of its
        // length apart.
        const double t = from + (to - from) * i / std::max(1, count - 1);
        const QPointF a = spine.pointAtPercent(t);
        const QPointF tan
            = unit(spine.pointAtPercent(std::min(1.0, t + 0.01)) - spine.pointAtPercent(std::max(0.0, t - 0.01)));
        const QPointF out = QPointF(-tan.y(), tan.x()) * side;
        // Uses the same width function as the stroke, so the spines follow its edge, and sinks
        // their base 0.8 units inside so no gap opens on curved parts.
        const double w = widthAt(t) / 2.0 - 0.8;
        const double h = height0 + (height1 - height0) * (i / std::max(1.0, count - 1.0));
        QPainterPath spike;
        spike.moveTo(a + out * w + tan * h * 0.55);
        spike.quadTo(a + out * (w + h * 0.6) + tan * h * 0.1, a + out * (w + h) - tan * h * 0.5);
        spike.quadTo(a + out * (w + h * 0.3) - tan * h * 0.2, a + out * w - tan * h * 0.55);
        spike.closeSubpath();
        p.setBrush(QColor(104, 94, 80));
        p.setPen(QPen(palette::ink, 0.7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(spike);
    }
}

// Scattered scale marks, thicker where the part turns away from the light.
void paintScales(QPainter& p, const QPainterPath& region, Rng& rng, int count, double size)
{
    const QRectF box = region.boundingRect();
    const QPainterPath shade = shadowSide(region, 14);
    p.save();
    p.setClipPath(region);
    for (int i = 0; i < count; ++i) {
        // The count is a number of attempts, not of marks: points in the box but outside the
        // region are dropped, and about 55 percent of those in the light as well. The extra random
        // number is drawn only for points inside and in the light, so changing the shape changes
        // the marks that follow.
        const QPointF at(rng.range(box.left(), box.right()), rng.range(box.top(), box.bottom()));
        const bool inShade = shade.contains(at);
        if (!region.contains(at) || (!inShade && rng.uniform() < 0.55))
            continue;
        QPainterPath scale(at);
        scale.quadTo(at + QPointF(size * 0.5, size * 0.65), at + QPointF(size, 0));
        inkLine(p, scale, 0.55, inShade ? 0.8 : 0.5);
    }
    p.restore();
}

void paintLedge(QPainter& p, Rng& rng)
{
    QPainterPath ledge;
    ledge.moveTo(6, 364);
    ledge.cubicTo(8, 348, 22, 340, 54, 339);
    ledge.cubicTo(110, 336, 168, 340, 214, 337);
    ledge.cubicTo(250, 335, 282, 332, 300, 337);
    ledge.lineTo(300, 364);
    ledge.closeSubpath();
    // A shadow depth of 0 turns off the hatching in inkPart, which is why the angle and step may
    // be 0 here. The rock gets its own hatching below.
    inkPart(p, ledge, {QColor(230, 226, 218), 1.3, 0.0, 0, 0, false});
    // Rock face: cracks and a hatched underside.
    QPainterPath face;
    face.addRect(0, 352, 300, 12);
    hatch(p, face.intersected(ledge), -70, 2.4, 0.5, 0.6);
    for (int i = 0; i < 9; ++i) {
        // These draws come from the generator that later scatters the dragon's scales. Adding or
        // removing a crack therefore also rearranges the scales.
        const double x = 24 + i * 31 + rng.range(-6, 6);
        const double y = 345 + rng.range(-2, 6);
        inkLine(
            p, curve(QPointF(x, y), QPointF(x + 5, y + 3), QPointF(x + 9, y + 1), QPointF(x + 13, y + 7)), 0.7, 0.8);
    }
    // Shadow of the dragon on the rock.
    QPainterPath shadow;
    shadow.addEllipse(QPointF(214, 339), 84, 5);
    hatch(p, shadow.intersected(ledge), 0, 1.6, 0.5, 0.7);
}

// Bat-like wing raised behind the body: arm bones along the front, four
// fingers fanning out from the wrist, membrane scalloped between them.
void paintWing(QPainter& p)
{
    const QPointF shoulder(238, 206), elbow(264, 152), wrist(198, 34), attach(268, 254);
    const std::array<QPointF, 4> tips = {QPointF(250, 5), QPointF(295, 36), QPointF(298, 112), QPointF(291, 188)};
    const QColor membrane(228, 208, 178);

    // Control point for the edge between two fingertips, pulled 20 percent of the way from their
    // middle towards the wrist. The curve itself goes half as far. The outline and the panels both
    // use it, so their edges coincide.
    auto scallop = [&](QPointF a, QPointF b) { return (a + b) / 2 + (wrist - (a + b) / 2) * 0.2; };
    QPainterPath wing(wrist);
    wing.lineTo(tips[0]);
    for (std::size_t i = 1; i < tips.size(); ++i)
        wing.quadTo(scallop(tips[i - 1], tips[i]), tips[i]);
    wing.quadTo(QPointF(270, 226), attach);
    wing.lineTo(shoulder);
    wing.lineTo(elbow);
    wing.closeSubpath();
    inkPart(p, wing, {membrane, 1.3, 0.0, 0, 0, false});

    // Each panel between two fingers a little darker than the one above it,
    // with fine lines fanning out to the trailing edge.
    for (std::size_t i = 1; i < tips.size(); ++i) {
        QPainterPath panel(wrist);
        panel.lineTo(tips[i - 1]);
        panel.quadTo(scallop(tips[i - 1], tips[i]), tips[i]);
        panel.closeSubpath();
        p.setPen(Qt::NoPen);
        // The opacity grows with the panel number, 0.05, 0.10 and 0.15. Starting the loop at 1
        // also makes sure that a previous fingertip exists.
        p.setBrush(withAlpha(QColor(120, 100, 70), 0.05 * static_cast<double>(i)));
        p.drawPath(panel);
        QTransform shrink;
        // Read from the last call to the first: move the wrist to the origin, shrink, move back.
        // The fingers start at the wrist, so the shrunken panel stays within the same two edges
        // and the subtraction leaves a band along the trailing edge.
        shrink.translate(wrist.x(), wrist.y());
        shrink.scale(0.82, 0.82);
        shrink.translate(-wrist.x(), -wrist.y());
        const QPainterPath edgeBand = panel.subtracted(shrink.map(panel));
        const QPointF along = unit(tips[i] - tips[i - 1]);
        hatch(p, edgeBand, std::atan2(along.y(), along.x()) * 180 / kPi + 90, 2.0, 0.45, 0.6);
        for (double f : {0.3, 0.55, 0.78}) {
            const QPointF edge = tips[i - 1] + (tips[i] - tips[i - 1]) * f;
            const QPointF target = edge + (wrist - edge) * (0.2 * std::abs(f - 0.5) * 2);
            inkLine(p,
                curve(wrist + (target - wrist) * 0.25, wrist + (target - wrist) * 0.5 + QPointF(3, 2),
                    wrist + (target - wrist) * 0.8, target),
                0.45, 0.55);
        }
    }
    // Shade next to the body, where the membrane folds.
    QPainterPath nearBody(shoulder);
    nearBody.lineTo(elbow);
    nearBody.lineTo(tips[3]);
    nearBody.quadTo(QPointF(270, 226), attach);
    nearBody.closeSubpath();
    hatch(p, nearBody.intersected(wing), -60, 2.0, 0.5, 0.7);

    const InkStyle bone{QColor(212, 202, 178), 1.1, 2.0, -40, 1.6, false};
    // The bones follow the membrane so they lie on top of it. The knuckle drawn after the fingers
    // covers the spot where their round ends pile up at the wrist.
    inkPart(p,
        taperedStroke(curve(shoulder, shoulder + QPointF(10, -14), elbow + QPointF(-4, 14), elbow), taper(11, 7)),
        bone);
    inkPart(p, taperedStroke(curve(elbow, elbow + QPointF(0, -44), wrist + QPointF(24, 40), wrist), taper(8, 5)), bone);
    for (QPointF tip : tips) {
        const QPointF d = tip - wrist;
        const QPointF bend(-d.y() * 0.04, d.x() * 0.04);
        inkPart(p, taperedStroke(curve(wrist, wrist + d * 0.33 - bend, wrist + d * 0.7 - bend, tip), taper(4.2, 1.0)),
            bone);
    }
    QPainterPath knuckle;
    knuckle.addEllipse(wrist, 4.2, 4.2);
    inkPart(p, knuckle, bone);
    paintClaws(p, {wrist + QPointF(-2, -2)}, QPointF(-0.6, -1.0), 9);
}

// The far wing shows only between the neck and the near wing, in shade.
void paintFarWing(QPainter& p)
{
    const QPointF shoulder(222, 214), elbow(240, 168), wrist(222, 70);
    const std::array<QPointF, 3> tips = {QPointF(250, 30), QPointF(282, 80), QPointF(282, 170)};
    QPainterPath wing(wrist);
    wing.lineTo(tips[0]);
    for (std::size_t i = 1; i < tips.size(); ++i) {
        const QPointF mid = (tips[i - 1] + tips[i]) / 2;
        wing.quadTo(mid + (wrist - mid) * 0.2, tips[i]);
    }
    wing.lineTo(QPointF(262, 240));
    wing.lineTo(shoulder);
    wing.lineTo(elbow);
    wing.closeSubpath();
    inkPart(p, wing, {QColor(200, 180, 152), 1.2, 0.0, 0, 0, false});
    // Hatching the whole membrane puts this wing in shade. The function has to run before
    // paintWing, whose membrane then covers the overlap.
    hatch(p, wing, -60, 2.2, 0.5, 0.55);
    const InkStyle bone{QColor(190, 176, 150), 1.0, 0.0, 0, 0, false};
    inkPart(
        p, taperedStroke(curve(elbow, elbow + QPointF(-2, -40), wrist + QPointF(12, 36), wrist), taper(7, 4.5)), bone);
    for (QPointF tip : tips)
        inkPart(p,
            taperedStroke(
                curve(wrist, wrist + (tip - wrist) * 0.35, wrist + (tip - wrist) * 0.7, tip), taper(3.6, 1.0)),
            bone);
    paintClaws(p, {wrist + QPointF(-1, -3)}, QPointF(-0.4, -1.0), 7);
}

void paintTail(QPainter& p)
{
    QPainterPath spine(QPointF(262, 300));
    spine.cubicTo(300, 318, 298, 350, 240, 352);
    spine.cubicTo(180, 354, 110, 356, 58, 346);
    spine.cubicTo(14, 336, 10, 282, 34, 262);
    spine.cubicTo(44, 254, 56, 254, 62, 258);
    const WidthFn width = taper(30, 4.5, 0.7);
    // No line is drawn across the root, and the body painted later covers it. The width function
    // is kept in a variable because the ridge needs the same one to sit on the tail's edge.
    const Stroke tail = taperedStroke(spine, width, false, true);
    inkPart(p, tail, {QColor(236, 226, 198), 1.4, 5.0, -40.0, 2.0, true});
    paintRidge(p, spine, width, 0.08, 0.94, 26, 1.0, 5.0, 2.0);

    // Spade at the tip, lined up with the end of the tail.
    const QPointF end = spine.pointAtPercent(1.0);
    // Takes the direction from the last 3 percent of the spine, so the spade keeps pointing the
    // right way if the tail's curve is changed.
    const QPointF dir = unit(end - spine.pointAtPercent(0.97));
    const QPointF n(-dir.y(), dir.x());
    QPainterPath spade(end + n * 1.8);
    spade.quadTo(end + n * 5 - dir * 2, end + n * 8 - dir * 4);
    spade.quadTo(end + n * 7 + dir * 8, end + dir * 17);
    spade.quadTo(end - n * 7 + dir * 8, end - n * 8 - dir * 4);
    spade.quadTo(end - n * 5 - dir * 2, end - n * 1.8);
    spade.closeSubpath();
    inkPart(p, spade, {QColor(150, 140, 122), 1.2, 3.0, -40, 1.6, false});
    inkLine(p, curve(end, end + dir * 5, end + dir * 10, end + dir * 14), 0.6, 0.8);
}

void paintHead(QPainter& p)
{
    const QColor hide(232, 226, 204);
    const QColor horn(242, 234, 212);
    // Horns sweep back behind the skull.
    const QPainterPath hornSpine = curve(QPointF(178, 110), QPointF(194, 96), QPointF(212, 90), QPointF(232, 76));
    const WidthFn hornWidth = taper(10, 0.8, 0.9);
    // Horns and jaw spikes are drawn before the skull, which then covers their roots; those roots
    // have no cap line anyway.
    inkPart(p, taperedStroke(hornSpine, hornWidth, false), {horn, 1.2, 3.0, -40, 1.6, false});
    for (double t : {0.3, 0.45, 0.6, 0.75}) {
        // Growth rings across the horn.
        const QPointF c = hornSpine.pointAtPercent(t);
        const QPointF tan = unit(hornSpine.pointAtPercent(t + 0.01) - c);
        const QPointF n(-tan.y(), tan.x());
        // Just under half the horn's width, so the rings end inside its outline. At t = 0.3 the
        // horn is about 6.9 wide and the ring reaches 2.9 to each side.
        const double w = hornWidth(t) * 0.42;
        inkLine(p, curve(c + n * w, c + n * w * 0.3 + tan * 1.2, c - n * w * 0.3 + tan * 1.2, c - n * w), 0.5, 0.7);
    }
    inkPart(p,
        taperedStroke(curve(QPointF(186, 118), QPointF(200, 112), QPointF(214, 114), QPointF(228, 106)),
            taper(6.5, 0.6, 0.9), false),
        {horn, 1.1, 2.0, -40, 1.6, false});
    // Spikes at the back of the jaw.
    for (int i = 0; i < 3; ++i) {
        const QPointF base(182 + i * 3.0, 144 - i * 7.0);
        inkPart(p,
            taperedStroke(
                curve(base, base + QPointF(5, 2), base + QPointF(9, 4), base + QPointF(14 - i * 2.0, 8 - i * 2.0)),
                taper(5, 0.5), false),
            {horn.darker(108), 0.9, 0.0, 0, 0, false});
    }

    QPainterPath head;
    head.moveTo(194, 114);
    head.cubicTo(188, 102, 170, 97, 158, 103);
    head.cubicTo(146, 110, 134, 115, 120, 119);
    head.cubicTo(111, 121, 107, 128, 111, 134);
    head.cubicTo(118, 140, 132, 140, 150, 140);
    head.cubicTo(160, 146, 170, 152, 182, 148);
    head.cubicTo(192, 144, 198, 128, 194, 114);
    head.closeSubpath();
    inkPart(p, head, {hide, 1.5, 5.0, -40.0, 1.8, true});

    // Mouth and teeth.
    inkLine(p, curve(QPointF(114, 134), QPointF(130, 137), QPointF(150, 138), QPointF(168, 135)), 1.1);
    inkLine(p, curve(QPointF(168, 135), QPointF(172, 136), QPointF(175, 139), QPointF(176, 143)), 0.8);
    for (int i = 0; i < 5; ++i) {
        const double x = 122 + i * 8.5;
        const double y = 135.6 + i * 0.4;
        // The path is left open along the gum: the fill closes it by itself but the pen does not,
        // so each tooth hangs from the mouth line without a second line on top.
        QPainterPath tooth(QPointF(x, y));
        tooth.quadTo(QPointF(x + 1.2, y + 2.5), QPointF(x + 1.8, y + 3.8));
        tooth.quadTo(QPointF(x + 2.6, y + 2.0), QPointF(x + 3.4, y + 0.2));
        p.setBrush(Qt::white);
        p.setPen(QPen(palette::ink, 0.55));
        p.drawPath(tooth);
    }
    // Nostril, cheek ridge and chin.
    inkLine(p, curve(QPointF(117, 124), QPointF(119, 121), QPointF(123, 121), QPointF(124, 125)), 1.2);
    inkLine(p, curve(QPointF(158, 128), QPointF(168, 126), QPointF(178, 124), QPointF(188, 126)), 0.7, 0.8);
    p.save();
    // The chin line runs close to the jaw's edge, and the clip stops it from leaving the head.
    p.setClipPath(head);
    inkLine(p, curve(QPointF(134, 139), QPointF(146, 143), QPointF(160, 145), QPointF(172, 146)), 0.6, 0.7);
    p.restore();
    // Eye under a heavy brow.
    QPainterPath eye(QPointF(151, 116));
    eye.cubicTo(155, 111.5, 162, 111.5, 166, 115);
    eye.cubicTo(162, 119, 156, 119.5, 151, 116);
    p.setBrush(QColor(236, 190, 70));
    p.setPen(QPen(palette::ink, 0.9));
    p.drawPath(eye);
    p.setBrush(palette::ink);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(159.5, 115.6), 1.0, 2.5);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(157.6, 114.4), 0.6, 0.6);
    QPainterPath brow(QPointF(146, 112));
    brow.cubicTo(152, 104, 164, 104, 174, 109);
    brow.cubicTo(164, 107, 154, 108, 148, 113);
    brow.closeSubpath();
    p.setBrush(palette::ink);
    p.setPen(QPen(palette::ink, 0.6));
    p.drawPath(brow);
    // Ridges along the snout.
    for (int i = 0; i < 4; ++i) {
        const double x = 128 + i * 7.0;
        inkLine(p,
            curve(QPointF(x, 117 - i * 1.5), QPointF(x + 1.5, 115.5 - i * 1.5), QPointF(x + 3, 115 - i * 1.5),
                QPointF(x + 4.5, 115.5 - i * 1.5)),
            0.6, 0.7);
    }
}

void paintDragon(QPainter& p)
{
    // The white background makes the picture fully opaque, so savePng stores it without an alpha
    // channel.
    p.fillRect(QRectF(0, 0, 300, 364), Qt::white);
    // Created on each call with a fixed seed, so the 1x and 2x pictures get the same cracks and
    // scales.
    Rng rng(31337);
    const QColor hide(232, 226, 204);
    const QColor farHide = hide.darker(110);
    const QColor belly(249, 237, 202);

    paintLedge(p, rng);
    paintFarWing(p);
    paintWing(p);
    paintTail(p);

    // Far front leg, mostly behind the body.
    inkPart(p,
        taperedStroke(
            curve(QPointF(214, 262), QPointF(222, 292), QPointF(216, 314), QPointF(208, 328)),
            [](double t) { return 22 - 10 * t + 3 * std::sin(kPi * t); }, false),
        {farHide, 1.3, 5.0, -40, 1.8, true});
    inkPart(p,
        taperedStroke(
            curve(QPointF(211, 325), QPointF(206, 331), QPointF(202, 334), QPointF(196, 335)), taper(11, 8), false),
        {farHide, 1.2, 3.0, -40, 1.8, false});
    paintClaws(p, {QPointF(197, 332), QPointF(196, 335.5), QPointF(198, 338)}, QPointF(-1, 0.05), 6);

    // Body and neck as one silhouette.
    QPainterPath neckSpine(QPointF(200, 240));
    neckSpine.cubicTo(218, 198, 214, 166, 198, 148);
    neckSpine.cubicTo(188, 136, 180, 128, 178, 120);
    const WidthFn neckWidth = taper(52, 25, 0.8);
    const Stroke neck = taperedStroke(neckSpine, neckWidth);
    QPainterPath body;
    body.addEllipse(QPointF(218, 266), 56, 42);
    QPainterPath chest;
    chest.addEllipse(QPointF(188, 238), 30, 40);
    QPainterPath haunch;
    haunch.addEllipse(QPointF(258, 286), 36, 37);
    const QPainterPath trunk = body.united(chest).united(haunch);
    // Uniting the ellipses with the neck removes their inner edges, so inkPart draws one contour
    // round the whole animal instead of an outline for each piece.
    const QPainterPath silhouette = trunk.united(neck.shape);
    // Painted before the body so that the body covers the bases of the spines and only their tips
    // show behind the neck.
    paintRidge(p, neckSpine, neckWidth, 0.1, 0.92, 10, 1.0, 8.0, 4.0);
    inkPart(p, silhouette, {hide, 1.6, 9.0, -40.0, 2.1, true});
    paintScales(p, silhouette, rng, 420, 4.5);

    // Belly plates down the throat, chest and belly.
    QPainterPath throat(QPointF(168, 134));
    throat.cubicTo(182, 162, 178, 200, 168, 230);
    throat.cubicTo(160, 256, 172, 290, 204, 306);
    const QPainterPath plates
        = taperedStroke(throat, [](double t) { return 13.0 + 7.0 * std::sin(kPi * t); }).shape.intersected(silhouette);
    p.setPen(Qt::NoPen);
    p.setBrush(washBrush(belly));
    p.drawPath(plates);
    hatch(p, shadowSide(plates, 5).intersected(plates), -40, 2.1, 0.5, 0.6);
    p.save();
    p.setClipPath(plates);
    for (int i = 1; i < 24; ++i) {
        const double t = i / 24.0;
        const QPointF c = throat.pointAtPercent(t);
        const QPointF tan = unit(throat.pointAtPercent(std::min(1.0, t + 0.01)) - c);
        const QPointF across(-tan.y(), tan.x());
        // The cross lines reach 12 units to each side, more than the strip's largest half-width of
        // 10, and the clip ends them exactly at its border.
        inkLine(p, curve(c - across * 12, c - across * 4 + tan * 1.6, c + across * 4 + tan * 1.6, c + across * 12), 0.7,
            0.85);
    }
    p.restore();
    QPainterPathStroker edge;
    edge.setWidth(0.8);
    p.setPen(Qt::NoPen);
    p.setBrush(withAlpha(palette::ink, 0.8));
    // Inks the border of the plates only where it lies at least 1.5 units inside the body,
    // measured sideways. Along the throat that border coincides with the body's own outline, and
    // drawing it again would thicken the line.
    p.drawPath(edge.createStroke(plates).intersected(
        silhouette.translated(-1.5, 0).intersected(silhouette.translated(1.5, 0))));

    // Haunch and shoulder contours.
    inkLine(p, curve(QPointF(230, 262), QPointF(240, 246), QPointF(274, 244), QPointF(290, 266)), 1.2);
    inkLine(p, curve(QPointF(206, 246), QPointF(212, 236), QPointF(222, 232), QPointF(232, 234)), 0.8, 0.8);

    // Hind leg folded under the haunch.
    inkPart(p,
        taperedStroke(
            curve(QPointF(266, 296), QPointF(274, 316), QPointF(264, 326), QPointF(252, 330)), taper(24, 13), false),
        {hide, 1.4, 5.0, -40.0, 2.0, true});
    inkPart(p,
        taperedStroke(
            curve(QPointF(256, 330), QPointF(242, 335), QPointF(228, 335), QPointF(214, 335)), taper(13, 9), false),
        {hide, 1.4, 3.0, -40.0, 2.0, false});
    paintClaws(p, {QPointF(215, 332), QPointF(214, 335.5), QPointF(216, 338.5)}, QPointF(-1, 0.05), 7);

    // Near front leg: shoulder, elbow bent back a little, wrist.
    inkPart(p,
        taperedStroke(
            curve(QPointF(186, 244), QPointF(170, 270), QPointF(188, 294), QPointF(174, 320)),
            [](double t) { return 30 - 17 * t + 4 * std::sin(2 * kPi * t); }, false),
        {hide, 1.5, 6.0, -40, 2.0, true});
    inkPart(p,
        taperedStroke(
            curve(QPointF(177, 318), QPointF(170, 328), QPointF(162, 333), QPointF(150, 334)), taper(14, 9), false),
        {hide, 1.4, 3.0, -40, 2.0, false});
    paintClaws(p, {QPointF(151, 330.5), QPointF(150, 334.5), QPointF(152, 338)}, QPointF(-1, 0.05), 7);

    // The head follows the neck so that the skull covers its rounded upper end.
    paintHead(p);

    // A few tufts of grass on the ledge.
    for (QPointF g : {QPointF(92, 339), QPointF(120, 338), QPointF(288, 335)}) {
        for (int i = -2; i <= 2; ++i)
            inkLine(p,
                curve(g + QPointF(i * 1.5, 0), g + QPointF(i * 2.0, -3), g + QPointF(i * 3.0, -6),
                    g + QPointF(i * 4.0, -8 + std::abs(i))),
                0.6);
    }
}

// ---------------------------------------------------------------------------
// Program icon: a sword over a red and grey ring.

// Shared by the smooth and the pixel-art renderings, in a 256-unit box. The
// sword is described along its own axis: u from the tip (upper left) to the
// pommel (lower right), v across.
struct IconShape {
    // The sword's origin is the middle of the box at (128, 128), with its axis on the diagonal.
    // The tip at u = -152 is therefore at x = y = 128 - 107.5 = 20.5. Where the guard ends the
    // grip begins, and that must stay so when either is changed.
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
    // One pixel covers 256 / 16 / 0.9, about 17.8 units, after the shrink in renderIconPixel. The
    // normal rims of 14 and 12 could fall between pixel centres, so the outer one grows to 20 and
    // the inner one is dropped.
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
    // The pen is centred on the edge, so half of its 8 units lies outside the ring. The fill drawn
    // next covers the inner half and leaves an outline 4 units wide.
    p.setPen(QPen(edge, ow));
    p.setBrush(Qt::NoBrush);
    p.drawPath(ring);
    QConicalGradient steel(s.ringCentre, 135); // bright towards the upper left
    // The first and last stops have the same colour, so no seam appears where the sweep closes.
    // The stop at 0.5 is opposite the start and makes the lower right the darkest.
    steel.setColorAt(0.0, QColor(250, 252, 255));
    steel.setColorAt(0.25, QColor(160, 166, 178));
    steel.setColorAt(0.5, QColor(84, 88, 102));
    steel.setColorAt(0.75, QColor(160, 166, 178));
    steel.setColorAt(1.0, QColor(250, 252, 255));
    p.setPen(Qt::NoPen);
    p.setBrush(steel);
    p.drawPath(ring);
    QPainterPath band;
    // The red band takes what the rims leave over: from 42 + 12 = 54 to 82 - 14 = 68 units from
    // the centre.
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
    // The blade runs 2 units under the guard, and the grip does the same at both of its ends.
    // Edges that only touched could let the background through once smoothed.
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
        // Limiting the shadow to the ring keeps it off the transparent background, where it would
        // show as a grey smudge. The two offsets overlap and darken the part nearest the sword.
        p.drawPath(silhouette.translated(9 * k, 11 * k).intersected(ring));
    }

    p.save();
    // The second argument combines the rotation with the painter's current transform. Without it
    // the scale to the icon's size would be lost and the sword drawn at 256 units.
    p.setTransform(alongDiagonal, true);
    p.setPen(QPen(edge, ow, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(edge);
    // All four parts are outlined before any is filled. The fills then cover the lines at the
    // joints, leaving one dark contour around the whole sword.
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
    // The artwork is described in a box of 256 units, so 48 pixels means a factor of 0.1875.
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
    // Cosine of the angle between this spot and the upper-left direction. Straight left or
    // straight up gives 0.71, the upper right 0. The division is sound because points nearer than
    // the inner radius have already returned.
    const double light = -(d.x() + d.y()) / (r * std::numbers::sqrt2); // towards the upper left
    if (r > s.ringOuter - s.outerRim)
        return light > 0.35 ? SteelWhite : (light < -0.35 ? SteelDark : SteelMid);
    // The inner rim faces the hole, so its shading is reversed and the lower right is bright. With
    // a rim of 0, as at 16 pixels, the test cannot succeed and the red reaches the hole.
    if (r < s.ringInner + s.innerRim)
        return -light > 0.35 ? SteelLight : (-light < -0.35 ? SteelDark : SteelMid);
    return light > 0.4 ? RedLight : (light < -0.4 ? RedDark : Red);
}

int swordInkAt(const IconShape& s, double x, double y)
{
    // u runs along the blade towards the hilt, v across it (v < 0: lit edge).
    const double dx = x - 128, dy = y - 128;
    // Undoes the 45 degree rotation of the smooth icon, so both renderings share the same u and v.
    // Negative v is the side towards the upper right.
    const double u = (dx + dy) / std::numbers::sqrt2;
    const double v = (dy - dx) / std::numbers::sqrt2;
    // The first matching part wins, from the pommel through grip and guard to the blade. This
    // takes the place of painting order where parts touch or overlap.
    const double pommelD = std::hypot(u - s.pommelU, v);
    if (pommelD <= s.pommelR)
        return std::hypot(u - s.pommelU + s.pommelR * 0.3, v + s.pommelR * 0.3) < s.pommelR * 0.4
            ? GoldLight
            : (v > s.pommelR * 0.4 ? GoldDark : Gold);
    if (u >= s.gripFromU && u <= s.gripToU && std::abs(v) <= s.gripHalf)
        return std::fmod(u + v + 200, 12.0) < 5 ? LeatherDark : Leather;
    if (u >= s.guardFromU && u <= s.guardToU && std::abs(v) <= s.guardHalf)
        return v < -s.guardHalf / 3 ? GoldLight : (v > s.guardHalf / 3 ? GoldDark : Gold);
    // The half-width grows in a straight line from 0 at the tip to full at the shoulder. With a
    // half-width of 16, u = -134 is midway and gives 8.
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
    // Maps a pixel centre to art units, spread outwards from the middle. At 16 pixels the first
    // centre lands at 128 - 120 / 0.9 = -5.3 and the last at 261.3, beyond the drawing on both
    // sides, which leaves room for the outline.
    auto toArt = [&](int pixel) { return 128 + ((pixel + 0.5) * 256.0 / size - 128) / shrink; };
    const auto n = static_cast<std::size_t>(size * size);
    std::vector<int> ring(n), sword(n);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const auto i = static_cast<std::size_t>(y * size + x);
            // Two separate layers, because the sword's outline must also be found where the ring
            // lies behind it. In a merged picture those neighbours would not be clear.
            ring[i] = ringInkAt(shape, toArt(x), toArt(y));
            sword[i] = swordInkAt(shape, toArt(x), toArt(y));
        }
    auto at = [&](const std::vector<int>& layer, int x, int y) {
        // Positions outside the picture count as clear, so the neighbour test needs no special
        // case at the borders.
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
            // Priority per pixel: the sword, its outline, the ring, the ring's outline. Swapping
            // the middle two would let the sword run into the ring without a dark line between
            // them.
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

// ICO container by hand: Qt's ICO plugin writes only one image per file.
// Entries are 32-bit BMPs (with the 1-bit AND mask), which every reader accepts.
QByteArray icoBitmap(const QImage& source)
{
    // The smooth icons arrive premultiplied, while the bytes written below are read as plain
    // colour plus alpha. Without the conversion half-transparent edges would turn too dark.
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
    // Mask rows have one bit per pixel and are padded to 4 bytes: widths 16 and 32 take 4 bytes,
    // 48 takes 8. The colour rows need no padding, as each pixel is already 4 bytes.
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
    // A positive height in the header means that rows are stored from the bottom up, so both loops
    // run backwards. Each pixel goes out as blue, green, red, alpha.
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

    // The bitmaps are encoded first because the directory, which comes before them in the file,
    // has to state their sizes and positions.
    std::vector<QByteArray> bitmaps;
    for (const QImage& img : images)
        bitmaps.push_back(icoBitmap(img));

    put16(0); // reserved
    put16(1); // type: icon
    put16(static_cast<quint16>(images.size()));
    // The data begins after a 6-byte header and 16 bytes per entry. Three images start at 54; the
    // 16-pixel one takes 40 + 1024 + 64 = 1128 bytes, so the next begins at 1182. This holds only
    // while bitmaps are appended in directory order.
    quint32 offset = 6 + 16 * static_cast<quint32>(images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        // The field is a single byte, and the format uses 0 to stand for 256.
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
    // Comparing the count with the buffer's size treats a partial write as a failure too.
    if (!file.open(QIODevice::WriteOnly) || file.write(out) != out.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("wrote %s\n", qPrintable(QDir::toNativeSeparators(path)));
    return true;
}

bool writeIcons(const QDir& dir)
{
    bool ok = true;
    std::vector<QImage> forIco;
    for (int size : {16, 32, 48, 64, 128, 256}) {
        // Sizes 16 and 32 are pixel art and larger ones are scaled vector art. The ICO takes 16,
        // 32 and 48, so it holds both kinds; 64 and up exist only as PNG files.
        const QImage icon = size <= 32 ? renderIconPixel(size) : renderIconSmooth(size);
        ok = savePng(icon, dir.filePath(QStringLiteral("verolune-%1.png").arg(size))) && ok;
        if (size <= 48)
            forIco.push_back(icon);
    }
    // The ICO is written even if a PNG failed, since the call comes before ok in the expression.
    return writeIco(dir.filePath(QStringLiteral("verolune.ico")), forIco) && ok;
}

bool checkFonts()
{
    // Needs the QGuiApplication object, so main calls it after creating that. Qt would otherwise
    // quietly substitute another font for the missing family, and the captions would change shape
    // and width without an error.
    const QStringList families = QFontDatabase::families();
    if (families.contains(QStringLiteral("Liberation Serif")))
        return true;
    std::fprintf(stderr, "font \"Liberation Serif\" is not installed; the lettering would come out wrong\n");
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    // No screen needed: pictures are painted into images.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    // Checked after the application object is built, which removes the options Qt itself
    // understands from argc and argv. What remains must be the program name and the two folders.
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <art folder> <icons folder>\n", argv[0]);
        return 2;
    }
    if (!checkFonts())
        return 1;
    const QDir artDir(QString::fromLocal8Bit(argv[1]));
    const QDir iconDir(QString::fromLocal8Bit(argv[2]));
    // mkpath also succeeds when the folder already exists, so the program can be run again over
    // its own output.
    if (!QDir().mkpath(artDir.path()) || !QDir().mkpath(iconDir.path())) {
        std::fprintf(stderr, "cannot create the output folders\n");
        return 1;
    }

    bool ok = true;
    // The sizes given here are repeated inside the painting functions, and both must agree. Each
    // call stands to the left of && ok, so one failure does not keep the others from being written
    // but still makes the exit code 1.
    ok = writePicture(artDir, "principal", {405, 399}, paintMainWindow) && ok;
    ok = writePicture(artDir, "botao_converter", {105, 28}, [](QPainter& p) {
        paintButton(p, {QStringLiteral("Converter"), QStringLiteral("Personagem")}, 11);
    }) && ok;
    ok = writePicture(artDir, "botao_limpar", {105, 28}, [](QPainter& p) {
        paintButton(p, {QStringLiteral("Limpar"), QStringLiteral("Campos")}, 23);
    }) && ok;
    ok = writePicture(artDir, "botao_sobre", {105, 28}, [](QPainter& p) {
        paintButton(p, {QStringLiteral("Sobre o"), QStringLiteral("Programa")}, 37);
    }) && ok;
    ok = writePicture(artDir, "aviso", {334, 132}, paintNotice) && ok;
    ok = writePicture(artDir, "sobre", {300, 364}, paintDragon) && ok;
    ok = writeIcons(iconDir) && ok;
    return ok ? 0 : 1;
}
