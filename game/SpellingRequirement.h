#pragma once
// How many words a spelling-list level asks for: the list words the player can see on the shown
// board, trace and have accepted by the word check. Pure: the game window applies it.

#include "boards/cSpelling.h"

#include <QString>
#include <QStringList>

namespace spelling {

// The list words the level can ask for, each once (upper case, as the tiles spell it).
QStringList countableWords(const QStringList& list, const QString& dictionary, qint64 level);

// The board as the player sees it: a square whose caption is not one letter A to Z shows no letter
// (a hole, a wild mark, anything else an imported list brought), so no word is traced through it.
Captions visibleLetters(const Captions& shown);

// The level requirement: the countable words that can be traced on the shown board.
qint64 levelRequirement(const Captions& shown, const QStringList& list, const QString& dictionary, qint64 level);

} // namespace spelling
