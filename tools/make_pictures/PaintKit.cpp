/*
 * Supplies the colour, noise, texture, image and shape helpers the picture makers draw with. A
 * hashed integer lattice feeds smooth value noise, fbm sums several octaves of it, and woodTexture
 * blends two colours by a few such fields. supersampled paints through a callback on an enlarged
 * premultiplied image and scales it down; callers may then flatten the result onto a colour or
 * replace pure white. The shape helpers save and restore the painter they draw on, and the text
 * helpers return outline paths.
 */
#include "PaintKit.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kit {

// Channels, alpha included, are interpolated and rounded; t is clamped, so red 0 to 200 at t =
// 0.25 gives 50.
QColor mix(const QColor& a, const QColor& b, double t)
{
    t = std::clamp(t, 0.0, 1.0);
    auto lerp = [t](int x, int y) { return int(std::lround(x + (y - x) * t)); };
    return QColor(lerp(a.red(), b.red()), lerp(a.green(), b.green()), lerp(a.blue(), b.blue()),
                  lerp(a.alpha(), b.alpha()));
}

// Below 1 the colour is mixed in from black, so 0.3 keeps 30% of each channel; above 1 it moves
// toward white by factor − 1, so 1.45 goes 45% of the way and 2 or more gives white.
QColor shade(const QColor& c, double factor)
{
    if (factor < 1.0)
        return mix(QColor(0, 0, 0, c.alpha()), c, factor);
    return mix(c, QColor(255, 255, 255, c.alpha()), factor - 1.0);
}

QColor withAlpha(QColor c, int alpha)
{
    c.setAlpha(alpha);
    return c;
}

// --- noise ---------------------------------------------------------------------

namespace {

// Unsigned arithmetic wraps by definition, so negative corners are fine and each corner gives the
// same value on every run.
double latticeValue(int x, int y, unsigned seed)
{
    // Integer hash: the same on every platform, unlike the standard distributions.
    unsigned h = unsigned(x) * 374761393u + unsigned(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return (h & 0xffffffu) / double(0xffffff);
}

// Smoothstep: zero slope at 0 and 1 hides the lattice lines in the interpolated noise; 0.25 maps
// to 0.15625.
double smooth(double t) { return t * t * (3.0 - 2.0 * t); }

} // namespace

double valueNoise(double x, double y, unsigned seed)
{
    const double fx = std::floor(x), fy = std::floor(y);
    const int ix = int(fx), iy = int(fy);
    const double tx = smooth(x - fx), ty = smooth(y - fy);
    const double a = latticeValue(ix, iy, seed), b = latticeValue(ix + 1, iy, seed);
    const double c = latticeValue(ix, iy + 1, seed), d = latticeValue(ix + 1, iy + 1, seed);
    // Lerps the top edge a→b and the bottom edge c→d by tx, then blends the two by ty; a weighted
    // mean of values in [0, 1] stays in [0, 1].
    return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

// Each octave has its own seed, about twice the frequency and half the weight; dividing by the
// summed weight (0.9375 for four octaves) keeps the result in [0, 1].
double fbm(double x, double y, unsigned seed, int octaves)
{
    double sum = 0.0, amp = 0.5, norm = 0.0;
    for (int o = 0; o < octaves; ++o) {
        sum += amp * valueNoise(x, y, seed + unsigned(o) * 101u);
        norm += amp;
        x *= 2.03;
        y *= 2.03;
        amp *= 0.5;
    }
    return sum / norm;
}

// --- wood ----------------------------------------------------------------------

QImage woodTexture(QSize size, const Wood& wood)
{
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const double warp = fbm(x * wood.stretch, y * 0.04, wood.seed) - 0.5;
            // Rings are a function of across, which follows y, so the bands run along x, displaced
            // by up to ±5 × wood.warp pixels.
            const double across = y + warp * wood.warp * 10.0;
            // One ring per 1 / ringsPerPixel pixels of across, about every 11.1 pixels at 0.09.
            double ring = 0.5 + 0.5 * std::sin(across * wood.ringsPerPixel * 2.0 * std::numbers::pi);
            ring = std::pow(ring, 2.5); // thin dark late-wood bands
            // Low x and high y frequency make fine streaks along the grain; the next field, at
            // very low frequencies, makes broad patches.
            const double fibre = fbm(x * 0.05, y * 0.9, wood.seed + 7u, 2);
            const double blotch = fbm(x * 0.004, y * 0.02, wood.seed + 19u, 3);
            // 0 picks wood.light and 1 wood.dark; the fibre term swings by ±wood.fibre / 2 and the
            // blotch term by ±0.25.
            const double t = std::clamp(0.55 * ring + wood.fibre * (fibre - 0.5) + 0.5 * (blotch - 0.5) + 0.2,
                                        0.0, 1.0);
            // Stored premultiplied to match the image format, which matters for translucent wood
            // colours.
            line[x] = qPremultiply(mix(wood.light, wood.dark, t).rgba());
        }
    }
    return img;
}

