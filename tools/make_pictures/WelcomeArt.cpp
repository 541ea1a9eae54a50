// Pictures of the welcome screen and the About window: logo, welcome board,
// game-style icons, button icons, About art and the maker's plate.

#include "PaintKit.h"
#include "Pictures.h"
#include "Tiles.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// A lettered tile filling rect (any size), optionally turned about its centre.
void letterTile(QPainter& p, const QRectF& rect, const TileLook& look, const QString& glyph, double turnDeg = 0,
                bool opaqueCorners = false)
{
    // Points are mapped last transform first: shifted so the tile's 17.5 centre is at the origin,
    // scaled by rect / 35 (46 wide gives about 1.31), turned about the centre, then moved to
    // rect's centre.
    p.save();
    p.translate(rect.center());
    p.rotate(turnDeg);
    p.scale(rect.width() / 35.0, rect.height() / 35.0);
    p.translate(-17.5, -17.5);
    paintTile(p, look, opaqueCorners);
    // An empty glyph leaves a bare tile for the caller to letter.
    if (!glyph.isEmpty())
        paintTileGlyph(p, glyph, kGlyphInk);
    p.restore();
}

// A quill pen, nib at `nib`, pointing back along angleDeg (0 = to the right,
// negative = up), `length` long.
void paintQuill(QPainter& p, const QPointF& nib, double length, double angleDeg)
{
    p.save();
    p.translate(nib);
    // After the rotation the quill lies along +x from the nib at the origin; positive angles turn
    // clockwise on screen, so −52° points up and to the right.
    p.rotate(angleDeg);
    const double L = length;
    // Vane: a long leaf, wider on the upper side, from a third along the shaft.
    QPainterPath vane;
    // The control points reach 0.17L above the shaft but only 0.09L below, so the vane is wider on
    // the negative-y side.
    vane.moveTo(L * 0.24, 0);
    vane.cubicTo(L * 0.45, -L * 0.16, L * 0.85, -L * 0.17, L, -L * 0.02);
    vane.cubicTo(L * 0.86, L * 0.07, L * 0.5, L * 0.09, L * 0.24, 0);
    QLinearGradient g(0, -L * 0.15, 0, L * 0.08);
    g.setColorAt(0.0, QColor(250, 244, 226));
    g.setColorAt(0.6, QColor(222, 210, 186));
    g.setColorAt(1.0, QColor(176, 160, 136));
    // Pen widths scale with the length but have floors, so small quills still get visible lines.
    p.setPen(QPen(QColor(60, 34, 12), std::max(1.0, L * 0.012)));
    p.setBrush(g);
    p.drawPath(vane);
    // Barbs: a few notches cut into the vane.
    p.setPen(QPen(QColor(120, 96, 70), std::max(0.7, L * 0.007)));
    // Seven barbs from 0.38L to 0.86L, each slanting up and getting shorter; at L = 104 they run
    // from x ≈ 39.5 to 89.4.
    for (int i = 0; i < 7; ++i) {
        const double x = L * (0.38 + 0.08 * i);
        p.drawLine(QPointF(x, -L * 0.005), QPointF(x + L * 0.06, -L * (0.1 - 0.008 * i)));
    }
    // Shaft and nib.
    p.setPen(QPen(QColor(70, 42, 18), std::max(1.0, L * 0.018), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(L * 0.06, 0), QPointF(L * 0.98, -L * 0.015));
    QPainterPath nibPath;
    nibPath.moveTo(0, 0);
    nibPath.lineTo(L * 0.09, -L * 0.022);
    nibPath.lineTo(L * 0.09, L * 0.022);
    nibPath.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(34, 22, 12));
    p.drawPath(nibPath);
    p.restore();
}

// --- Logo3 ---------------------------------------------------------------------

const QColor kLogoEdge(46, 22, 4);

