/*
 * Reads and writes the two spelling numbers as the text "seconds,record," through StoredFile.
 */
#include "app/SpellingSettings.h"

#include "app/NumericText.h"
#include "app/StoredFile.h"

SpellingSettings SpellingSettings::parse(const QString& text)
{
    SpellingSettings s;
    const qint64 seconds = wholeNumberReading(text);
    // Anything under 60 falls back: "30" and "0" give 180, while "60" stays 60.
    s.levelTime = seconds > 59 ? seconds : kDefaultLevelTime;
    const qsizetype comma = text.indexOf(QLatin1Char(','));
    // "120,450," gives a record of 450; "95" has no comma, so 95 is both the seconds and the
    // record.
    s.highScore = wholeNumberReading(comma < 0 ? QStringView(text) : QStringView(text).sliced(comma + 1));
    return s;
}

SpellingSettings SpellingSettings::load(const QString& path)
{
    const auto bytes = StoredFile::read(path);
    return bytes ? parse(QString::fromUtf8(*bytes)) : SpellingSettings();
}

QString SpellingSettings::toText() const
{
    return QString::number(levelTime) + QLatin1Char(',') + QString::number(highScore) + QLatin1Char(',');
}

bool SpellingSettings::save(const QString& path) const
{
    return StoredFile::write(path, toText().toUtf8());
}
