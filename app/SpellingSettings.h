#pragma once
// "Spelling.ini": one line without line end, the seconds per level and the spelling record score,
// each followed by ",".

#include <QString>

struct SpellingSettings {
    static constexpr qint64 kDefaultLevelTime = 180;

    qint64 levelTime = kDefaultLevelTime;
    qint64 highScore = 0;

    // Reads a stored text: the number it begins with is the seconds (below 60 gives 180), the number
    // after its first comma (or the whole text's, without a comma) the record. Numbers are cut toward
    // zero and held within the 64-bit range.
    static SpellingSettings parse(const QString& text);
    // The settings of the file; the defaults when it does not exist or cannot be opened.
    static SpellingSettings load(const QString& path);

    QString toText() const;   // "seconds,record,"
    // Replaces the file whole; false (the old file untouched) when it cannot be written.
    bool save(const QString& path) const;
};
