#pragma once
// The rules of recording a high score, on the tables held in memory (read and written by position
// through HighScoreTable).

#include <QDate>
#include <QDomDocument>
#include <QLocale>
#include <QString>

namespace highscores {

// The best place 0..9 whose stored score is strictly below `score`, or -1. Ties go below.
int findPlace(const QDomDocument& table, qint64 score);

// A typed name made safe for the table: characters XML cannot hold are dropped, line breaks and tabs
// become spaces, then the ends are trimmed.
QString cleanName(const QString& typed);

// Moves the entries below `place` down one (the last drops out) and writes the new entry at `place`.
// Refuses (returns false, changes nothing) a place outside 0..9. A table that cannot be read by
// position is first replaced by the default table.
bool insertEntry(QDomDocument& table, int place, const QString& name, qint64 score, const QString& date);

// The date stored with a new entry: the locale's numeric short form (the C locale's, which names the
// month, replaced by month/day/year), with a two-digit year and ASCII digits, so that it fits the
// table's date column in every locale.
QString shortDate(const QLocale& locale, QDate date);

} // namespace highscores
