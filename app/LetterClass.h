#pragma once
#include "app/Vocabulary.h"

#include <QString>

// One board square.
class LetterClass {
public:
    QString Caption;   // one upper-case letter, marks::kWild for a wild tile, marks::kHole for a hole
    qint64 Left = 0;   // window x of the top-left corner
    qint64 Top = 0;    // window y of the top-left corner
    qint64 Type = displaystate::Normal;   // the display state
};
