#include "app/WordListFile.h"

#include "app/StoredFile.h"

namespace WordListFile {

QStringList parse(const QString& text)
{
    QStringList words;
    for (const QString& part : text.split(QLatin1Char(','))) {
        if (!part.trimmed().isEmpty())
            words.append(part);
    }
    return words;
}

QString format(const QStringList& words)
{
    QString text;
    for (const QString& word : words)
        text += word + QLatin1Char(',');
    return text;
}

std::optional<QStringList> read(const QString& path)
{
    const auto bytes = StoredFile::read(path, StoredFile::kWordListCap);
    if (!bytes)
        return std::nullopt;
    return parse(QString::fromUtf8(*bytes));
}

bool write(const QString& path, const QStringList& words)
{
    return StoredFile::write(path, format(words).toUtf8());
}

} // namespace WordListFile
