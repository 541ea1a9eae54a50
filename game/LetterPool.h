#pragma once
// The letter pool every new board letter comes from: 96 weighted letters in Game A and Game B, and
// the characters of the spelling words in the spelling style.

#include <QString>
#include <QStringList>
#include <utility>

class RandomSource;

namespace letterpool {

inline constexpr qint64 kGameSize = 96;   // the Game A and Game B pool's size, the usual draw range

// The pool's entries for a game style (0 Game A, 1 Game B, 2 Spelling List), in pool order; the
// pool array itself keeps an unused empty element before them.
QStringList entries(qint64 gameStyle, const QStringList& spellingList);

// A word's characters, each as a text of its own. Texts of one character are shared, so a long list
// costs a list entry per character and no text of its own.
QStringList characters(const QString& word);

// One pool letter: element random.InRange(1, upper) of pool (element 0 is never drawn). A pool
// without entries gives an empty string and draws nothing; a range beyond the pool stays inside it.
QString draw(const QStringList& pool, qint64 upper, RandomSource& random);

// The letter strip cell of a caption (A = 0); an empty caption has none (-1).
inline qint64 letterIndex(const QString& caption) { return caption.isEmpty() ? -1 : caption.at(0).unicode() - 65; }

} // namespace letterpool
