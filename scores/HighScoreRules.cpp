/*
 * Implements the recording rules on top of HighScoreTable's access by row and field. findPlace
 * reads stored scores, cleanName filters typed text, insertEntry shifts rows and writes one, and
 * shortDate builds the stored date. A -1 from findPlace is refused by insertEntry's range check.
 */
#include "scores/HighScoreRules.h"

#include "app/HighScoreTable.h"

#include <QList>

namespace highscores {
namespace {

// The character ranges of the XML 1.0 Char production, so surrogate code points and U+FFFE and
// U+FFFF are dropped.
bool isXmlChar(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD)
        || (c >= 0x10000 && c <= 0x10FFFF);
}

} // namespace

int findPlace(const QDomDocument& table, qint64 score)
{
    int place = -1;
    // Scans bottom up so the last overwrite is the best beaten row: with stored 500, 300, 300, 100
    // and score 300, only row 3 is beaten, giving place 3.
    for (int n = HighScoreTable::kEntries - 1; n >= 0; --n) {
        // A score that does not parse reads as 0, so any positive score beats it.
        const double v = HighScoreTable::field(table, n, HighScoreTable::Score).toDouble();
        if (double(score) > v)
            place = n;
    }
    return place;
}

QString cleanName(const QString& typed)
{
    QString out;
    out.reserve(typed.size());
    for (char32_t c : typed.toUcs4()) {
        if (c == '\n' || c == '\r' || c == '\t')
            out += QLatin1Char(' ');
        else if (isXmlChar(c))
            out += QString::fromUcs4(&c, 1);
    }
    return out.trimmed();
}

bool insertEntry(QDomDocument& table, int place, const QString& name, qint64 score, const QString& date)
{
    using namespace HighScoreTable;
    if (place < 0 || place >= kEntries)
        return false;
    if (!readableByPosition(table))
        table = defaultTable();
    // Copies from the bottom up so each row is read before it is overwritten, and the old last row
    // is lost.
    for (int i = kEntries - 1; i > place; --i)
        for (Field f : {Name, Score, Date})
            setField(table, i, f, field(table, i - 1, f));
    setField(table, place, Name, name);
    setField(table, place, Score, QString::number(score));
    setField(table, place, Date, date);
    return true;
}

QString shortDate(const QLocale& locale, QDate date)
{
    QString pattern =
        locale.language() == QLocale::C ? QStringLiteral("M/d/yy") : locale.dateFormat(QLocale::ShortFormat);
    pattern.replace(QStringLiteral("yyyy"), QStringLiteral("yy"));
    // Native digits of some scripts are far wider than the column in the fonts at hand.
    return QLocale::c().toString(date, pattern);
}

} // namespace highscores
