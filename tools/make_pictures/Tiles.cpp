/*
 * Draws the board's tile pictures, the letter strip and the star-flash strip. tileLook maps a
 * picture name to a face colour, an emblem and a pressed or lit state; paintTile draws that look
 * in a 35-unit square, in order: body gradient, clipped grain and glow, bevel ring, outline and
 * emblem. paintTileGlyph draws a letter meant to go on top of it. The makers render these at four
 * times size through supersampled and then post-process them, and addTilePictures registers each
 * maker under the name and size the game loads.
 */
#include "Tiles.h"

#include "PaintKit.h"
#include "Pictures.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <map>
#include <numbers>

namespace {

constexpr double kTile = 35.0;
const QRectF kBody(1, 1, 33, 33);
constexpr double kRadius = 4.5;
// The emblem corner: top right, clear of the glyph's ink box.
const QPointF kEmblemAt(28.2, 6.8);

// Faint grain laid over every face, so the tiles read as wood and ivory
// rather than flat plastic.
const QImage& grainOverlay()
{
    // Built once on first use; its light colour has zero alpha, so the overlay only ever darkens,
    // by at most alpha 46, and paintTile squeezes the 140-pixel image into the 33-unit body.
    static const QImage grain = kit::woodTexture(
        QSize(140, 140), kit::Wood{QColor(255, 240, 210, 0), QColor(90, 50, 10, 46), 0.045, 3.0, 0.02, 0.5, 11u});
    return grain;
}

QPainterPath bodyPath()
{
    QPainterPath path;
    path.addRoundedRect(kBody, kRadius, kRadius);
    return path;
}

QPainterPath arrowHead(const QPointF& tip, double angleDeg, double size)
{
    const double a = angleDeg * std::numbers::pi / 180.0;
    const QPointF dir(std::cos(a), std::sin(a));
    const QPointF side(-dir.y(), dir.x());
    QPainterPath head;
    // The tip lies 0.6 × size ahead of the given point and the base 0.5 × size behind it, 1.3 ×
    // size wide.
    head.moveTo(tip + dir * size * 0.6);
    head.lineTo(tip - dir * size * 0.5 + side * size * 0.65);
    head.lineTo(tip - dir * size * 0.5 - side * size * 0.65);
    head.closeSubpath();
    return head;
}

// An arc of the emblem circle from start to start + span degrees (clockwise on
// screen), ending in an arrow head.
void arcArrow(QPainter& p, const QPointF& c, double r, double startDeg, double spanDeg, const QColor& ink)
{
    const QRectF box(c.x() - r, c.y() - r, 2 * r, 2 * r);
    QPainterPath arc;
    // Qt measures arc angles counter-clockwise, so both angles are negated to make positive
    // degrees run clockwise on screen, matching the cos/sin tip below in y-down coordinates.
    arc.arcMoveTo(box, -startDeg);
    arc.arcTo(box, -startDeg, -spanDeg);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ink, 1.05, Qt::SolidLine, Qt::FlatCap));
    p.drawPath(arc);
    const double end = (startDeg + spanDeg) * std::numbers::pi / 180.0;
    const QPointF tip = c + QPointF(std::cos(end) * r, std::sin(end) * r);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    // The clockwise tangent at angle θ points along θ + 90° when y grows downward; ArrowOnce's 40°
    // + 250° ends at 290°, with the head aimed at 20°.
    p.drawPath(arrowHead(tip, startDeg + spanDeg + 90.0, 2.9));
}

// Coordinates are absolute in the 35-unit square, not relative to the emblem corner, so the cracks
// cover the whole face.
void paintCracks(QPainter& p, const QColor& ink)
{
    // Hairline cracks running in from two corners, and grit near the rim: the
    // tile is crumbling.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ink, 0.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({{33.5, 3.5}, {30.5, 5.2}, {29.0, 4.2}, {26.8, 7.4}, {24.8, 7.0}}));
    p.drawPolyline(QPolygonF({{30.5, 5.2}, {31.2, 8.6}, {29.6, 10.4}}));
    p.drawPolyline(QPolygonF({{1.8, 31.8}, {4.6, 29.6}, {5.0, 31.4}, {8.2, 28.8}, {9.6, 30.2}}));
    p.setPen(Qt::NoPen);
    p.setBrush(kit::withAlpha(ink, 170));
    const QPointF grit[] = {{4.2, 4.6}, {6.4, 3.4}, {3.4, 7.6}, {31.2, 14.6}, {32.0, 21.0}, {31.0, 27.8},
                            {27.6, 31.6}, {21.0, 32.2}, {14.0, 31.6}, {3.4, 22.0}, {3.8, 14.0}, {13.2, 3.2},
                            {20.4, 3.6}};
    for (const QPointF& g : grit)
        p.drawEllipse(g, 0.55, 0.55);
}

