#pragma once
// A game window with a board laid out from text, for tests of play on the board.
//
//   frmGame& game = boardfixture::open({"CAT#......", ...});   // ten rows of ten characters
//
// Each character is one playable square: '#' a hole, '?' a wild tile (tilekind::Wild), any other character
// a plain tile with that caption and the letter index Asc(caption) - 65. Missing rows or characters
// are holes, as is the outer ring. The game is left running at level 1: not over, not paused, with an
// empty word and no square under the pointer.

#include "game/frmGame.h"

#include <QColor>
#include <QStringList>
#include <QTemporaryDir>
#include <initializer_list>
#include <memory>

namespace boardfixture {

// Opens the shared game window (if needed) and lays out the board; every square in state 0, drawn.
frmGame& open(std::initializer_list<const char*> rows);
void layOut(frmGame& game, const QStringList& rows);

// Square of the playable area by row and column, both 1..10.
constexpr qint64 at(int row, int col) { return 12 * row + col + 1; }

// Closes and destroys the shared game window, if one is open.
void closeGame();

// Solid-colour stand-ins for the board pictures, the letter strip and the star frames, so a test
// can tell from a pixel what was drawn. Installed for the object's lifetime.
class FakePictures {
public:
    FakePictures();
    ~FakePictures();
    static QColor face(const QString& pictureName);   // the colour of a tile face
    static QColor glyph(int cell);                    // the colour of a letter-strip cell's mark
    static QColor star(int frame);                    // the colour of a star frame (0..8)
    static QColor background();                       // the colour of the clean board background
    // Where a glyph's mark and a bare face show inside a square, relative to its corner.
    static constexpr QPoint kGlyphSpot{17, 17};
    static constexpr QPoint kFaceSpot{2, 2};

private:
    QTemporaryDir dir_;
};

} // namespace boardfixture
