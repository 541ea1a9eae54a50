#include "app/WordListFile.h"

#include <QStringDecoder>

namespace WordListFile {

QString decode(const QByteArray& bytes)
{
    if (const auto marked = QStringConverter::encodingForData(bytes)) {
        QStringDecoder decoder(*marked);   // drops the mark
        return decoder(bytes);
    }
    // Stateless: a sequence cut short at the end is an error too, not silently held back.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = utf8(bytes);
    return utf8.hasError() ? QString::fromLatin1(bytes) : text;
}

QStringList parse(const QString& text)
{
    QStringList words;
    forEachWord(text, [&words](QStringView word) { words.append(word.toString()); });
    return words;
}

QStringList parseEntries(const QString& text)
{
    // Part by part as views, into a list sized once: a list near the read cap has millions of
    // entries, and a list of all its parts beside them would double the memory.
    QStringList entries;
    entries.reserve(text.count(QLatin1Char(',')) + 1);
    for (qsizetype start = 0;;) {
        const qsizetype comma = text.indexOf(QLatin1Char(','), start);
        const QStringView part = QStringView(text).sliced(start, (comma < 0 ? text.size() : comma) - start);
        const bool blank = part.trimmed().isEmpty();
        if (comma < 0) {
            if (!blank)
                entries.append(part.toString());
            return entries;
        }
        entries.append(blank ? QString() : part.toString());
        start = comma + 1;
    }
}

QString format(const QStringList& words)
{
    QString text;
    for (const QString& word : words)
        text += word + QLatin1Char(',');
    return text;
}

QByteArray bytes(const QStringList& words)
{
    return format(words).toUtf8();
}

Text readText(const QString& path)
{
    const StoredFile::ReadResult read = StoredFile::readChecked(path, StoredFile::kWordListCap);
    return {read.status, read.ok() ? decode(read.bytes) : QString()};
}

Loaded load(const QString& path)
{
    const Text file = readText(path);
    return {file.status, file.ok() ? parse(file.text) : QStringList()};
}

WriteResult writeChecked(const QString& path, const QStringList& words)
{
    const QByteArray stored = bytes(words);
    if (!fits(stored.size()))
        return WriteResult::TooLarge;
    return StoredFile::write(path, stored) ? WriteResult::Written : WriteResult::Failed;
}

bool write(const QString& path, const QStringList& words)
{
    return writeChecked(path, words) == WriteResult::Written;
}

} // namespace WordListFile
