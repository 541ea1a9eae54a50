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
    for (const QString& part : text.split(QLatin1Char(','))) {
        if (!part.trimmed().isEmpty())
            words.append(part);
    }
    return words;
}

QStringList parseEntries(const QString& text)
{
    QStringList parts = text.split(QLatin1Char(','));
    QStringList entries;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const bool blank = parts[i].trimmed().isEmpty();
        if (i + 1 < parts.size())
            entries.append(blank ? QString() : parts[i]);
        else if (!blank)
            entries.append(parts[i]);
    }
    return entries;
}

QString format(const QStringList& words)
{
    QString text;
    for (const QString& word : words)
        text += word + QLatin1Char(',');
    return text;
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

std::optional<QStringList> read(const QString& path)
{
    Loaded loaded = load(path);
    if (loaded.status != StoredFile::ReadStatus::Ok)
        return std::nullopt;
    return std::move(loaded.words);
}

bool write(const QString& path, const QStringList& words)
{
    return StoredFile::write(path, format(words).toUtf8());
}

} // namespace WordListFile
