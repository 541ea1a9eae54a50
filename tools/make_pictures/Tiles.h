#pragma once

// Board tile faces. A face is drawn in a 35 x 35 unit square; scale the painter
// to draw it at another size.

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QString>

enum class Emblem { None, Star, Cycle, Crack, One, ArrowOnce, Clock, Check, Cross };

struct TileLook {
    QColor face;
    Emblem emblem = Emblem::None;
    bool sunken = false; // pressed into the board: the current word
    bool glow = false;   // lit from inside: the next-letter hint
};

// The colour of the board between tiles; tile corners are filled with it so a
// tile face is fully opaque and always covers the face drawn before it.
inline const QColor kBoardGap(44, 24, 9);

// The look of the tile picture with that name ("tile2", "goodtile", ...).
TileLook tileLook(const QString& name);

// With opaqueCorners the square around the rounded face is filled with the
// board colour, as the board needs; without, it stays clear (icons).
void paintTile(QPainter& p, const TileLook& look, bool opaqueCorners = true);

// The letter glyph as the "Letters" strip draws it, in the same 35-unit square.
void paintTileGlyph(QPainter& p, const QString& glyph, const QColor& ink);

// The glyph colour of the letter strip.
inline const QColor kGlyphInk(26, 15, 6);

// One star-flash sparkle centred in a 75 x 75 unit square; t grows from 0.2
// (first frame) to 1 (last, biggest and brightest).
void paintSparkle(QPainter& p, double t, double turnDeg);
