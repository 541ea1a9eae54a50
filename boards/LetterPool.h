#pragma once
// The letter pool every new board letter comes from: 96 weighted letters in Game A and Game B, and
// the characters of the spelling words in the spelling style.

#include "app/Vocabulary.h"

#include <QString>
#include <QStringList>
#include <utility>

class RandomSource;

namespace letterpool {

inline constexpr qint64 kGameSize = 96;   // the Game A and Game B pool's size, the usual draw range

// The pool's entries for a game style (gamestyle::), in pool order; the
// pool array itself keeps an unused empty element before them.
QStringList entries(qint64 gameStyle, const QStringList& spellingList);

// A word's characters, each as a text of its own. Texts of one character are shared, so a long list
// costs a list entry per character and no text of its own.
QStringList characters(const QString& word);

// One pool letter: element random.InRange(1, upper) of pool (element 0 is never drawn). A pool
// without entries gives an empty string and draws nothing; a range beyond the pool stays inside it.
QString draw(const QStringList& pool, qint64 upper, RandomSource& random);

} // namespace letterpool
