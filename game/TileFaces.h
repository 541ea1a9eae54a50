#pragma once
// Which picture and which letter-strip cell make up a board square's face. Pure: the game window
// looks the names up among the package pictures and draws them.

#include "app/Vocabulary.h"

#include <QString>

namespace tiles {

// The letter index of a caption (frmGame::myTileLetters): the code of its first character less 65,
// so "A" is 0 and "Z" 25; -1 for an empty caption. A square that takes a new letter during play takes
// this index with it.
inline qint64 letterIndex(const QString& caption)
{
    return caption.isEmpty() ? -1 : qint64(caption.at(0).unicode()) - 65;
}

// The letter index a board set-up gives: also -1 for a hole and a wild tile, which show no letter.
inline qint64 letterIndexAtSetUp(const QString& caption)
{
    return caption == marks::kHole || caption == marks::kWild ? -1 : letterIndex(caption);
}

// The picture of a square in display state 0: the selected face for a square of the word, else the
// face of its tile kind; empty for a kind without a face.
QString stateZeroPicture(bool inWord, qint64 tileKind);

// The picture for any display state; empty for a state outside 0..4 (no face is drawn).
QString facePicture(qint64 displayState, bool inWord, qint64 tileKind);

inline constexpr int kWildCell = 26;

// Whether the letter strip has a glyph for the character: the letters A to Z, in either case.
bool hasGlyph(QChar c);

// The letter-strip cell of a square's glyph, or -1 for none: the wild mark for "?", else the cell of
// the letter index; a lower-case letter's index is drawn as its capital. A caption that is not one
// letter A to Z (either case) and an index outside the strip draw nothing.
int glyphCell(const QString& caption, qint64 letterIndex);

} // namespace tiles
