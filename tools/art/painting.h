// What every picture of the artwork program shares: deterministic noise, colour helpers, and the
// rendering of a picture at 1x and @2x into PNG files.
#pragma once

#include <QColor>
#include <QDir>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <algorithm>
#include <cstdint>
#include <functional>
#include <numbers>
#include <string_view>

#include "pictures.h"

namespace art {

constexpr double kPi = std::numbers::pi;

// Deterministic noise, hand-rolled instead of <random> distributions, whose output differs
// between standard libraries.
double smoothstep(double e0, double e1, double x);
double gauss(double x, double centre, double width);
// Smooth value noise in [0, 1].
double valueNoise(double x, double y, std::uint32_t seed);
// Fractal sum of value noise, still in [0, 1].
double fbm(double x, double y, std::uint32_t seed, int octaves = 4);

QColor withAlpha(QColor c, double alpha);

// Plain RGB triple in 0..255 that may leave the gamut while shading.
struct Rgb {
    double r, g, b;
    Rgb operator*(double f) const { return {r * f, g * f, b * f}; }
    Rgb operator+(const Rgb& o) const { return {r + o.r, g + o.g, b + o.b}; }
    static Rgb lerp(const Rgb& a, const Rgb& b, double t)
    {
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
    }
    QRgb pixel() const
    {
        auto c = [](double v) { return static_cast<int>(std::lround(std::clamp(v, 0.0, 255.0))); };
        return qRgb(c(r), c(g), c(b));
    }
};

namespace palette {
inline const QColor brassLight(250, 226, 150);
inline const QColor brass(206, 158, 66);
inline const QColor brassDark(118, 78, 24);
inline const QColor brassEdge(62, 38, 10);
inline const QColor cream(255, 241, 200);
inline const QColor woodShadow(34, 17, 6);
} // namespace palette

// Device pixels per logical unit of the painter, so per-pixel textures are computed at full
// resolution in the @2x pictures.
double deviceScale(const QPainter& p);

// Fills `r` (logical units, best on whole numbers) with a colour computed per device pixel; the
// function receives logical coordinates.
void paintField(QPainter& p, const QRect& r, const std::function<QRgb(double, double)>& colourAt);

using Painting = std::function<void(QPainter&)>;

QImage renderPicture(QSize size, int scale, const Painting& draw);
bool savePng(const QImage& picture, const QString& path);
// A picture's design (design/pictures.json): the size it is stored at and, for a window's frame,
// the paper inside it. Stops the program for a name the design does not list.
const verolune::design::PictureDesign& designedPicture(std::string_view name);
QSize storedSize(const verolune::design::PictureDesign& picture);
// Every picture goes out at its stored size, 1x and 2x ("name@2x.png") for high-DPI screens.
bool writePicture(const QDir& dir, const QString& name, const Painting& draw);
// The same for a picture in a language: a translated picture's goes to that language's own files
// ("name-en.png", "name-en@2x.png").
bool writePicture(const QDir& dir, const QString& name, verolune::design::Language language, const Painting& draw);
// The same for a picture drawn by an SVG file (a resource path such as ":/art/dragon.svg"),
// scaled to the stored size.
bool writeSvgPicture(const QDir& dir, const QString& name, const QString& svgFile);

QFont makeFont(const QString& family, double pixelSize, bool bold = true);
// Text as a path, centred on `centre`, for lettering that gets bevels.
QPainterPath centredText(const QFont& font, const QString& text, QPointF centre);
// A raised metal/wood rim: light on the upper-left edges, dark on the lower-right.
void bevel(QPainter& p, const QPainterPath& shape, double width, const QColor& light, const QColor& dark);
void dropShadow(QPainter& p, const QPainterPath& shape, QPointF offset, double alpha);

} // namespace art
