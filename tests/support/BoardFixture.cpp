/*
 * Test support for board tests. layOut resets a game window to given letter rows and redraws every
 * tile, and open fetches the shared game window and lays it out. FakePictures writes flat-colour
 * pictures into a temporary package folder and replaces the letter strip and star frames in
 * Module1. Each fake colour is computed from a picture name, letter cell or frame number, so tests
 * can predict exact pixels. Its destructor closes the game and points assets back at the test
 * package.
 */
#include "tests/support/BoardFixture.h"

#include "app/Assets.h"
#include "app/Module1.h"
#include "app/Vocabulary.h"
#include "game/TileFaces.h"
#include "tests/support/TestEnv.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QPainter>

namespace boardfixture {

void layOut(frmGame& game, const QStringList& rows)
{
    for (qint64 s = 1; s <= board::kSquares; ++s) {
        LetterClass& square = *game.myLetters[size_t(s)];
        const int row = board::rowOf(int(s)) - 1;
        const int col = board::colOf(int(s)) - 1;
        // Missing rows, rows that are too short and non-playable squares all become holes.
        const bool given = board::isPlayable(int(s)) && row < rows.size() && col < rows[row].size();
        square.Caption = given ? QString(rows[row].at(col)) : marks::kHole;
        square.Type = displaystate::Normal;
        // Only the wild mark yields a wild tile; everything else, holes included, is plain.
        game.myTileTypes[size_t(s)] = square.Caption == marks::kWild ? tilekind::Wild : tilekind::Plain;
        game.myTileLetters[size_t(s)] = tiles::letterIndexAtSetUp(square.Caption);
        game.UsedLetter[size_t(s)] = false;
    }
    game.GameIsOver = false;
    game.LevelIsOver = false;
    game.HadError = false;
    game.myLevel = 1;
    game.myLastLetterIndex = -1;
    game.myLastSquareIndex = -1;
    game.LetterStringIndexes.clear();
    game.StaticText3()->clear();
    game.mnuPause()->setChecked(false);
    // Starts from a copy of the loaded board backdrop. If none is loaded, it uses a 350 by 350
    // image filled with the fake background colour, so DrawTile always has a surface.
    game.myBoard = game.myBoardBack.isNull() ? QImage(350, 350, QImage::Format_ARGB32_Premultiplied)
                                             : game.myBoardBack.copy();
    if (game.myBoardBack.isNull())
        game.myBoard.fill(FakePictures::background());
    for (qint64 s = 1; s <= board::kSquares; ++s)
        game.DrawTile(s, false);
}

// Makes a random source only if none is set, so a source the test set beforehand is kept.
frmGame& open(std::initializer_list<const char*> rows)
{
    if (!Module1::r)
        Module1::r = services().makeRandom();
    frmGame& game = *SharedInstance<frmGame>::get();
    QStringList lines;
    for (const char* row : rows)
        lines.append(QString::fromLatin1(row));
    layOut(game, lines);
    return game;
}

void closeGame()
{
    if (frmGame* game = SharedInstance<frmGame>::existing()) {
        game->closeByProgram();
        // Deleted right away rather than left to the event loop.
        delete game;
    }
}

namespace {

const QStringList& facePictures()
{
    static const QStringList names{"tile2", "questiontile", "changetile", "desolvetile2", "oneusetile",
                                   "usechangetile", "timetile", "selectedtile", "goodtile", "badtile",
                                   "yellowtile"};
    return names;
}

QImage solid(int width, int height, const QColor& colour)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

} // namespace

QColor FakePictures::face(const QString& pictureName)
{
    // Red rises by 20 with the name's position in facePictures: selectedtile, the eighth, gets 10
    // + 20 × 7 = 150.
    return QColor(10 + 20 * int(facePictures().indexOf(pictureName)), 40, 90);
}
// Cells 0..26 give red 0..130, and the green of 220 sets glyph marks apart from face colours.
QColor FakePictures::glyph(int cell) { return QColor(5 * cell, 220, 30); }
QColor FakePictures::star(int frame) { return QColor(250, 10 + 25 * frame, 200); }
QColor FakePictures::background() { return QColor(1, 2, 3); }

FakePictures::FakePictures()
{
    QDir().mkpath(dir_.path() + QStringLiteral("/Resources"));
    for (const QString& name : facePictures())
        solid(35, 35, face(name)).save(dir_.path() + QStringLiteral("/Resources/") + name + QStringLiteral(".png"));
    // The board picture's backdrop: only its board area matters here.
    solid(775, 540, background()).save(dir_.path() + QStringLiteral("/Resources/background2.png"));
    // Reset and then redirected, so later picture loads read the files written here.
    Assets::resetForTests();
    Assets::setPackageDir(dir_.path());

    // Letter strip: a small mark in the middle of each cell, clear elsewhere.
    QImage strip(945, 35, QImage::Format_ARGB32_Premultiplied);
    strip.fill(Qt::transparent);
    {
        QPainter g(&strip);
        // 27 cells of 35 pixels fill the 945-pixel strip, and each mark covers pixels 15..19 of
        // its cell in both directions.
        for (int cell = 0; cell <= 26; ++cell)
            g.fillRect(35 * cell + 15, 15, 5, 5, glyph(cell));
    }
    Module1::mypLetters = strip;
    for (int frame = 0; frame < 9; ++frame)
        Module1::aniStar[frame] = solid(75, 75, star(frame)).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

FakePictures::~FakePictures()
{
    closeGame();
    Assets::resetForTests();
    // Points assets back at the test environment's package folder for later tests.
    Assets::setPackageDir(testenv::packageDir());
}

} // namespace boardfixture