// --- images ------------------------------------------------------------------

QImage newImage(QSize size, const QColor& fill)
{
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    img.fill(fill);
    return img;
}

// The painter is scaled by factor, so the callback draws in final-size units; a 35 × 35 picture at
// factor 4 is painted at 140 × 140.
QImage supersampled(QSize size, int factor, const std::function<void(QPainter&)>& paint)
{
    QImage big = newImage(size * factor);
    {
        // The painter must be destroyed, ending painting, before the image is scaled.
        QPainter p(&big);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.scale(factor, factor);
        paint(p);
    }
    // Smooth scaling averages the samples into each pixel; the conversion guarantees the
    // premultiplied ARGB32 that callers reading scan lines as QRgb assume.
    return big.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

void avoidPureWhite(QImage& img)
{
    for (int y = 0; y < img.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            // Only fully opaque pure white changes; translucent and near-white pixels keep their
            // values.
            if (qAlpha(line[x]) == 255 && qRed(line[x]) == 255 && qGreen(line[x]) == 255 && qBlue(line[x]) == 255)
                line[x] = qRgb(250, 248, 240);
        }
    }
}

// Source-over onto a solid base: with an opaque under colour, every pixel ends up opaque.
void flattenOnto(QImage& img, const QColor& under)
{
    QImage base = newImage(img.size(), under);
    {
        QPainter p(&base);
        p.drawImage(0, 0, img);
    }
    img = base;
}

// --- shapes ------------------------------------------------------------------

void bevelFrame(QPainter& p, const QRectF& r, double w, const QColor& light, const QColor& dark, bool raised)
{
    const QColor tl = raised ? light : dark;
    const QColor br = raised ? dark : light;
    const QPointF a = r.topLeft(), b = r.topRight(), c = r.bottomRight(), d = r.bottomLeft();
    const QPointF ia = a + QPointF(w, w), ib = b + QPointF(-w, w), ic = c + QPointF(-w, -w), id = d + QPointF(w, -w);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(tl);
    p.drawPolygon(QPolygonF({a, b, ib, ia}));
    p.drawPolygon(QPolygonF({a, ia, id, d}));
    p.setBrush(br);
    p.drawPolygon(QPolygonF({d, id, ic, c}));
    p.drawPolygon(QPolygonF({b, c, ic, ib}));
    p.restore();
}

void displayWell(QPainter& p, const QRectF& r, double radius)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Light lip below and dark lip above make it read as sunk into the wood.
    p.setPen(Qt::NoPen);
    // The dark lip, drawn over the light one, covers its top, so only the light lip's lower edge
    // stays visible around the well.
    p.setBrush(QColor(255, 225, 170, 70));
    p.drawRoundedRect(r.adjusted(-2, -1, 2, 3), radius + 2, radius + 2);
    p.setBrush(QColor(20, 8, 0, 200));
    p.drawRoundedRect(r.adjusted(-2, -2, 2, 1), radius + 2, radius + 2);

    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0.0, QColor(12, 7, 3));
    g.setColorAt(0.5, QColor(34, 20, 10));
    g.setColorAt(1.0, QColor(46, 28, 14));
    p.setBrush(g);
    p.drawRoundedRect(r, radius, radius);

    // Inner shadow along the top edge.
    QLinearGradient s(r.topLeft(), r.topLeft() + QPointF(0, 8));
    // Beyond the 8-unit gradient the clear end stop pads the rest, so only the top edge is shaded.
    s.setColorAt(0.0, QColor(0, 0, 0, 150));
    s.setColorAt(1.0, QColor(0, 0, 0, 0));
    p.setBrush(s);
    p.drawRoundedRect(r, radius, radius);

    // A faint glass sheen on the upper half.
    QRectF sheen = r.adjusted(4, 3, -4, -r.height() * 0.55);
    QLinearGradient sg(sheen.topLeft(), sheen.bottomLeft());
    sg.setColorAt(0.0, QColor(255, 230, 190, 34));
    sg.setColorAt(1.0, QColor(255, 230, 190, 0));
    p.setBrush(sg);
    p.drawRoundedRect(sheen, radius - 2, radius - 2);
    p.restore();
}

