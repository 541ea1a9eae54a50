#pragma once

// Small drawing kit shared by every picture: deterministic noise, wood grain,
// bevels, supersampled rendering and fonts. Everything is seeded by constants,
// so the pictures come out the same on every run.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QRectF>

#include <functional>

namespace kit {

// --- colours -----------------------------------------------------------------

QColor mix(const QColor& a, const QColor& b, double t);
QColor shade(const QColor& c, double factor); // < 1 darker, > 1 lighter, hue kept
QColor withAlpha(QColor c, int alpha);

// --- noise ---------------------------------------------------------------------

// Smooth value noise in [0, 1] and its fractal sum; the seed picks the lattice.
double valueNoise(double x, double y, unsigned seed);
double fbm(double x, double y, unsigned seed, int octaves = 4);

// --- wood ----------------------------------------------------------------------

struct Wood {
    QColor light;
    QColor dark;
    double ringsPerPixel = 0.09; // across the grain
    double warp = 6.0;           // how far the rings wander
    double stretch = 0.012;      // noise frequency along the grain
    double fibre = 0.25;         // strength of fine fibres
    unsigned seed = 1;
};

// A rectangle of wood whose grain runs along x (horizontal grain).
QImage woodTexture(QSize size, const Wood& wood);

// --- images ------------------------------------------------------------------

QImage newImage(QSize size, const QColor& fill = Qt::transparent);

// Paints at factor times the size in the picture's own coordinates, then scales
// down with area averaging: smooth edges that stay crisp on whole pixels.
QImage supersampled(QSize size, int factor, const std::function<void(QPainter&)>& paint);

// Pure white means "transparent" to some users of the pictures; keep it out.
void avoidPureWhite(QImage& img);

// Every pixel fully opaque, partial pixels composed over the given colour.
void flattenOnto(QImage& img, const QColor& under);

// --- shapes ------------------------------------------------------------------

// Raised (light top-left, dark bottom-right) or sunken frame of the given width
// just inside rect.
void bevelFrame(QPainter& p, const QRectF& rect, double width, const QColor& light,
                const QColor& dark, bool raised);

// Dark rounded display well, as used for the clock and score.
void displayWell(QPainter& p, const QRectF& rect, double radius);

// Parchment plaque with a thin brass rim and two studs.
void plaque(QPainter& p, const QRectF& rect, bool studs);

// Polished brass, lit from above, shading from top to bottom.
QLinearGradient brass(const QPointF& top, const QPointF& bottom);

// Round brass stud with a highlight.
void stud(QPainter& p, const QPointF& centre, double radius);

// A five-pointed star path (outer radius r, inner radius r * inner).
QPainterPath starPath(const QPointF& centre, double r, double inner = 0.45, double turnDeg = -90);

// --- text ----------------------------------------------------------------------

// Bold sans (Liberation Sans, else DejaVu Sans) at a pixel size.
QFont sansBold(double pixelSize);
// Bold serif (DejaVu Serif, else Liberation Serif) at a pixel size.
QFont serifBold(double pixelSize);

// The text as an outline path, centred on the given point: horizontally by its
// ink, vertically by the capital height so that letters share a baseline.
QPainterPath centredText(const QString& text, const QFont& font, const QPointF& centre);

} // namespace kit
