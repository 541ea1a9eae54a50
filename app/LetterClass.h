#pragma once
#include <QString>

// One board square.
class LetterClass {
public:
    QString Caption;   // one upper-case letter, "?" for a wild tile, "#" for a hole
    qint64 Left = 0;   // window x of the top-left corner
    qint64 Top = 0;    // window y of the top-left corner
    qint64 Type = 0;   // display state 0..4
};