void paintEmblem(QPainter& p, Emblem emblem, const QColor& face)
{
    const QPointF c = kEmblemAt;
    // A 0.3 shade keeps 30% of the face's channels: a dark ink of the same hue.
    const QColor ink = kit::shade(face, 0.3);
    p.save();
    // Crack spreads over the whole tile and None has no symbol, so neither gets the disc; at
    // kEmblemAt a radius-5 disc spans x 23.2–33.2 and y 1.8–11.8, inside the body.
    if (emblem != Emblem::None && emblem != Emblem::Crack) {
        // A small lighter disc behind the symbol keeps it legible on any face.
        p.setPen(QPen(kit::shade(face, 0.55), 0.7));
        p.setBrush(kit::shade(face, 1.45));
        p.drawEllipse(c, 5.0, 5.0);
    }
    switch (emblem) {
    case Emblem::None:
        break;
    case Emblem::Star:
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawPath(kit::starPath(c, 4.2, 0.45));
        break;
    case Emblem::Cycle: // swap arrows: the letter changes on its own
        p.setPen(QPen(ink, 1.0, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(c + QPointF(-3.0, -1.5), c + QPointF(1.6, -1.5));
        p.drawLine(c + QPointF(3.0, 1.5), c + QPointF(-1.6, 1.5));
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawPath(arrowHead(c + QPointF(2.2, -1.5), 0, 2.4));
        p.drawPath(arrowHead(c + QPointF(-2.2, 1.5), 180, 2.4));
        break;
    case Emblem::ArrowOnce: // one turning arrow: the letter changes after use
        arcArrow(p, c, 2.8, 40, 250, ink);
        break;
    case Emblem::One:
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawPath(kit::centredText("1", kit::sansBold(8.5), c));
        break;
    case Emblem::Clock:
        p.setPen(QPen(ink, 0.9));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, 3.5, 3.5);
        p.setPen(QPen(ink, 1.0, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(c, c + QPointF(0, -2.6));
        p.drawLine(c, c + QPointF(1.9, 0.6));
        break;
    case Emblem::Crack:
        paintCracks(p, ink);
        break;
    case Emblem::Check:
        p.setPen(QPen(ink, 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(QPolygonF({c + QPointF(-2.6, 0.1), c + QPointF(-0.8, 2.0), c + QPointF(2.6, -2.2)}));
        break;
    case Emblem::Cross:
        p.setPen(QPen(ink, 1.3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(c + QPointF(-2.1, -2.1), c + QPointF(2.1, 2.1));
        p.drawLine(c + QPointF(-2.1, 2.1), c + QPointF(2.1, -2.1));
        break;
    }
    p.restore();
}

} // namespace

TileLook tileLook(const QString& name)
{
    // Built once; at() throws std::out_of_range for a name not listed here, so every name
    // registered in addTilePictures needs an entry.
    static const std::map<QString, TileLook> looks = {
        {"tile2", {QColor(236, 214, 168), Emblem::None}},
        {"questiontile", {QColor(196, 166, 236), Emblem::Star}},
        {"changetile", {QColor(134, 188, 242), Emblem::Cycle}},
        {"desolvetile2", {QColor(188, 182, 170), Emblem::Crack}},
        {"oneusetile", {QColor(242, 160, 198), Emblem::One}},
        {"usechangetile", {QColor(112, 208, 190), Emblem::ArrowOnce}},
        {"timetile", {QColor(214, 182, 112), Emblem::Clock}},
        {"selectedtile", {QColor(252, 148, 52), Emblem::None, true}},
        {"goodtile", {QColor(146, 222, 112), Emblem::Check}},
        {"badtile", {QColor(236, 104, 92), Emblem::Cross}},
        {"yellowtile", {QColor(255, 234, 98), Emblem::None, false, true}},
    };
    return looks.at(name);
}

void paintTile(QPainter& p, const TileLook& look, bool opaqueCorners)
{
    p.save();
    p.setPen(Qt::NoPen);
    // Filling the whole square first makes the rounded corners opaque board colour.
    if (opaqueCorners)
        p.fillRect(QRectF(0, 0, kTile, kTile), kBoardGap);

    const QPainterPath body = bodyPath();
    QLinearGradient fill(kBody.topLeft(), kBody.bottomRight());
    // Raised faces are lighter at the top left and darker at the bottom right; sunken ones reverse
    // this, more faintly.
    fill.setColorAt(0.0, kit::shade(look.face, look.sunken ? 0.86 : 1.16));
    fill.setColorAt(0.55, look.face);
    fill.setColorAt(1.0, kit::shade(look.face, look.sunken ? 1.06 : 0.84));
    p.setBrush(fill);
    p.drawPath(body);

    p.save();
    p.setClipPath(body);
    p.drawImage(kBody, grainOverlay());
    if (look.glow) {
        // Radius 20 falls short of the body's corners, about 23 from the centre, so the corners
        // get only the clear end stop.
        QRadialGradient g(kBody.center(), 20);
        g.setColorAt(0.0, QColor(255, 252, 220, 200));
        g.setColorAt(0.6, QColor(255, 250, 210, 60));
        g.setColorAt(1.0, QColor(255, 250, 210, 0));
        p.setBrush(g);
        p.drawRect(kBody);
    }
    p.restore();

    // Bevel: a ring just inside the edge, lit from the top left (or, pressed
    // in, shadowed there).
    const QRectF ring = kBody.adjusted(1.1, 1.1, -1.1, -1.1);
    QLinearGradient bevel(ring.topLeft(), ring.bottomRight());
    const QColor lit(255, 252, 240, 190), shadow(40, 20, 0, 120);
    bevel.setColorAt(0.0, look.sunken ? shadow : lit);
    // Clear stops around the middle let the lit and shadowed halves fade out along the diagonal.
    bevel.setColorAt(0.45, QColor(255, 255, 255, 0));
    bevel.setColorAt(0.55, QColor(0, 0, 0, 0));
    bevel.setColorAt(1.0, look.sunken ? kit::withAlpha(QColor(255, 240, 200), 120) : shadow);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QBrush(bevel), look.sunken ? 2.4 : 2.0));
    p.drawRoundedRect(ring, kRadius - 1, kRadius - 1);

    // Crisp outline in a deep shade of the face colour.
    p.setPen(QPen(kit::shade(look.face, look.sunken ? 0.36 : 0.46), 1.0));
    // Inset by half the 1-unit pen so the stroke lies just inside kBody's edge.
    p.drawRoundedRect(kBody.adjusted(0.5, 0.5, -0.5, -0.5), kRadius - 0.5, kRadius - 0.5);

    // Drawn last so the emblem sits on top of the bevel and outline.
    paintEmblem(p, look.emblem, look.face);
    p.restore();
}

void paintTileGlyph(QPainter& p, const QString& glyph, const QColor& ink)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    // The same call serves the letter strip and every lettered tile icon, so glyphs sit in the
    // same place on each.
    p.drawPath(kit::centredText(glyph, kit::sansBold(23), QPointF(17.2, 18.6)));
    p.restore();
}

namespace {

QImage makeTileFace(const QString& name)
{
    const TileLook look = tileLook(name);
    // The default opaqueCorners fills the corners with kBoardGap, and flattening onto the same
    // colour makes the partly covered edge pixels opaque too.
    QImage img = kit::supersampled(QSize(35, 35), 4, [&](QPainter& p) { paintTile(p, look); });
    kit::flattenOnto(img, kBoardGap);
    kit::avoidPureWhite(img);
    return img;
}

// "Letters" is its own mask: dark ink on pure white, where white is clear.
QImage makeLetters()
{
    // 945 = 27 cells of 35: A to Z, then ?.
    QImage ink = kit::supersampled(QSize(945, 35), 4, [](QPainter& p) {
        for (int k = 0; k < 27; ++k) {
            const QString glyph = k < 26 ? QString(QChar('A' + k)) : QStringLiteral("?");
            p.save();
            p.translate(35.0 * k, 0);
            paintTileGlyph(p, glyph, kGlyphInk);
            p.restore();
        }
    });
    // Flattening onto white makes the unpainted background pure white, which here means clear, so
    // avoidPureWhite is not applied.
    kit::flattenOnto(ink, Qt::white);
    return ink;
}

} // namespace

void paintSparkle(QPainter& p, double t, double turnDeg)
{
    const QPointF c(37.5, 37.5);
    p.setPen(Qt::NoPen);

    // Halo radius grows with t, from 17 at t = 0.2 to 37 at t = 1, just inside the 37.5
    // half-width.
    QRadialGradient halo(c, 12 + 25 * t);
    halo.setColorAt(0.0, QColor(255, 250, 210, int(210 * t + 30)));
    halo.setColorAt(0.35, QColor(255, 210, 80, int(120 * t + 20)));
    halo.setColorAt(1.0, QColor(255, 170, 30, 0));
    p.setBrush(halo);
    p.drawEllipse(c, 12 + 25 * t, 12 + 25 * t);

    // Draws a four-pointed ray: each quadratic curve bends through a control point near the
    // centre, giving concave sides that narrow to sharp tips at ±length.
    auto ray = [&](double length, double width, double angleDeg, const QColor& tip) {
        p.save();
        p.translate(c);
        p.rotate(angleDeg);
        QPainterPath path;
        path.moveTo(0, -length);
        path.quadTo(width * 0.25, -width * 0.25, length, 0);
        path.quadTo(width * 0.25, width * 0.25, 0, length);
        path.quadTo(-width * 0.25, width * 0.25, -length, 0);
        path.quadTo(-width * 0.25, -width * 0.25, 0, -length);
        QRadialGradient g(QPointF(0, 0), length);
        g.setColorAt(0.0, QColor(255, 253, 236));
        g.setColorAt(0.45, QColor(255, 226, 120));
        g.setColorAt(1.0, tip);
        p.setBrush(g);
        p.drawPath(path);
        p.restore();
    };
    // At t = 1 the long ray reaches 36.5, still within the square; the shorter one is turned 45°
    // and is 62% as long.
    const double length = 9 + 27.5 * t;
    ray(length * 0.62, 5 + 6 * t, turnDeg + 45, QColor(255, 190, 60, 120));
    ray(length, 6 + 8 * t, turnDeg, QColor(255, 176, 40, 200));

    // Little satellite glints from the middle frames on.
    if (t > 0.5) {
        // s rescales t from (0.5, 1] to (0, 1]; for frames t = 0.6, 0.8, 1.0 it is 0.2, 0.6, 1.0,
        // and the glints move out from 75% to 100% of their offsets.
        const double s = (t - 0.5) * 2.0;
        const QPointF glints[] = {{-21, -15}, {19, -22}, {23, 17}, {-17, 22}};
        for (const QPointF& g : glints) {
            p.save();
            p.translate(c + g * (0.75 + 0.25 * s));
            QPainterPath tiny;
            const double r = 2.0 + 2.8 * s;
            tiny.moveTo(0, -r);
            tiny.quadTo(0.5, -0.5, r, 0);
            tiny.quadTo(0.5, 0.5, 0, r);
            tiny.quadTo(-0.5, 0.5, -r, 0);
            tiny.quadTo(-0.5, -0.5, 0, -r);
            p.setBrush(QColor(255, 244, 190, int(160 + 80 * s)));
            p.drawPath(tiny);
            p.restore();
        }
    }

    QRadialGradient core(c, 3 + 4 * t);
    core.setColorAt(0.0, QColor(255, 254, 246));
    core.setColorAt(1.0, QColor(255, 240, 180, 0));
    p.setBrush(core);
    p.drawEllipse(c, 3 + 4 * t, 3 + 4 * t);
}

namespace {

// Top row: the frames in colour; bottom row: each frame's grey mask (black
// opaque, white clear).
QImage makeStars()
{
    QImage strip = kit::newImage(QSize(375, 150), Qt::black);
    for (int f = 0; f < 5; ++f) {
        // t runs 0.2, 0.4 … 1.0 over the five frames, and each frame turns 7° more than the last.
        const double t = (f + 1) / 5.0;
        const QImage frame = kit::supersampled(QSize(75, 75), 4, [&](QPainter& p) { paintSparkle(p, t, f * 7.0); });
        for (int y = 0; y < 75; ++y) {
            const auto* src = reinterpret_cast<const QRgb*>(frame.constScanLine(y));
            auto* colour = reinterpret_cast<QRgb*>(strip.scanLine(y));
            auto* mask = reinterpret_cast<QRgb*>(strip.scanLine(75 + y));
            for (int x = 0; x < 75; ++x) {
                const QRgb px = src[x];
                const int a = qAlpha(px);
                // Colour pixels are unpremultiplied and forced opaque; fully clear ones become
                // black.
                colour[75 * f + x] = a == 0 ? qRgb(0, 0, 0) : (qUnpremultiply(px) | 0xff000000u);
                // The mask row 75 below holds 255 − alpha in grey: opaque gives black, clear gives
                // white, alpha 200 gives 55.
                mask[75 * f + x] = qRgb(255 - a, 255 - a, 255 - a);
            }
        }
    }
    return strip;
}

} // namespace

void addTilePictures(PictureList& out)
{
    for (const char* name : {"tile2", "questiontile", "changetile", "desolvetile2", "oneusetile", "usechangetile",
                             "timetile", "selectedtile", "goodtile", "badtile", "yellowtile"}) {
        const QString n = QString::fromLatin1(name);
        // n is captured by value so each deferred maker draws its own name.
        out.push_back({n, QSize(35, 35), [n] { return makeTileFace(n); }});
    }
    // Sizes must match what each maker renders: 945 × 35 and 375 × 150.
    out.push_back({"Letters", QSize(945, 35), makeLetters});
    out.push_back({"stars", QSize(375, 150), makeStars});
}
