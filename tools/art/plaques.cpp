// Wooden plaques with a gold arrowhead and cream lettering: the three buttons of the main window
// and the notice's "OK".
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>

#include "painting.h"
#include "paintings.h"

namespace art {

namespace {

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
        const double centreY = area.center().y() + (i - (lines.size() - 1) / 2.0) * lineStep;
        double baseline = centreY + capHeight / 2.0;
        baseline = std::round(baseline * s) / s; // keep hinted glyphs sharp
        const double width = fm.horizontalAdvance(lines[i]);
        double x = area.center().x() - width / 2.0;
        x = std::round(x * s) / s;
        const QPointF at(x, baseline);
        p.setPen(withAlpha(palette::woodShadow, 0.55));
        for (QPointF d : {QPointF(-0.6, 0), QPointF(0.6, 0), QPointF(0, -0.6), QPointF(0, 0.6)})
            p.drawText(at + d, lines[i]);
        p.setPen(withAlpha(palette::woodShadow, 0.9));
        p.drawText(at + QPointF(0.7, 0.8), lines[i]);
        p.setPen(palette::cream);
        p.drawText(at, lines[i]);
    }
}

} // namespace

void paintPlaque(QPainter& p, const QRectF& r, const QStringList& lines, double pixelSize, std::uint32_t seed)
{
    const double radius = std::min(r.height() * 0.16, 4.0);
    QPainterPath board;
    board.addRoundedRect(r, radius, radius);

    p.save();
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
    paintArrow(p, QPointF(r.left() + 4.0 + arrowH * 0.8, r.center().y()), arrowH);
    const QRectF textArea(r.left() + 6.0 + arrowH * 0.8, r.top(), r.width() - 12.0 - arrowH * 0.8, r.height());
    paintPlaqueText(p, textArea, lines, pixelSize);
}

void paintButton(QPainter& p, QSizeF size, const QStringList& lines, std::uint32_t seed)
{
    paintPlaque(p, QRectF(QPointF(0, 0), size), lines, 11.0, seed);
}

} // namespace art