QImage makeLogo()
{
    const QSize size(600, 100);
    QImage art = kit::supersampled(size, 3, [&](QPainter& p) {
        const QFont font = kit::serifBold(84);
        // Every fill and stroke below reuses this one path, so each layer lines up with the
        // letters.
        QPainterPath text = kit::centredText(QStringLiteral("Quillmere"), font, QPointF(264, 46));

        // Ink swash under the word, ending in a drop below the nib.
        QPainterPath swash;
        // The swash is drawn before the letters, so they cover it; the wide dark stroke under the
        // narrow gold one leaves a dark outline.
        swash.moveTo(72, 86);
        swash.cubicTo(192, 96, 352, 78, 506, 84);
        p.setPen(QPen(kLogoEdge, 7, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(swash);
        p.setPen(QPen(QColor(196, 134, 44), 3, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(swash);

        // Carved depth: the letters stacked a few times, down and to the right.
        p.setPen(Qt::NoPen);
        // Copies go from farthest (i = 6, offset 3.6, 4.8, pure edge colour) to nearest (i = 1,
        // mostly the lighter brown), so nearer layers cover farther ones.
        for (int i = 6; i >= 1; --i) {
            p.setBrush(kit::mix(QColor(96, 50, 12), kLogoEdge, i / 6.0));
            p.drawPath(text.translated(i * 0.6, i * 0.8));
        }
        // A 5-wide stroke puts a 2.5-unit dark rim outside the letters; the gold fill then covers
        // its inner half.
        p.setPen(QPen(kLogoEdge, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(kLogoEdge);
        p.drawPath(text);

        // The gradient is in picture units, so its band spans y 10 to 76 of the 100-high logo.
        QLinearGradient gold(0, 10, 0, 76);
        gold.setColorAt(0.0, QColor(255, 240, 170));
        gold.setColorAt(0.42, QColor(244, 196, 78));
        gold.setColorAt(0.55, QColor(214, 146, 40));
        gold.setColorAt(1.0, QColor(246, 196, 96));
        p.setPen(Qt::NoPen);
        p.setBrush(gold);
        p.drawPath(text);

        // A thin highlight along the upper edges of the letters.
        p.save();
        // Stroking a copy shifted down and right while clipping to the letters leaves the light
        // line only inside, along their upper and left edges.
        p.setClipPath(text);
        p.setPen(QPen(QColor(255, 250, 220, 150), 1.6));
        p.setBrush(Qt::NoBrush);
        p.drawPath(text.translated(0.8, 1.2));
        p.restore();

        paintQuill(p, QPointF(510, 88), 104, -52);
    });
    // White is shown as clear, so nothing inside the logo may be white, and
    // half-covered edge pixels are composed over the dark rim colour instead
    // of white, which would leave a pale halo on the dark welcome screen.
    QImage out = kit::newImage(size, Qt::white);
    for (int y = 0; y < size.height(); ++y) {
        const auto* src = reinterpret_cast<const QRgb*>(art.constScanLine(y));
        auto* dst = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const int a = qAlpha(src[x]);
            // Pixels under alpha 60 stay white, that is clear, so faint fringes vanish.
            if (a < 60)
                continue;
            // Alpha becomes the weight toward the art's own colour: 255 keeps it, 60 gives 24% art
            // and 76% dark rim.
            const QColor over = kit::mix(kLogoEdge, QColor::fromRgba(qUnpremultiply(src[x])), a / 255.0);
            // Capping blue at 250 keeps every kept pixel from being pure white.
            dst[x] = qRgb(over.red(), over.green(), std::min(over.blue(), 250));
        }
    }
    return out;
}

// --- startupboard ------------------------------------------------------------

QImage makeStartupBoard()
{
    const QSize size(245, 244);
    QImage img = kit::supersampled(size, 3, [](QPainter& p) {
        // Wooden frame with a dark tray, like the game board.
        kit::Wood frame{QColor(156, 88, 34), QColor(90, 44, 10), 0.1, 3.0, 0.012, 0.3, 211u};
        p.setPen(Qt::NoPen);
        // The texture is made at the picture's size and used as the brush for the rounded frame.
        p.setBrush(QBrush(kit::woodTexture(QSize(245, 244), frame)));
        p.drawRoundedRect(QRectF(0, 0, 245, 244), 9, 9);
        kit::bevelFrame(p, QRectF(1, 1, 243, 242), 3, QColor(240, 180, 110, 150), QColor(40, 16, 0, 180), true);
        // The tray is 229 × 228 from (8, 8); six 38-unit cells make 228, so the 0.5 offset below
        // centres the grid across the spare unit.
        const QRectF tray(8, 8, 229, 228);
        p.setBrush(QColor(40, 21, 7));
        p.drawRect(tray);
        kit::bevelFrame(p, tray.adjusted(-2, -2, 2, 2), 2, QColor(240, 180, 110, 120), QColor(0, 0, 0, 200), false);

        // A word in progress (WORD), hints round its last letter, and one tile of each kind.
        const char* rows[6] = {"QUILL#", "#WORDS", "MERE#A", "#TILES", "PLAY#?", "SPELLS"};
        // 0 plain, 2 hint, 3 selected, 4 wild, 5 change, 6 dissolve, 7 one-use, 8 use-change, 9 time
        const char* kinds[6] = {"00022#", "#33332", "0002#2", "#90008", "0070#4", "600050"};
        // Indexed by the digit in kinds; index 1 has no name and no kinds string uses it. Wherever
        // rows holds a letter, kinds must hold one of the digits 0 or 2–9, since only the '#'
        // positions in rows skip this lookup.
        const char* names[10] = {"tile2", "", "yellowtile", "selectedtile", "questiontile", "changetile",
                                 "desolvetile2", "oneusetile", "usechangetile", "timetile"};
        const double pitch = 38.0;
        for (int r = 0; r < 6; ++r) {
            for (int c = 0; c < 6; ++c) {
                const QRectF cell(tray.left() + 0.5 + pitch * c, tray.top() + pitch * r, pitch, pitch);
                // A '#' marks an empty slot, drawn as a dark recess; kinds is not read there.
                if (rows[r][c] == '#') {
                    p.setBrush(QColor(22, 10, 2, 200));
                    p.drawRoundedRect(cell.adjusted(3, 3, -3, -3), 4, 4);
                    continue;
                }
                const char k = kinds[r][c];
                // Row 1, "#WORDS" with kinds "#33332", gives W, O, R and D as sunken selected
                // tiles and S as a lit hint.
                const QString glyph = rows[r][c] == '?' ? QStringLiteral("?") : QString(QChar(rows[r][c]));
                // Opaque corners give each tile the board gap colour, as on the game board.
                letterTile(p, cell, tileLook(names[k - '0']), glyph, 0, true);
            }
        }
        // A star flash glinting at the corner of the word's last letter.
        const double s = 0.62;
        p.save();
        // Translating by x − 37.5s before scaling by s maps the sparkle's centre to x: here
        // (194.5, 50), 4 left of and 4 below the top-right corner of row 1, column 4.
        p.translate(tray.left() + 0.5 + pitch * 5 - 4 - 37.5 * s, tray.top() + pitch * 1 + 4 - 37.5 * s);
        p.scale(s, s);
        paintSparkle(p, 0.7, 10);
        p.restore();
    });
    // Flattening onto black leaves the whole board opaque, including outside the rounded frame.
    kit::flattenOnto(img, Qt::black);
    return img;
}

// --- style chooser -------------------------------------------------------------

QImage makeGameOptions()
{
    QImage img = kit::supersampled(QSize(275, 35), 3, [](QPainter& p) {
        const QRectF plate(1, 1, 273, 33);
        p.setPen(Qt::NoPen);
        // The brass plate goes down first; the walnut face 2.5 inside it leaves a brass rim.
        p.setBrush(kit::brass(plate.topLeft(), plate.bottomLeft()));
        p.drawRoundedRect(plate, 8, 8);
        const QRectF face = plate.adjusted(2.5, 2.5, -2.5, -2.5);
        kit::Wood walnut{QColor(120, 62, 22), QColor(60, 26, 4), 0.12, 3.0, 0.01, 0.3, 401u};
        p.setBrush(QBrush(kit::woodTexture(QSize(275, 35), walnut)));
        p.drawRoundedRect(face, 6, 6);
        // Centred 0.5 below the face's middle; the dark copy offset (1, 1.3) is drawn first as a
        // shadow.
        const QPainterPath text = kit::centredText(QStringLiteral("Choose a Game Style"), kit::serifBold(17),
                                                   face.center() + QPointF(0, 0.5));
        p.setBrush(QColor(20, 8, 0, 200));
        p.drawPath(text.translated(1, 1.3));
        QLinearGradient gold(0, 9, 0, 26);
        gold.setColorAt(0.0, QColor(255, 238, 170));
        gold.setColorAt(1.0, QColor(226, 164, 60));
        p.setBrush(gold);
        p.drawPath(text);
        // Studs at x 14 and 261 sit 14 in from each end of the 275-wide plate, on its centre line.
        kit::stud(p, QPointF(14, 17.5), 3.0);
        kit::stud(p, QPointF(261, 17.5), 3.0);
    });
    // No flattening: the corners outside the rounded plate stay clear, and only pure white is
    // swapped.
    kit::avoidPureWhite(img);
    return img;
}

QImage makeStyleIcon(const QString& glyph)
{
    return kit::supersampled(QSize(36, 36), 4, [&](QPainter& p) {
        // Without opaque corners the tile's corners stay clear, so the icon keeps its rounded
        // outline.
        letterTile(p, QRectF(0, 0, 36, 36), tileLook("tile2"), glyph);
    });
}

// A spelling tile: one tile carrying a short word.
QImage makeSpellingTile()
{
    return kit::supersampled(QSize(40, 40), 4, [](QPainter& p) {
        letterTile(p, QRectF(0, 0, 40, 40), tileLook("tile2"), QString());
        p.setPen(Qt::NoPen);
        p.setBrush(kGlyphInk);
        // Pixel size 13.5 rounds to 14; the orange line at y 28 underlines the word.
        p.drawPath(kit::centredText(QStringLiteral("ABC"), kit::sansBold(13.5), QPointF(19.5, 18.5)));
        p.setPen(QPen(QColor(200, 90, 20), 1.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(8, 28), QPointF(31, 28));
    });
}

// --- bevel button icons -----------------------------------------------------------

QImage makePlayIcon()
{
    return kit::supersampled(QSize(64, 64), 4, [](QPainter& p) {
        const QPointF c(32, 32);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(30, 14, 0, 90));
        p.drawEllipse(c + QPointF(1, 1.6), 29.5, 29.5);
        p.setBrush(kit::brass(QPointF(0, 2), QPointF(0, 62)));
        // The brass disc of radius 29.5 around a green disc of radius 25 leaves a 4.5-unit rim.
        p.drawEllipse(c, 29.5, 29.5);
        QRadialGradient disc(c - QPointF(6, 8), 30);
        disc.setColorAt(0.0, QColor(120, 220, 110));
        disc.setColorAt(0.7, QColor(36, 140, 56));
        disc.setColorAt(1.0, QColor(16, 90, 36));
        p.setBrush(disc);
        p.drawEllipse(c, 25, 25);
        QPainterPath tri;
        // The triangle's vertices average to x = 32, centring it on the disc; the round-joined
        // 3-wide pen softens its corners.
        tri.moveTo(25, 18);
        tri.lineTo(46, 32);
        tri.lineTo(25, 46);
        tri.closeSubpath();
        p.setBrush(QColor(0, 50, 10, 110));
        p.drawPath(tri.translated(1.2, 1.6));
        p.setPen(QPen(QColor(250, 246, 226), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(QColor(252, 248, 232));
        p.drawPath(tri);
        // Glassy highlight on the upper half.
        QLinearGradient gloss(0, 8, 0, 32);
        gloss.setColorAt(0.0, QColor(255, 255, 240, 120));
        gloss.setColorAt(1.0, QColor(255, 255, 240, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(gloss);
        p.drawEllipse(QRectF(14, 8, 36, 22));
    });
}

QImage makeTrophyIcon()
{
    return kit::supersampled(QSize(64, 64), 4, [](QPainter& p) {
        QLinearGradient gold(10, 0, 54, 0);
        gold.setColorAt(0.0, QColor(168, 110, 24));
        gold.setColorAt(0.3, QColor(255, 226, 120));
        gold.setColorAt(0.55, QColor(236, 178, 50));
        gold.setColorAt(1.0, QColor(150, 96, 18));
        const QColor edge(96, 56, 8);

        // Handles behind the cup.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(edge, 5.5, Qt::SolidLine, Qt::RoundCap));
        // Angles are in sixteenths of a degree: starting at 90° for 180° traces the left half of
        // the ellipse, starting at −90° the right half; each handle is stroked dark and wide, then
        // gold and narrower, for an outline.
        p.drawArc(QRectF(5, 9, 20, 22), 90 * 16, 180 * 16);
        p.drawArc(QRectF(39, 9, 20, 22), -90 * 16, 180 * 16);
        p.setPen(QPen(QColor(236, 184, 70), 3, Qt::SolidLine, Qt::RoundCap));
        p.drawArc(QRectF(5, 9, 20, 22), 90 * 16, 180 * 16);
        p.drawArc(QRectF(39, 9, 20, 22), -90 * 16, 180 * 16);

        // Cup.
        QPainterPath cup;
        cup.moveTo(13, 6);
        cup.lineTo(51, 6);
        cup.cubicTo(51, 30, 44, 38, 32, 40);
        cup.cubicTo(20, 38, 13, 30, 13, 6);
        cup.closeSubpath();
        p.setPen(QPen(edge, 1.6));
        p.setBrush(gold);
        p.drawPath(cup);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(120, 70, 10));
        p.drawEllipse(QRectF(14, 4, 36, 5));
        // Stem and foot.
        p.setPen(QPen(edge, 1.2));
        p.setBrush(gold);
        p.drawRect(QRectF(28.5, 39, 7, 8));
        p.drawRoundedRect(QRectF(21, 46, 22, 4), 1.5, 1.5);
        // Wooden plinth with a brass plate.
        kit::Wood wood{QColor(140, 78, 30), QColor(78, 38, 8), 0.2, 2.0, 0.03, 0.3, 9u};
        p.setBrush(QBrush(kit::woodTexture(QSize(64, 64), wood)));
        p.setPen(QPen(QColor(50, 22, 2), 1.2));
        p.drawRoundedRect(QRectF(15, 50, 34, 11), 2, 2);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(236, 196, 100));
        p.drawRect(QRectF(24, 53.5, 16, 4));
        // Star on the cup.
        p.setBrush(QColor(255, 248, 214));
        p.setPen(QPen(QColor(150, 90, 10), 0.8));
        // A five-pointed star of outer radius 8 and inner radius 3.6 on the bowl.
        p.drawPath(kit::starPath(QPointF(32, 21), 8, 0.45));
    });
}

// --- About window --------------------------------------------------------------

QImage makeAboutArt()
{
    QImage img = kit::supersampled(QSize(128, 128), 3, [](QPainter& p) {
        // Soft shadow under the stack.
        QRadialGradient shadow(QPointF(70, 112), 56);
        shadow.setColorAt(0.0, QColor(40, 20, 0, 90));
        shadow.setColorAt(1.0, QColor(40, 20, 0, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(shadow);
        p.drawEllipse(QRectF(14, 96, 112, 28));

        // The quill behind the tiles, nib at the bottom left.
        paintQuill(p, QPointF(10, 124), 126, -64);
        // Layers go back to front: shadow, quill, then the tiles, the largest and lowest drawn
        // last so it overlaps the others.
        letterTile(p, QRectF(70, 8, 46, 46), tileLook("changetile"), "M", 14);
        letterTile(p, QRectF(62, 42, 50, 50), tileLook("questiontile"), "?", -8);
        letterTile(p, QRectF(28, 62, 56, 56), tileLook("tile2"), "Q", 4);
    });
    kit::avoidPureWhite(img);
    return img;
}

QImage makeMakerPlate()
{
    QImage img = kit::supersampled(QSize(140, 36), 4, [](QPainter& p) {
        // Inset by half a unit so the 1-unit outline falls on whole pixels.
        const QRectF plate(0.5, 0.5, 139, 35);
        QLinearGradient g(plate.topLeft(), plate.bottomLeft());
        g.setColorAt(0.0, QColor(34, 110, 128));
        g.setColorAt(1.0, QColor(12, 56, 74));
        p.setPen(QPen(QColor(8, 36, 48), 1));
        p.setBrush(g);
        p.drawRoundedRect(plate, 8, 8);
        p.setPen(QPen(QColor(140, 210, 220, 110), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(plate.adjusted(1.5, 1.5, -1.5, -1.5), 6.5, 6.5);

        // Emblem: a ring with a tail, the maker's "Q".
        const QPointF c(19, 17.5);
        p.setPen(QPen(QColor(255, 196, 80), 3.2));
        p.drawEllipse(c, 8.5, 8.5);
        p.setPen(QPen(QColor(255, 196, 80), 3.2, Qt::SolidLine, Qt::RoundCap));
        // The tail starts about 6.4 from the centre, just inside the ring's stroke, and runs down
        // and right at 45°.
        p.drawLine(c + QPointF(4.5, 4.5), c + QPointF(10, 10));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 236, 180));
        p.drawEllipse(c, 2.6, 2.6);

        const QPainterPath name = kit::centredText(QStringLiteral("Quorl"), kit::sansBold(23), QPointF(75, 15.5));
        p.setBrush(QColor(0, 20, 30, 150));
        p.drawPath(name.translated(0.8, 1.2));
        p.setBrush(QColor(250, 246, 234));
        p.drawPath(name);
        p.setBrush(QColor(255, 200, 100));
        p.drawPath(kit::centredText(QStringLiteral("GAMES"), kit::sansBold(7.5), QPointF(75, 29.5)));
        p.setPen(QPen(QColor(255, 200, 100, 160), 0.8));
        // The two rules, 50–60 and 90–100, sit symmetrically about x = 75 on either side of the
        // smaller word.
        p.drawLine(QPointF(50, 29.5), QPointF(60, 29.5));
        p.drawLine(QPointF(90, 29.5), QPointF(100, 29.5));
    });
    kit::avoidPureWhite(img);
    return img;
}

} // namespace

void addWelcomePictures(PictureList& out)
{
    // Each size must equal what its maker renders, such as 600 × 100 for the logo.
    out.push_back({"Logo3", QSize(600, 100), makeLogo});
    out.push_back({"startupboard", QSize(245, 244), makeStartupBoard});
    out.push_back({"GameOptions", QSize(275, 35), makeGameOptions});
    out.push_back({"GameOptionA", QSize(36, 36), [] { return makeStyleIcon("A"); }});
    out.push_back({"GameOptionB", QSize(36, 36), [] { return makeStyleIcon("B"); }});
    out.push_back({"SpellingTile", QSize(40, 40), makeSpellingTile});
    out.push_back({"pPlay", QSize(64, 64), makePlayIcon});
    out.push_back({"pHighScore", QSize(64, 64), makeTrophyIcon});
    out.push_back({"pAbout", QSize(128, 128), makeAboutArt});
    out.push_back({"QuorlLogo2x1", QSize(140, 36), makeMakerPlate});
}
