#pragma once
// The rules of the current word, free of widgets: what a click on a square does, how a square under
// the pointer looks, the comma-terminated list of the word's squares, and the judgement of a
// submitted word. The game window applies the answers (labels, sounds, redraws).

#include "app/Vocabulary.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace wordrules {

// ---- Building the word ----

// What a click on a square does, given the square's caption, the word's last square (-1: empty
// word) and whether the square is already in the word.
enum class Click { OpenWildPicker, Ignore, TakeBack, Append };
Click clickOn(const QString& caption, qint64 square, qint64 lastSquare, bool inWord);

// Whether a square may extend the word: not in it, and next to its last square (any square when
// the word is empty).
bool extendsWord(qint64 square, qint64 lastSquare, bool inWord);

// The display state a square takes when the pointer enters it: Selectable (a click would add it) or
// NotSelectable (it would not); nothing for a square of the word, which keeps its look. While the word label is
// empty every square shows 1.
std::optional<qint64> hoverState(bool labelEmpty, bool inWord, bool selectable);

// The squares of the word as text: each square's number followed by ",".
QString appendSquare(const QString& indexes, qint64 square);
qint64 lastSquare(const QString& indexes);            // -1 when empty
QString withoutLastSquare(const QString& indexes);    // "75,88,100," -> "75,88,"

// ---- Judging a submitted word ----

struct Limits {
    qint64 shortest;
    qint64 longest;
};
// The word lengths a style plays: 2 to 20 characters in the spelling style, 3 to 10 otherwise. The
// word-list editors take the same limits, so a word they accept is one the game can accept.
Limits lengthLimits(qint64 style);

// A word's length in characters (code points): a character beyond the basic plane counts once.
qint64 characterCount(QStringView word);
enum class LengthFit { Fits, TooShort, TooLong };
LengthFit fitLength(QStringView word, Limits limits);

enum class Verdict {
    Empty,          // nothing to judge: the press does nothing
    BadLength,
    NotFound,
    Duplicate,
    BrokenLevelRule,
    NoSquares,      // the text is not a word traced on the board (a message left in the label)
    Accepted,
};

struct Submission {
    QString labelText;      // the word label as shown
    QString lastCaption;    // caption of the word's last square ("" when the word has none)
    bool hasSquares = false;
    qint64 style = gamestyle::GameA;
    qint64 level = 1;
};

// Checks run in a fixed order: length, dictionary, duplicate, level rule; the first failing one
// decides. `found` holds the words already accepted in this level.
Verdict judge(const Submission& word, const QStringList& found, const QString& dictionary);

// The sound and the word-label message of a rejection (empty for Empty and Accepted).
struct Rejection {
    QString sound;
    QString message;
};
Rejection rejectionFor(Verdict verdict);

// True when the dictionary holds the word framed in spaces (dict::framed), ignoring case. The
// dictionary is indexed once per dictionary value, so repeated lookups cost a hash probe rather than a
// scan.
bool inDictionary(const QString& dictionary, const QString& word);

} // namespace wordrules
