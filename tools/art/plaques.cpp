// Wooden plaques with a gold arrowhead and cream lettering: the three buttons of the main window
// and the notice's "OK", in each language the text fitted to the same plaque.
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "painting.h"
#include "paintings.h"

namespace art {

namespace {

using verolune::design::N_;

// The lettering in Portuguese, the catalogue's source texts: design/translations/ holds the others.
constexpr Plaque kPlaques[] = {
    {"botao_converter", {}, N_("Converter Personagem"), 2, 11, 11, "buttons"},
    {"botao_limpar", {}, N_("Limpar Campos"), 2, 11, 23, "buttons"},
    {"botao_sobre", {}, N_("Sobre o Programa"), 2, 11, 37, "buttons"},
    // The program stretches the notice to 358 wide; this lands on its push area x 137..218,
    // y 77..100.
    {"aviso", {128, 77, 75, 23}, N_("OK"), 1, 14, 4242, {}},
};

// How far the letters keep from the arrowhead and the nails, and from the rim above and below: two
// lines fill the buttons' height, where their dark halo may reach onto the rim.
constexpr double kLetteringSideMargin = 3.0;
constexpr double kLetteringMargin = 0.5;
constexpr double kRimWidth = 1.6;
constexpr double kNailInset = 4.0;
constexpr double kNailRadius = 1.1;

double arrowHeight(const QRectF& r)
{
    return std::min(r.height() * 0.45, 12.0);
}

QPointF arrowTip(const QRectF& r)
{
    return {r.left() + 4.0 + arrowHeight(r) * 0.8, r.center().y()};
}

// The band the lines are centred in, between the arrowhead and the right-hand edge.
QRectF textArea(const QRectF& r)
{
    const double arrowWidth = arrowHeight(r) * 0.8;
    return {r.left() + 6.0 + arrowWidth, r.top(), r.width() - 12.0 - arrowWidth, r.height()};
}

// Where the letters may go: the face inside the rim, right of the arrowhead's tip and left of the
// nails, a margin clear of each.
QRectF letteringBounds(const QRectF& r)
{
    const double left = arrowTip(r).x() + kLetteringSideMargin;
    const double right = r.right() - kNailInset - kNailRadius - kLetteringSideMargin;
    const double top = r.top() + kRimWidth + kLetteringMargin;
    const double bottom = r.bottom() - kRimWidth - kLetteringMargin;
    return {QPointF(left, top), QPointF(right, bottom)};
}

Rgb woodAt(double x, double y, std::uint32_t seed)
{
    const Rgb light{178, 118, 64};
    const Rgb dark{112, 64, 30};
    // Quarter-sawn plank: grain lines nearly parallel to the long side,
    // gently wandering, with fine fibres along them.
    const double warp = 2.2 * fbm(x / 55.0, y / 14.0, seed, 3) + 0.6 * std::sin(x / 31.0 + seed);
    const double ring = y / 3.1 + warp;
    const double band = 0.5 + 0.5 * std::sin(ring * 2 * kPi / 2.2);
    const double fibre = valueNoise(x / 7.0, y * 2.2, seed + 5) - 0.5;
    const double streak = fbm(x / 90.0, y / 5.0, seed + 9, 2);
    Rgb c = Rgb::lerp(light, dark, 0.75 * std::pow(band, 3.0) + 0.35 * streak);
    return c * (1.0 + 0.18 * fibre);
}

// Small engraved gold arrowhead pointing right.
void paintArrow(QPainter& p, QPointF tip, double h)
{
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
// squeezed a little in height. Without the halo: the letters alone, to measure.
void paintPlaqueText(QPainter& p, const QRectF& area, const QStringList& lines, double pixelSize, bool halo = true)
{
    const QFont font = makeFont("Liberation Serif", pixelSize);
    const QFontMetricsF fm(font);
    const double s = deviceScale(p);
    const double lineStep = pixelSize * 1.0;
    const double capHeight = fm.capHeight();
    p.setFont(font);
    for (int i = 0; i < lines.size(); ++i) {
        const double centreY = area.center().y() + (i - static_cast<double>(lines.size() - 1) / 2.0) * lineStep;
        double baseline = centreY + capHeight / 2.0;
        baseline = std::round(baseline * s) / s; // keep hinted glyphs sharp
        const double width = fm.horizontalAdvance(lines[i]);
        double x = area.center().x() - width / 2.0;
        x = std::round(x * s) / s;
        const QPointF at(x, baseline);
        if (halo) {
            p.setPen(withAlpha(palette::woodShadow, 0.55));
            for (QPointF d : {QPointF(-0.6, 0), QPointF(0.6, 0), QPointF(0, -0.6), QPointF(0, 0.6)})
                p.drawText(at + d, lines[i]);
            p.setPen(withAlpha(palette::woodShadow, 0.9));
            p.drawText(at + QPointF(0.7, 0.8), lines[i]);
        }
        p.setPen(palette::cream);
        p.drawText(at, lines[i]);
    }
}

// The letters painted alone at that scale, without their halo: every pixel they touch, in the
// picture's units.
QRectF letteringInk(const QRectF& r, const QStringList& lines, int pixelSize, int scale)
{
    const QSize size(static_cast<int>(std::ceil(r.right())) + 1, static_cast<int>(std::ceil(r.bottom())) + 1);
    const QImage ink
        = renderPicture(size, scale, [&](QPainter& p) { paintPlaqueText(p, textArea(r), lines, pixelSize, false); });
    int left = ink.width();
    int right = -1;
    int top = ink.height();
    int bottom = -1;
    for (int y = 0; y < ink.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(ink.constScanLine(y));
        for (int x = 0; x < ink.width(); ++x) {
            if (qAlpha(line[x]) != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    if (right < 0)
        return {};
    return {QPointF(left, top) / scale, QPointF(right + 1, bottom + 1) / scale};
}

// Every way to break the words into at most `count` lines, each line one word or more.
void breaks(const QStringList& words, int from, int count, QStringList& lines, std::vector<QStringList>& all)
{
    if (count == 1 || from == words.size() - 1) {
        lines << words.mid(from).join(QLatin1Char(' '));
        all.push_back(lines);
        lines.removeLast();
        return;
    }
    for (int end = from + 1; end < words.size(); ++end) {
        lines << words.mid(from, end - from).join(QLatin1Char(' '));
        breaks(words, end, count - 1, lines, all);
        lines.removeLast();
    }
}

} // namespace

const Plaque& plaqueOf(std::string_view picture)
{
    for (const Plaque& plaque : kPlaques)
        if (plaque.picture == picture)
            return plaque;
    std::fprintf(stderr, "the picture \"%.*s\" carries no plaque\n", static_cast<int>(picture.size()), picture.data());
    std::abort();
}

QString plaqueText(const Plaque& plaque, Language language)
{
    const std::string_view text = verolune::design::translated(plaque.text, language);
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QRectF placeOf(const Plaque& plaque)
{
    if (!plaque.place.isEmpty())
        return plaque.place;
    return {QPointF(0, 0), QSizeF(storedSize(designedPicture(plaque.picture)))};
}

std::optional<Lettering> fitLettering(const Plaque& plaque, const QString& text, int largest)
{
    const QRectF r = placeOf(plaque);
    const QRectF bounds = letteringBounds(r);
    const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty())
        return std::nullopt;
    std::vector<QStringList> ways;
    QStringList lines;
    breaks(words, 0, plaque.lines, lines, ways);
    const int first = largest > 0 ? std::min(largest, plaque.largest) : plaque.largest;
    for (int size = first; size >= kSmallestLettering; --size) {
        // The most even break first: the one whose longest line is shortest.
        const QFontMetricsF fm(makeFont("Liberation Serif", size));
        auto longest = [&](const QStringList& way) {
            double widest = 0;
            for (const QString& line : way)
                widest = std::max(widest, fm.horizontalAdvance(line));
            return widest;
        };
        std::stable_sort(ways.begin(), ways.end(),
            [&](const QStringList& a, const QStringList& b) { return longest(a) < longest(b); });
        for (const QStringList& way : ways) {
            bool fits = true;
            for (int scale : {1, 2})
                fits = fits && bounds.contains(letteringInk(r, way, size, scale));
            if (fits)
                return Lettering{way, size};
        }
    }
    return std::nullopt;
}

std::optional<Lettering> letteringOf(const Plaque& plaque, Language language)
{
    int largest = plaque.largest;
    if (!plaque.row.empty())
        for (const Plaque& other : kPlaques)
            if (other.row == plaque.row && &other != &plaque)
                if (const std::optional<Lettering> theirs = fitLettering(other, plaqueText(other, language)))
                    largest = std::min(largest, theirs->pixelSize);
    return fitLettering(plaque, plaqueText(plaque, language), largest);
}

void paintPlaque(QPainter& p, const Plaque& plaque, const Lettering& lettering)
{
    const QRectF r = placeOf(plaque);
    const double radius = std::min(r.height() * 0.16, 4.0);
    QPainterPath board;
    board.addRoundedRect(r, radius, radius);

    p.save();
    p.setClipPath(board);
    paintField(p, r.toAlignedRect(), [&](double x, double y) { return woodAt(x, y, plaque.seed).pixel(); });
    p.restore();

    const QRectF face = r.adjusted(kRimWidth, kRimWidth, -kRimWidth, -kRimWidth);
    QPainterPath inner;
    inner.addRoundedRect(face, radius * 0.6, radius * 0.6);
    p.setPen(Qt::NoPen);
    // Chamfered edge: lighter on top/left, darker bottom/right.
    QPainterPath rim = board.subtracted(inner);
    QLinearGradient rimLight(r.topLeft(), r.bottomRight());
    rimLight.setColorAt(0.0, withAlpha(QColor(255, 226, 170), 0.55));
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
    for (QPointF n : {QPointF(r.right() - kNailInset, r.top() + kNailInset),
             QPointF(r.right() - kNailInset, r.bottom() - kNailInset)}) {
        QRadialGradient g(n, 1.3, n - QPointF(0.4, 0.4));
        g.setColorAt(0.0, QColor(220, 214, 200));
        g.setColorAt(1.0, QColor(60, 56, 50));
        p.setBrush(g);
        p.setPen(QPen(withAlpha(Qt::black, 0.6), 0.4));
        p.drawEllipse(n, kNailRadius, kNailRadius);
    }

    paintArrow(p, arrowTip(r), arrowHeight(r));
    paintPlaqueText(p, textArea(r), lettering.lines, lettering.pixelSize);
}

} // namespace art