QLinearGradient brass(const QPointF& top, const QPointF& bottom)
{
    QLinearGradient g(top, bottom);
    g.setColorAt(0.0, QColor(242, 210, 128));
    g.setColorAt(0.5, QColor(180, 130, 52));
    g.setColorAt(1.0, QColor(116, 76, 22));
    return g;
}

void stud(QPainter& p, const QPointF& c, double r)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 20, 5, 150));
    p.drawEllipse(c + QPointF(0.6, 0.8), r, r);
    QRadialGradient g(c - QPointF(r * 0.35, r * 0.35), r * 1.3);
    g.setColorAt(0.0, QColor(255, 240, 190));
    g.setColorAt(0.35, QColor(214, 170, 80));
    g.setColorAt(1.0, QColor(110, 72, 20));
    p.setBrush(g);
    p.drawEllipse(c, r, r);
    p.restore();
}

void plaque(QPainter& p, const QRectF& r, bool studs)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const double radius = std::min(8.0, r.height() * 0.3);
    p.setPen(Qt::NoPen);
    // Drop shadow on the wood.
    p.setBrush(QColor(30, 12, 0, 110));
    p.drawRoundedRect(r.translated(1.5, 2.5), radius, radius);
    p.setBrush(brass(r.topLeft(), r.bottomLeft()));
    p.drawRoundedRect(r, radius, radius);
    // Parchment face.
    const QRectF face = r.adjusted(3, 3, -3, -3);
    QLinearGradient f(face.topLeft(), face.bottomLeft());
    f.setColorAt(0.0, QColor(246, 232, 196));
    f.setColorAt(1.0, QColor(226, 204, 156));
    p.setBrush(f);
    p.drawRoundedRect(face, radius - 2, radius - 2);
    // Soft inner shade on the face's top edge.
    QLinearGradient s(face.topLeft(), face.topLeft() + QPointF(0, 5));
    s.setColorAt(0.0, QColor(120, 80, 30, 70));
    s.setColorAt(1.0, QColor(120, 80, 30, 0));
    p.setBrush(s);
    p.drawRoundedRect(face, radius - 2, radius - 2);
    if (studs) {
        const double sr = std::min(3.2, r.height() * 0.12);
        stud(p, QPointF(r.left() + 9, r.center().y()), sr);
        stud(p, QPointF(r.right() - 9, r.center().y()), sr);
    }
    p.restore();
}

QPainterPath starPath(const QPointF& c, double r, double inner, double turnDeg)
{
    QPainterPath path;
    // Ten vertices 36° apart alternate between the outer and inner radius, the even ones outer;
    // −90° puts the first point straight up because y grows downward.
    for (int i = 0; i < 10; ++i) {
        const double a = (turnDeg + i * 36.0) * std::numbers::pi / 180.0;
        const double rr = (i % 2 == 0) ? r : r * inner;
        const QPointF pt = c + QPointF(std::cos(a) * rr, std::sin(a) * rr);
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    path.closeSubpath();
    return path;
}

// --- text ----------------------------------------------------------------------

namespace {

QFont pickFont(const QStringList& families, double pixelSize)
{
    const QStringList known = QFontDatabase::families();
    // Uses the first listed family the database knows, otherwise the last listed one regardless.
    QString family = families.back();
    for (const QString& f : families) {
        if (known.contains(f)) {
            family = f;
            break;
        }
    }
    QFont font(family);
    font.setBold(true);
    // Rounded half away from zero: 8.5 gives 9.
    font.setPixelSize(int(std::lround(pixelSize)));
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

} // namespace

QFont sansBold(double pixelSize) { return pickFont({"Liberation Sans", "DejaVu Sans"}, pixelSize); }

QFont serifBold(double pixelSize) { return pickFont({"DejaVu Serif", "Liberation Serif"}, pixelSize); }

QPainterPath centredText(const QString& text, const QFont& font, const QPointF& centre)
{
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF ink = path.boundingRect();
    const double capHeight = QFontMetricsF(font).capHeight();
    // The ink centre goes to centre.x and the baseline to centre.y plus half the cap height, so
    // capitals centre vertically and texts sharing a font and centre.y share a baseline; cap
    // height 16 at centre.y 46 gives a baseline at 54.
    path.translate(centre.x() - ink.center().x(), centre.y() + capHeight / 2.0);
    return path;
}

} // namespace kit
