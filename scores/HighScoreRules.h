#pragma once
// The rules of the high-score tables, on the documents held in memory. Every node is reached by its
// position: the root's children 0..9 are the entries, an entry's children 0, 1, 2 are name, score, date.

#include <QDomDocument>
#include <QString>

namespace highscores {

inline constexpr int kEntries = 10;

// The best place 0..9 whose stored score is strictly below `score`, or -1. Ties go below.
int findPlace(const QDomDocument& table, qint64 score);

// Text of field 0..2 of entry 0..9; empty when the table lacks it.
QString field(const QDomDocument& table, int entry, int field);

// True when the table has ten entries of three fields (a missing text node is allowed: it is made
// on write).
bool hasTableShape(const QDomDocument& table);

// A typed name made safe for the table: characters XML cannot hold are dropped, line breaks and tabs
// become spaces, then the ends are trimmed.
QString cleanName(const QString& typed);

// Moves the entries below `place` down one (the last drops out) and writes the new entry at `place`.
// Refuses (returns false, changes nothing) a place outside 0..9 or a table without the table shape.
bool insertEntry(QDomDocument& table, int place, const QString& name, qint64 score, const QString& date);

// "Spelling.ini": seconds per level and the record, each followed by a comma, no line end.
QByteArray spellingSettingsText(qint64 levelTime, qint64 record);

} // namespace highscores
