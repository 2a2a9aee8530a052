// About window: an ink drawing of a dragon sitting on a rock ledge.
#include <QLinearGradient>
#include <QPainterPathStroker>
#include <array>
#include <cmath>
#include <vector>

#include "painting.h"
#include "pictures.h"

namespace art {

namespace {

// Paints the whole picture in fixed coordinates, 300 wide and 364 high, from back to front, so
// that later parts hide the roots and joints of earlier ones. Limbs, horns and bones start as a
// spine with a width function, become a filled shape plus a possibly open outline, and go through
// one routine that washes, hatches and inks them. The ledge and the scales draw from one random
// generator with a fixed seed, so their order matters too. Most helpers leave their own pen and
// brush set on the painter, so each drawing step sets what it needs.
const QColor kInk(38, 29, 24);

// splitmix64: small, fast and the same everywhere.
class Rng {
public:
    explicit Rng(std::uint64_t seed)
        : state_(seed)
    {
    }
    double uniform()
    {
        // The state steps by a fixed odd constant and wraps around at 64 bits, which is well
        // defined for unsigned integers. The mixing below works on a copy, so it never feeds back
        // into the state.
        state_ += 0x9e3779b97f4a7c15ULL;
        std::uint64_t z = state_;
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        z ^= z >> 31;
        // Dropping 11 bits leaves 53, as many as a double holds exactly, and the divisor is 2 to
        // the power 53. The result runs from 0 up to but not including 1.
        return static_cast<double>(z >> 11) / 9007199254740992.0;
    }
    double range(double lo, double hi) { return lo + (hi - lo) * uniform(); }

private:
    // Moves on with every draw. An extra or missing draw anywhere shifts all the values that come
    // after it.
    std::uint64_t state_;
};

using WidthFn = std::function<double(double)>;

// Gives a width that runs from w0 at t = 0 to w1 at t = 1. A curve below 1 narrows early:
// taper(30, 4.5, 0.7) is about 14.3 halfway, where a straight taper would give 17.25. The values
// are captured by copy, so the function can outlive this call.
WidthFn taper(double w0, double w1, double curve = 1.0)
{
    return [=](double t) { return w0 + (w1 - w0) * std::pow(t, curve); };
}

// A stroke along `spine` whose width varies: tail, neck, limbs, horns and
// bones are all made this way. The outline leaves out an end cap that joins
// another part, so the joint shows no seam.
struct Stroke {
    // Closed contour used for filling, hatching and clipping, with both caps whatever the flags
    // say.
    QPainterPath shape;
    // What the pen follows. It may be open at either end, so it is not meant for filling.
    QPainterPath outline;
};

// Samples the spine at samples + 1 points and sets a point half the width away on each side. The
// shape goes forward along the left points, round the end cap, back along the right points and
// round the start cap. The flags affect only the outline.
Stroke taperedStroke(
    const QPainterPath& spine, const WidthFn& widthAt, bool capStart = true, bool capEnd = true, int samples = 96)
{
    std::vector<QPointF> left, right;
    QPointF firstTangent, lastTangent;
    const double eps = 0.002;
    for (int i = 0; i <= samples; ++i) {
        const double t = static_cast<double>(i) / samples;
        const QPointF pt = spine.pointAtPercent(t);
        // The direction comes from two points just before and after t. Clamping to 0 and 1 makes
        // this one-sided at the ends, where there is no point beyond.
        QPointF tangent = spine.pointAtPercent(std::min(1.0, t + eps)) - spine.pointAtPercent(std::max(0.0, t - eps));
        const double len = std::hypot(tangent.x(), tangent.y());
        // If both points coincide, the tangent stays zero and the two sides meet on the spine,
        // instead of a division by zero spreading through the path.
        tangent /= (len > 0 ? len : 1.0);
        if (i == 0)
            firstTangent = tangent;
        lastTangent = tangent;
        // With y pointing down, a spine running right has its normal pointing down the page, so
        // the left points lie on the lower side there.
        const QPointF normal(-tangent.y(), tangent.x());
        const double w = widthAt(t) / 2.0;
        left.push_back(pt + normal * w);
        right.push_back(pt - normal * w);
    }
    // A control point one full width past the end makes the quadratic curve reach half of that: an
    // end 10 wide gets a cap 5 long, close to a half circle.
    const QPointF endBulge = spine.pointAtPercent(1.0) + lastTangent * widthAt(1.0);
    const QPointF startBulge = spine.pointAtPercent(0.0) - firstTangent * widthAt(0.0);

    Stroke s;
    s.shape.moveTo(left.front());
    for (std::size_t i = 1; i < left.size(); ++i)
        s.shape.lineTo(left[i]);
    s.shape.quadTo(endBulge, right.back());
    for (auto it = right.rbegin() + 1; it != right.rend(); ++it)
        s.shape.lineTo(*it);
    s.shape.quadTo(startBulge, left.front());
    s.shape.closeSubpath();

    if (capStart && capEnd) {
        s.outline = s.shape;
        return s;
    }
    // With a start cap the pen begins on the right side and rounds the cap to reach the first left
    // point. Without one it begins at that left point, and the path stays open there.
    if (capStart) {
        s.outline.moveTo(right.front());
        s.outline.quadTo(startBulge, left.front());
    } else {
        s.outline.moveTo(left.front());
    }
    for (std::size_t i = 1; i < left.size(); ++i)
        s.outline.lineTo(left[i]);
    if (capEnd)
        s.outline.quadTo(endBulge, right.back());
    else
        s.outline.moveTo(right.back());
    // The last right point is already the current position, reached by the cap or by the jump, so
    // the walk back starts one before it.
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
    // A zero vector comes back unchanged, so callers need not check for coinciding points.
    return len > 0 ? v / len : v;
}

// Parallel ink strokes over `region`.
void hatch(QPainter& p, const QPainterPath& region, double angleDeg, double spacing, double width, double alpha)
{
    // Saving and restoring keeps the clip, pen and brush set here from reaching the caller's later
    // drawing. The clip replaces the current one while the hatching is drawn.
    p.save();
    p.setClipPath(region);
    const QRectF box = region.boundingRect();
    const QPointF c = box.center();
    // Half the diagonal of the box, plus a small margin, covers the region at any angle. A box of
    // 30 by 40 gives 27, so lines run 27 each way from the centre and are then cut by the clip.
    const double reach = std::hypot(box.width(), box.height()) / 2 + 2;
    const double a = angleDeg * kPi / 180.0;
    const QPointF dir(std::cos(a), std::sin(a));
    const QPointF across(-dir.y(), dir.x());
    p.setPen(QPen(withAlpha(kInk, alpha), width, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    // The spacing must be above zero or this loop does not end.
    for (double d = -reach; d <= reach; d += spacing) {
        const QPointF o = c + across * d;
        p.drawLine(o - dir * reach, o + dir * reach);
    }
    p.restore();
}

// The band of `shape` turned away from the light (which comes from the upper left).
QPainterPath shadowSide(const QPainterPath& shape, double depth)
{
    // Subtracts a copy moved up and to the left, which leaves a band along the right and lower
    // edges. A depth of 7 moves the copy by 7 across and 7.7 up. A depth of 0 leaves nothing.
    return shape.subtracted(shape.translated(-depth, -depth * 1.1));
}

// Many parts fill this from a brace list by position, so the order of the fields must stay as it
// is. Angles are in degrees, and the other numbers are in picture units.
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
    // The end points are picture coordinates, not relative to the part being filled. Beyond them
    // the gradient keeps its end colours.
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
    // Styles with a shadow of 0 also pass a hatch step of 0. This test keeps them away from the
    // hatching loop, which needs a positive step.
    if (style.shadow > 0) {
        hatch(p, shadowSide(shape, style.shadow), style.hatchAngle, style.hatchStep, 0.5, 0.75);
        // The second set of lines covers only 45% of the depth and is turned by 75 degrees, so the
        // tone deepens towards the edge. With the default style that is a band 3.15 deep, hatched
        // at 35 degrees.
        if (style.crossHatch)
            hatch(p, shadowSide(shape, style.shadow * 0.45), style.hatchAngle + 75, style.hatchStep * 1.1, 0.45, 0.7);
    }
    QPainterPathStroker along;
    along.setWidth(style.line * 2.5);
    // The heavier edge is the sliver of a slightly shifted copy that sticks out of the shape, kept
    // only near the inked outline. Without that last cut, an end left open for a joint would still
    // get a dark edge.
    const QPainterPath weight = shape.translated(0.6, 0.7).subtracted(shape).intersected(along.createStroke(outline));
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawPath(weight);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kInk, style.line, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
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
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(withAlpha(kInk, alpha), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
}

// Hooked claws at the end of a foot, pointing along `dir`.
void paintClaws(QPainter& p, const std::vector<QPointF>& roots, QPointF dir, double len)
{
    // Callers pass directions of any length, such as (-0.6, -1.0). Without this the claws would
    // grow with that length instead of following len.
    dir = unit(dir);
    const QPointF down(-dir.y(), dir.x());
    for (QPointF r : roots) {
        const QPointF tip = r + dir * len + down * (len * 0.35);
        const Stroke claw = taperedStroke(curve(r, r + dir * len * 0.5, tip - down * len * 0.1 - dir * len * 0.25, tip),
            taper(len * 0.42, 0.15, 0.8), true, true, 24);
        p.setPen(QPen(kInk, 0.7));
        p.setBrush(QColor(66, 56, 48));
        p.drawPath(claw.shape);
    }
}

// Row of small spines along one edge of a stroke.
void paintRidge(QPainter& p, const QPainterPath& spine, const WidthFn& widthAt, double from, double to, int count,
    double side, double height0, double height1)
{
    for (int i = 0; i < count; ++i) {
        // The spines are spread evenly with one at each end of the range: 26 spines from 0.08 to
        // 0.94 stand about 0.034 apart. The max avoids dividing by zero for a single spine, which
        // then stands at the start.
        const double t = from + (to - from) * i / std::max(1, count - 1);
        const QPointF a = spine.pointAtPercent(t);
        const QPointF tan
            = unit(spine.pointAtPercent(std::min(1.0, t + 0.01)) - spine.pointAtPercent(std::max(0.0, t - 0.01)));
        // A side of 1 picks the edge that holds the left points of a tapered stroke, and -1 picks
        // the other.
        const QPointF out = QPointF(-tan.y(), tan.x()) * side;
        // The base sits 0.8 inside the edge, so no gap shows between a spine and the body.
        const double w = widthAt(t) / 2.0 - 0.8;
        const double h = height0 + (height1 - height0) * (i / std::max(1.0, count - 1.0));
        QPainterPath spike;
        spike.moveTo(a + out * w + tan * h * 0.55);
        // The tip lies half a height behind the anchor point, so the spines lean back towards the
        // start of the spine path.
        spike.quadTo(a + out * (w + h * 0.6) + tan * h * 0.1, a + out * (w + h) - tan * h * 0.5);
        spike.quadTo(a + out * (w + h * 0.3) - tan * h * 0.2, a + out * w - tan * h * 0.55);
        spike.closeSubpath();
        p.setBrush(QColor(104, 94, 80));
        p.setPen(QPen(kInk, 0.7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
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
        const QPointF at(rng.range(box.left(), box.right()), rng.range(box.top(), box.bottom()));
        const bool inShade = shade.contains(at);
        // The count is a number of tries, not of marks: points outside the region are dropped, and
        // so are about 55% of those in the light. The extra random draw happens only for a point
        // inside the region and out of the shade.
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
    // No hatching from the style here, because the rock gets its own below, limited to the lower
    // strip and the dragon's shadow.
    inkPart(p, ledge, {QColor(230, 226, 218), 1.3, 0.0, 0, 0, false});
    // Rock face: cracks and a hatched underside.
    QPainterPath face;
    face.addRect(0, 352, 300, 12);
    hatch(p, face.intersected(ledge), -70, 2.4, 0.5, 0.6);
    for (int i = 0; i < 9; ++i) {
        const double x = 24 + i * 31 + rng.range(-6, 6);
        const double y = 345 + rng.range(-2, 6);
        inkLine(
            p, curve(QPointF(x, y), QPointF(x + 5, y + 3), QPointF(x + 9, y + 1), QPointF(x + 13, y + 7)), 0.7, 0.8);
    }
    // Shadow of the dragon on the rock.
    QPainterPath shadow;
    // Painted before the dragon, so the body and feet later cover part of it. The intersection
    // keeps the half of the ellipse above the rock off the background.
    shadow.addEllipse(QPointF(214, 339), 84, 5);
    hatch(p, shadow.intersected(ledge), 0, 1.6, 0.5, 0.7);
}

// Bat-like wing raised behind the body: arm bones along the front, four
// fingers fanning out from the wrist, membrane scalloped between them.
void paintWing(QPainter& p)
{
    const QPointF shoulder(238, 206), elbow(264, 152), wrist(198, 34), attach(268, 254);
    // Ordered from the top finger to the lowest. Neighbouring pairs form the membrane panels, and
    // the last one also bounds the fold next to the body.
    const std::array<QPointF, 4> tips = {QPointF(250, 5), QPointF(295, 36), QPointF(298, 112), QPointF(291, 188)};
    const QColor membrane(228, 208, 178);

    // Control point for the edge between two fingers: their midpoint pulled 20% towards the wrist.
    // For (295, 36) and (298, 112) that is (276.8, 66). The curve itself dips only half as far.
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
        p.setBrush(withAlpha(QColor(120, 100, 70), 0.05 * static_cast<double>(i)));
        p.drawPath(panel);
        // Shrinks about the wrist rather than the origin: Qt applies the last call to a point
        // first, so the wrist goes to the origin, the panel is scaled and then moved back.
        // Subtracting the smaller panel leaves a band along the trailing edge.
        QTransform shrink;
        shrink.translate(wrist.x(), wrist.y());
        shrink.scale(0.82, 0.82);
        shrink.translate(-wrist.x(), -wrist.y());
        const QPainterPath edgeBand = panel.subtracted(shrink.map(panel));
        const QPointF along = unit(tips[i] - tips[i - 1]);
        // The angle of the line between the two tips plus 90 degrees, so the strokes run across
        // the edge and not along it.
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
    // The same curve as the lower edge of the wing outline, so the two edges coincide. Change both
    // together.
    nearBody.quadTo(QPointF(270, 226), attach);
    nearBody.closeSubpath();
    hatch(p, nearBody.intersected(wing), -60, 2.0, 0.5, 0.7);

    const InkStyle bone{QColor(212, 202, 178), 1.1, 2.0, -40, 1.6, false};
    inkPart(p,
        taperedStroke(curve(shoulder, shoulder + QPointF(10, -14), elbow + QPointF(-4, 14), elbow), taper(11, 7)),
        bone);
    inkPart(p, taperedStroke(curve(elbow, elbow + QPointF(0, -44), wrist + QPointF(24, 40), wrist), taper(8, 5)), bone);
    for (QPointF tip : tips) {
        const QPointF d = tip - wrist;
        // A sideways offset of 4% of the finger's length, used for both inner control points, so
        // each finger bows to one side instead of running straight or in an S.
        const QPointF bend(-d.y() * 0.04, d.x() * 0.04);
        inkPart(p, taperedStroke(curve(wrist, wrist + d * 0.33 - bend, wrist + d * 0.7 - bend, tip), taper(4.2, 1.0)),
            bone);
    }
    // Drawn after the bones to cover the spot where the forearm and the four fingers meet.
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
    // The whole wing is hatched, not just one band, which sets it back behind the near wing
    // painted over it afterwards.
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
    // The start has no cap line because it lies within the haunch, which is painted later and
    // hides the joint.
    const Stroke tail = taperedStroke(spine, width, false, true);
    inkPart(p, tail, {QColor(236, 226, 198), 1.4, 5.0, -40.0, 2.0, true});
    paintRidge(p, spine, width, 0.08, 0.94, 26, 1.0, 5.0, 2.0);

    // Spade at the tip, lined up with the end of the tail.
    const QPointF end = spine.pointAtPercent(1.0);
    // Measured over the last 3% of the tail, so the spade follows the curl if the spine is
    // changed. Its base is 3.6 wide against a tail end of 4.5, so it stays within the tail's
    // width.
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
    // The root is left open and lies under the skull, which is painted after the horns and the jaw
    // spikes.
    inkPart(p, taperedStroke(hornSpine, hornWidth, false), {horn, 1.2, 3.0, -40, 1.6, false});
    for (double t : {0.3, 0.45, 0.6, 0.75}) {
        // Growth rings across the horn.
        const QPointF c = hornSpine.pointAtPercent(t);
        const QPointF tan = unit(hornSpine.pointAtPercent(t + 0.01) - c);
        const QPointF n(-tan.y(), tan.x());
        // Slightly under half the local width, so the rings stop short of the horn's outline. At t
        // = 0.3 the horn is about 6.9 wide and a ring reaches 2.9 each way.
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
        // Each tooth starts 0.4 lower than the one before, to keep to the gently falling line of
        // the mouth.
        const double y = 135.6 + i * 0.4;
        QPainterPath tooth(QPointF(x, y));
        tooth.quadTo(QPointF(x + 1.2, y + 2.5), QPointF(x + 1.8, y + 3.8));
        tooth.quadTo(QPointF(x + 2.6, y + 2.0), QPointF(x + 3.4, y + 0.2));
        p.setBrush(Qt::white);
        p.setPen(QPen(kInk, 0.55));
        p.drawPath(tooth);
    }
    // Nostril, cheek ridge and chin.
    inkLine(p, curve(QPointF(117, 124), QPointF(119, 121), QPointF(123, 121), QPointF(124, 125)), 1.2);
    inkLine(p, curve(QPointF(158, 128), QPointF(168, 126), QPointF(178, 124), QPointF(188, 126)), 0.7, 0.8);
    // The chin line runs close to the lower edge of the head, so it is clipped to keep it from
    // straying onto the neck.
    p.save();
    p.setClipPath(head);
    inkLine(p, curve(QPointF(134, 139), QPointF(146, 143), QPointF(160, 145), QPointF(172, 146)), 0.6, 0.7);
    p.restore();
    // Eye under a heavy brow.
    QPainterPath eye(QPointF(151, 116));
    eye.cubicTo(155, 111.5, 162, 111.5, 166, 115);
    eye.cubicTo(162, 119, 156, 119.5, 151, 116);
    p.setBrush(QColor(236, 190, 70));
    p.setPen(QPen(kInk, 0.9));
    p.drawPath(eye);
    p.setBrush(kInk);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(159.5, 115.6), 1.0, 2.5);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(157.6, 114.4), 0.6, 0.6);
    // Painted after the eye so that it overlaps the upper lid. The pupil and its highlight
    // likewise depend on coming after the iris.
    QPainterPath brow(QPointF(146, 112));
    brow.cubicTo(152, 104, 164, 104, 174, 109);
    brow.cubicTo(164, 107, 154, 108, 148, 113);
    brow.closeSubpath();
    p.setBrush(kInk);
    p.setPen(QPen(kInk, 0.6));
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

} // namespace

void paintDragon(QPainter& p)
{
    p.fillRect(QRectF(0, 0, 300, 364), Qt::white);
    // The fixed seed repeats the same cracks and scales on each run. The ledge takes its 18 draws
    // first, so changing the number of cracks also moves the scales.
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
    // The foot goes over the end of the leg and has no line at its start, so no stroke crosses the
    // ankle. The other two legs are built the same way.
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
    // Uniting the ellipses and then the neck gives one contour. Inked separately, each part would
    // show its outline inside the body.
    const QPainterPath trunk = body.united(chest).united(haunch);
    const QPainterPath silhouette = trunk.united(neck.shape);
    // Drawn before the silhouette, whose wash then hides the bases of the spines and leaves only
    // the parts beyond the neck.
    paintRidge(p, neckSpine, neckWidth, 0.1, 0.92, 10, 1.0, 8.0, 4.0);
    inkPart(p, silhouette, {hide, 1.6, 9.0, -40.0, 2.1, true});
    paintScales(p, silhouette, rng, 420, 4.5);

    // Belly plates down the throat, chest and belly.
    QPainterPath throat(QPointF(168, 134));
    throat.cubicTo(182, 162, 178, 200, 168, 230);
    throat.cubicTo(160, 256, 172, 290, 204, 306);
    // The band is 13 wide at both ends and 20 in the middle, and the intersection cuts off
    // whatever hangs over the body. Its opaque wash covers the scales already drawn there, so it
    // has to follow them.
    const QPainterPath plates
        = taperedStroke(throat, [](double t) { return 13.0 + 7.0 * std::sin(kPi * t); }).shape.intersected(silhouette);
    p.setPen(Qt::NoPen);
    p.setBrush(washBrush(belly));
    p.drawPath(plates);
    hatch(p, shadowSide(plates, 5).intersected(plates), -40, 2.1, 0.5, 0.6);
    p.save();
    // The plate lines reach 12 to each side, more than the band's half width of at most 10, so the
    // clip ends them at the band's edge.
    p.setClipPath(plates);
    for (int i = 1; i < 24; ++i) {
        const double t = i / 24.0;
        const QPointF c = throat.pointAtPercent(t);
        const QPointF tan = unit(throat.pointAtPercent(std::min(1.0, t + 0.01)) - c);
        const QPointF across(-tan.y(), tan.x());
        inkLine(p, curve(c - across * 12, c - across * 4 + tan * 1.6, c + across * 4 + tan * 1.6, c + across * 12), 0.7,
            0.85);
    }
    p.restore();
    QPainterPathStroker edge;
    edge.setWidth(0.8);
    p.setPen(Qt::NoPen);
    p.setBrush(withAlpha(kInk, 0.8));
    // Two copies of the silhouette shifted sideways overlap only where the body continues 1.5 to
    // the left and right. This drops the plate border along the body's own side contour, which is
    // already inked.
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

    // The head comes after the neck and covers its upper end, whose cap is part of the silhouette.
    paintHead(p);

    // A few tufts of grass on the ledge.
    for (QPointF g : {QPointF(92, 339), QPointF(120, 338), QPointF(288, 335)}) {
        // Five blades fan out from each root: the middle one rises straight to 8, while the outer
        // ones end 8 to the side and 6 high.
        for (int i = -2; i <= 2; ++i)
            inkLine(p,
                curve(g + QPointF(i * 1.5, 0), g + QPointF(i * 2.0, -3), g + QPointF(i * 3.0, -6),
                    g + QPointF(i * 4.0, -8 + std::abs(i))),
                0.6);
    }
}

} // namespace art
