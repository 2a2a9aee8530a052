// The framed windows: parchment inside a leather-covered moulding, painted per pixel from noise,
// with brass corner pieces, studs, knobs and edition badges drawn over it.
#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>

#include "painting.h"
#include "paintings.h"

namespace art {

namespace {

// Warm off-white paper with soft mottling, faint fibres and darker edges.
Rgb parchmentAt(double x, double y, const QRectF& field, std::uint32_t seed)
{
    const Rgb paper{249, 244, 231};
    const Rgb aged{226, 211, 178};
    const double mottle = fbm(x / 70.0, y / 70.0, seed, 5);
    const double fibre = valueNoise(x / 9.0, y / 1.4, seed + 7) - 0.5;

    const double dx = std::min(x - field.left(), field.right() - x);
    const double dy = std::min(y - field.top(), field.bottom() - y);
    const double edge = std::min(dx, dy);
    const double vignette = 1.0 - smoothstep(0.0, 60.0, edge);

    const double blotch = fbm(x / 23.0 + 40, y / 23.0, seed + 11, 3);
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
    auto bump = [t](double a, double b) { return (t >= a && t <= b) ? std::sin(kPi * (t - a) / (b - a)) : 0.0; };
    const double base = 0.45 * smoothstep(0.0, 0.05, t) * (1.0 - smoothstep(0.86, 1.0, t));
    return base + 0.35 * bump(0.0, 0.17) + 0.12 * bump(0.17, 0.70) + 0.22 * bump(0.72, 0.86);
}

bool inGildedBead(double t)
{
    return t >= 0.72 && t <= 0.86;
}

// Dark red leather-covered moulding with a gilded bead next to the paper.
Rgb frameAt(double x, double y, const QRectF& outer, const QRectF& inner, std::uint32_t seed)
{
    // Which side are we on: the one whose edge is relatively nearest (mitred corners).
    const double tl = (x - outer.left()) / (inner.left() - outer.left());
    const double tr = (outer.right() - x) / (outer.right() - inner.right());
    const double tt = (y - outer.top()) / (inner.top() - outer.top());
    const double tb = (outer.bottom() - y) / (outer.bottom() - inner.bottom());
    const double t = std::min({tl, tr, tt, tb});
    // Facing of the side towards the light (upper left, more from above).
    double facing = 0.0;
    if (t == tt)
        facing = 0.83;
    else if (t == tl)
        facing = 0.55;
    else if (t == tr)
        facing = -0.55;
    else
        facing = -0.83;

    const double dt = 0.004;
    const double slope = (mouldingHeight(t + dt) - mouldingHeight(t - dt)) / (2 * dt);
    const double lit = std::clamp(slope * facing * 0.45, -1.2, 1.2);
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
    paintField(p, QRect(QPoint(0, 0), size), [&](double x, double y) {
        if (inner.contains(x, y))
            return parchmentAt(x, y, inner, seed).pixel();
        return frameAt(x, y, outer, inner, seed + 1000).pixel();
    });
}

// Thin gold inlay running round the middle of the frame band.
void paintInlay(QPainter& p, const QRectF& outer, const QRectF& inner)
{
    const double t = 0.44;
    const QRectF r(
        QPointF(outer.left() + t * (inner.left() - outer.left()), outer.top() + t * (inner.top() - outer.top())),
        QPointF(outer.right() - t * (outer.right() - inner.right()),
            outer.bottom() - t * (outer.bottom() - inner.bottom())));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(withAlpha(Qt::black, 0.45), 1.2));
    p.drawRect(r.translated(0.5, 0.6));
    p.setPen(QPen(QColor(232, 190, 100), 1.0));
    p.drawRect(r);
}

QLinearGradient brassGradient(const QRectF& box)
{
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
    QRadialGradient g(c, r, c - QPointF(r * 0.4, r * 0.45));
    g.setColorAt(0.0, QColor(255, 246, 206));
    g.setColorAt(0.35, palette::brass);
    g.setColorAt(1.0, palette::brassDark);
    p.setBrush(g);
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
    p.drawPath(groove.translated(0.5, 0.5));
    p.setPen(QPen(withAlpha(palette::brassEdge, 0.85), std::max(0.6, w * 0.035)));
    p.drawPath(groove);
    p.setPen(QPen(palette::brassEdge, std::max(0.6, w * 0.03)));
    p.drawPath(piece);

    // Rivets near the tips of the arms.
    const double rr = std::max(1.2, w * 0.08);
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
    p.drawPath(text.translated(0.55, 0.6));
    p.setBrush(QColor(72, 30, 8));
    p.drawPath(text);
}

} // namespace

// Main window: parchment inside a leather-and-brass frame, edition badges on
// the top and bottom edges, knobs under the close and help captions.
void paintMainWindow(QPainter& p)
{
    const verolune::design::PictureDesign& picture = designedPicture("principal");
    const QSize size = storedSize(picture);
    const QRectF outer(0, 0, size.width(), size.height());
    const QRectF inner(picture.paper.left, picture.paper.top, picture.paper.width, picture.paper.height);
    paintFramedParchment(p, size, inner, 2024);
    paintInlay(p, outer, inner);

    // Studs along the band, clear of the corner pieces, badges and knobs.
    const double studR = 3.0;
    const double topY = 0.44 * inner.top();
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

    paintBadge(p, QPointF(202.5, 19.0), 17.0, QStringLiteral("2ª"));
    paintBadge(p, QPointF(202.5, 382.0), 15.8, QStringLiteral("3ª"));
}

void paintNotice(QPainter& p, const Plaque& plaque, const Lettering& lettering)
{
    const verolune::design::PictureDesign& picture = designedPicture("aviso");
    const QSize size = storedSize(picture);
    const QRectF outer(0, 0, size.width(), size.height());
    const QRectF inner(picture.paper.left, picture.paper.top, picture.paper.width, picture.paper.height);
    paintFramedParchment(p, size, inner, 77);
    paintInlay(p, outer, inner);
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

    paintPlaque(p, plaque, lettering);
}

} // namespace art
