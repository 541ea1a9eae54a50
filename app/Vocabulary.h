#pragma once
// The game's shared vocabulary: the codes and marks that windows, rules, stored state and tests all
// speak, each named here once. The sets of codes are plain enums with a fixed underlying type: each
// set is one type with its values listed together, and they still fill the Int64 (and Integer) fields
// that hold them (myTileTypes, LetterClass::Type, Module1::myGameStyle, a timer's Mode) without casts.
// Kept in app/, the bottom layer, with nothing but Qt Core, so that every folder can include it.

#include <QString>
#include <QStringView>

// What a square is (frmGame::myTileTypes). The values 1 to 3 do not occur.
namespace tilekind {
enum Kind : qint64 {
    Plain = 0,
    Wild = 4,        // caption "?": a click opens the letter picker
    Change = 5,      // new letter at fixed clock values
    Dissolve = 6,    // may vanish at every fifth second
    OneUse = 7,      // becomes a hole once a word used it
    UseChange = 8,   // new letter each time a word uses it
    Time = 9,        // adds or takes seconds each time a word uses it
};
} // namespace tilekind

// How a square looks (LetterClass::Type); display state 0 shows the face of the tile kind.
namespace displaystate {
enum State : qint64 {
    Normal = 0,
    Selectable = 1,      // the pointer is on a square a click would add to the word
    NotSelectable = 2,   // the pointer is on a square a click would not add
    Selected = 3,        // a square of the current word
    Hint = 4,            // a possible next letter
};
} // namespace displaystate

// A window timer's Mode.
namespace timermode {
enum Mode : int {
    Off = 0,
    Single = 1,      // one action, then off
    Repeating = 2,
};
} // namespace timermode

// The game chosen on the welcome screen (Module1::myGameStyle); also the row of its chooser.
namespace gamestyle {
enum Style : qint64 {
    GameA = 0,
    GameB = 1,
    SpellingList = 2,
};
} // namespace gamestyle

// The captions that are no letter.
namespace marks {
inline const QString kHole = QStringLiteral("#");
inline const QString kWild = QStringLiteral("?");
} // namespace marks

// The dictionary string (Module1::Words) frames every word in single spaces, so that " word " is found
// only as a whole word.
namespace dict {
inline QString framed(QStringView text)
{
    QString s;
    s.reserve(text.size() + 2);
    s.append(QLatin1Char(' ')).append(text).append(QLatin1Char(' '));
    return s;
}
// Appends " word " in place: a long list is framed without a string per word.
inline void appendFramed(QString& dictionary, QStringView word)
{
    dictionary.append(QLatin1Char(' ')).append(word).append(QLatin1Char(' '));
}
} // namespace dict
