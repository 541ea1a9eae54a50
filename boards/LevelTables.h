#pragma once
// The designed levels of Game A and Game B as data, one table per game, and the rules that make every
// later level.

#include "app/Vocabulary.h"

#include <array>

namespace levels {

// Random tries for special tiles: each draws a square of 14..131 and, unless it is a hole, gives it the
// kind (a wild kind also makes the caption "?"). When kindLo < kindHi each try draws its kind too.
struct RandomTries {
    int count = 0;
    qint64 kindLo = 0;
    qint64 kindHi = 0;
};

// One designed level. Layout rows run top to bottom over the playable area, columns left to right:
//   '.' keeps its pool letter     '#' hole
//   'C' change tile               'D' dissolve tile
//   '+' takes a fresh pool letter once the rest of the layout is laid, in reading order
struct DesignedLevel {
    qint64 requirement;
    qint64 time;
    const char* title;                  // nullptr: the standard "Level N"
    std::array<const char*, 10> rows;
    RandomTries tries;
};

struct GameTable {
    std::array<DesignedLevel, 10> designed;
    qint64 requirementAtLevel10;        // generated levels add 150 points a level to this
};

const GameTable& gameA();
const GameTable& gameB();

// The designed level, or nullptr when the level is generated.
const DesignedLevel* designedLevel(const GameTable& game, qint64 level);

// Generated levels: random hole draws, requirement and time for level L.
qint64 generatedHoleDraws(qint64 level);
qint64 generatedRequirement(const GameTable& game, qint64 level);
qint64 generatedTime(qint64 level);

} // namespace levels
