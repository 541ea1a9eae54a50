#include "app/iniClass.h"

#include "app/StoredFile.h"

#include <QFileInfo>

namespace {
constexpr QChar CR = QChar(13);
constexpr QChar LF = QChar(10);

// Where a value that starts at `from` ends: the first CR, or a line feed in a line that lacks its
// CR, so a file edited elsewhere never loses the lines after the value; -1 when neither follows.
qsizetype valueEnd(const QString& text, qsizetype from)
{
    for (qsizetype i = from; i < text.size(); ++i)
        if (text[i] == CR || text[i] == LF)
            return i;
    return -1;
}
} // namespace

iniClass::iniClass(const QString& file) : iniFileName(file) {}

QString iniClass::lookUp(const QString& text, const QString& section, const QString& key)
{
    // The header must be followed directly by CR here (the update does not ask that).
    const qsizetype header = text.indexOf(QLatin1Char('[') + section + QLatin1Char(']') + CR, 0, Qt::CaseInsensitive);
    if (header < 0)
        return {};
    // The key is searched from the header to the end of the file, not only within the section.
    const QString afterHeader = text.mid(header + 1);
    const qsizetype match = afterHeader.indexOf(key + QLatin1Char('='), 0, Qt::CaseInsensitive);
    if (match < 0)
        return {};
    // From the match's second character to the line's end; the value follows the first "=" there.
    QString line = afterHeader.mid(match + 1);
    const qsizetype end = valueEnd(line, 0);
    if (end >= 0)
        line.truncate(end);
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    return equals < 0 ? QString() : line.mid(equals + 1);
}

qint64 iniClass::GetPreference(const QString& section, const QString& key, QString& value) const
{
    value.clear();
    if (iniFileName.isEmpty() || !QFileInfo::exists(iniFileName))
        return 0;
    // An unreadable file reads like a missing one, so its switches stay on.
    const auto bytes = StoredFile::read(iniFileName);
    if (!bytes)
        return 0;
    value = lookUp(QString::fromLatin1(*bytes), section, key);
    return value.size();
}

QString iniClass::withPreference(const QString& original, const QString& section, const QString& key,
                                 const QString& value)
{
    const QString keyLine = key + QLatin1Char('=') + value + CR;
    // A last line without its CR gets one, so no text runs into what is added after it.
    QString text = original;
    if (!text.isEmpty() && !text.endsWith(CR))
        text += CR;

    const QString headerText = QLatin1Char('[') + section + QLatin1Char(']');
    const qsizetype p = text.indexOf(headerText, 0, Qt::CaseInsensitive);
    if (p < 0)
        return text + headerText + CR + keyLine;

    const QString before = text.left(p);
    const qsizetype headerEnd = text.indexOf(CR, p);   // always found: the text ends with CR
    const QString header = text.mid(p, headerEnd - p + 1);
    const QString rest = text.mid(headerEnd + 1);

    // The section runs to the next line that begins with "["; a header straight after this one
    // leaves the section without lines.
    QString body;
    QString tail;
    if (rest.startsWith(QLatin1Char('['))) {
        tail = rest;
    } else {
        const qsizetype q = rest.indexOf(CR + QStringLiteral("["));
        body = q < 0 ? rest : rest.left(q + 1);
        tail = q < 0 ? QString() : rest.mid(q + 1);
    }

    const qsizetype k = body.indexOf(key + QLatin1Char('='), 0, Qt::CaseInsensitive);
    if (k < 0)
        return before + header + body + keyLine + tail;

    // Only the old value is replaced: the key keeps the spelling the file has. As in the lookup, the
    // "=" is searched from the match's second character.
    qsizetype equals = body.indexOf(QLatin1Char('='), k + 1);
    if (equals < 0)
        equals = k + key.size();
    // The line's own end stays as the file had it.
    const qsizetype lineEnd = valueEnd(body, equals);   // found: the body ends with CR
    return before + header + body.left(equals + 1) + value + body.mid(lineEnd) + tail;
}

void iniClass::SetPreference(const QString& section, const QString& key, const QString& value)
{
    // A missing file is created holding just the header and the key line.
    const StoredFile::ReadResult file = StoredFile::readChecked(iniFileName);
    if (file.status == StoredFile::ReadStatus::Unreadable) {
        if (!keepUnreadable)
            throw PreferenceFileError("The preferences file cannot be read: " + iniFileName.toStdString());
        if (!keepUnreadable())
            return;
    }
    // Read and written byte for byte, so an update leaves every other byte of the file as it was; the
    // program's own keys and values are ASCII.
    const QString text = QString::fromLatin1(file.bytes);
    if (!StoredFile::write(iniFileName, withPreference(text, section, key, value).toLatin1()))
        throw PreferenceFileError("The preferences file cannot be written: " + iniFileName.toStdString());
}
