/*
 * Holds the Game A and Game B designed-level tables as function-local statics, built on first call
 * and returned by reference, plus the formulas for generated levels. designedLevel maps a 1-based
 * level to its table row or gives nullptr, and callers then use generatedHoleDraws,
 * generatedRequirement and generatedTime. The requirement formula continues from each table's
 * requirementAtLevel10.
 */
#include "boards/LevelTables.h"

namespace levels {

namespace {

// Zero tries, so a level with this value gets no random special tiles.
constexpr RandomTries none{};
// Ten dots: a layout row in which every square keeps its pool letter.
constexpr const char* plain = "..........";

} // namespace

const GameTable& gameA()
{
    // Each entry lists requirement, time, title (nullptr for the standard caption), ten layout
    // rows and random tries; the trailing 1200 is requirementAtLevel10.
    static const GameTable table{
        {{
            {350, 180, nullptr,
             {plain, plain, plain, plain, plain, plain, plain, plain, plain, plain}, none},
            {500, 180, nullptr,
             {"##########", plain, plain, plain, plain, plain, plain, plain, plain, "##########"}, none},
            {675, 180, nullptr,
             {"###....###", "##......##", "#........#", plain, plain,
              plain, plain, "#........#", "##......##", "###....###"}, none},
            {675, 180, nullptr,
             {"#........#", plain, plain, "...####...", "...####...",
              "...####...", "...####...", plain, plain, "#........#"}, none},
            {750, 180, nullptr,
             {"##########", "##########", "#........#", "#........#", "#........#",
              "#........#", "#........#", "#........#", "##########", "##########"}, none},
            {575, 180, nullptr,
             {"....##....", "....##....", "....##....", "....##....", "####..####",
              "####..####", "....##....", "....##....", "....##....", "....##...."}, none},
            {1125, 180, nullptr,
             {"##########", "##########", "##########", "####..####", "###....###",
              "##......##", "#........#", plain, plain, plain}, none},
            {560, 180, "Level 8 - No 3 letter words",
             {"##########", "##......##", "##......##", "##......##", "##......##",
              "##......##", "##......##", "##......##", "##......##", "##########"}, none},
            {1075, 180, nullptr,
             {"...#..#...", "...#..#...", "...#..#...", "##......##", "##......##",
              "##......##", "##......##", "...#..#...", "...#..#...", "...#..#..."}, none},
            // The frame's four corners are drawn anew: four more pool letters after the 118.
            {1150, 180, nullptr,
             {"#........#", ".+######+.", ".########.", ".#......#.", ".#......#.",
              ".#......#.", ".#......#.", ".########.", ".+######+.", "#........#"}, none},
        }},
        1200,
    };
    return table;
}

const GameTable& gameB()
{
    // Where a try's kindLo equals its kindHi, as in levels 3, 5, 6 and 9, every try gives that one
    // kind; the trailing 1225 is requirementAtLevel10.
    static const GameTable table{
        {{
            {300, 180, nullptr,
             {"##########", "#........#", plain, plain, plain,
              plain, plain, plain, "#........#", "##########"}, none},
            {400, 180, nullptr,
             {plain, plain, plain, "...CCCC...", "...CCCC...",
              "...CCCC...", "...CCCC...", plain, plain, plain}, none},
            {550, 180, nullptr,
             {".########.", "..######..", "...####...", "....##....", plain,
              plain, "....##....", "...####...", "..######..", ".########."},
             {10, tilekind::UseChange, tilekind::UseChange}},
            {750, 180, "Level 4 - No words ending with S",
             {"##########", "##......##", "##......##", "##......##", "##......##",
              "##......##", "##......##", "##......##", "##......##", "##########"}, none},
            {650, 180, nullptr,
             {plain, plain, plain, plain, plain, plain, plain, plain, plain, plain},
             {30, tilekind::OneUse, tilekind::OneUse}},
            // A wall that no word can cross splits the board in two halves.
            {700, 180, nullptr,
             {"#...##...#", "....##....", "....##....", "...####...", "...####...",
              "....##....", "....##....", "....##....", "....##....", "#...##...#"},
             {40, tilekind::Time, tilekind::Time}},
            {725, 180, nullptr,
             {"DD..DD..DD", "DD..DD..DD", "..DD..DD..", "..DD..DD..", "DD..DD..DD",
              "DD..DD..DD", "..DD..DD..", "..DD..DD..", "DD..DD..DD", "DD..DD..DD"}, none},
            {200, 20, "Level 8 - Hurry Up!",
             {plain, plain, plain, plain, plain, plain, plain, plain, plain, plain}, none},
            {1200, 180, nullptr,
             {plain, plain, plain, plain, plain, plain, plain, plain, plain, plain},
             {51, tilekind::Wild, tilekind::Wild}},
            {1200, 180, nullptr,
             {plain, plain, plain, plain, plain, plain, plain, plain, plain, plain},
             {60, tilekind::Wild, tilekind::UseChange}},
        }},
        1225,
    };
    return table;
}

const DesignedLevel* designedLevel(const GameTable& game, qint64 level)
{
    // Only levels 1..10 have a designed row; level 0, negatives and level 11 onwards give nullptr
    // and are generated.
    if (level < 1 || level > qint64(game.designed.size()))
        return nullptr;
    // Levels are 1-based and the array is 0-based, so level 1 is element 0.
    return &game.designed[size_t(level - 1)];
}

qint64 generatedHoleDraws(qint64 level)
{
    // Three hole draws per level, for example 33 at level 11; a level of 0 or below gets none.
    return level > 0 ? 3 * level : 0;
}

qint64 generatedRequirement(const GameTable& game, qint64 level)
{
    // At level 10 this gives requirementAtLevel10 exactly; Game A level 11 needs 150 + 1200 =
    // 1350, and Game B level 12 needs 300 + 1225 = 1525.
    return 150 * (level - 10) + game.requirementAtLevel10;
}

qint64 generatedTime(qint64 level)
{
    // Level 11 gives 205 - 35 = 170 s, level 14 gives 65 s, and level 15 gives 30 s.
    const qint64 t = 205 - 35 * (level - 10);
    // t > 29 means t >= 30, so from level 15 on the time stays at 30 s; level 16 would compute -5
    // and gets 30.
    return t > 29 ? t : 30;
}

} // namespace levels
