#pragma once
// The ready-made pictures built once at start-up: the letter strip (27 cells of 35 x 35, "A" to "Z"
// then the wild mark) and the nine star-flash frames. Each is a colour picture with a grey mask
// (black opaque, white transparent) folded into its alpha channel.

#include <QImage>
#include <QList>
#include <QPoint>
#include <QSize>
#include <array>

namespace LetterStrip {

constexpr int kCell = 35;
constexpr int kCells = 27;
constexpr int kWildCellX = 910;
constexpr QSize kStripSize{kCell * kCells, kCell};
constexpr int kStar = 75;
constexpr int kStarSlots = 10;   // slots 0..8 hold frames; slot 9 stays empty
// The frame of "stars" each slot shows: the flash runs through the five frames and back.
constexpr std::array<int, 9> kStarFrameOfSlot{0, 1, 2, 3, 4, 3, 2, 1, 0};

// A new picture of `size` (white, as a new picture starts) with `colour` drawn at its own size so that
// its point `colourAt` lands on (0, 0), masked by a grey picture made the same way from `mask` and
// `maskAt`. A missing source leaves white: a missing mask makes the picture fully transparent.
QImage maskedPicture(const QImage* colour, QPoint colourAt, const QImage* mask, QPoint maskAt, QSize size);

// The 945 x 35 strip: "Letters" drawn at (0, 0), serving as its own mask.
QImage buildStrip(const QImage* letters);
// Ten slots; slots 0..8 hold 75 x 75 frames cut from "stars" (colour row y = 0, mask row y = 75).
QList<QImage> buildStarFrames(const QImage* stars);

} // namespace LetterStrip
