#pragma once
// The comma-terminated word lists ("SpellingList.txt", "AddedWords.txt"): every word followed by ",",
// nothing else (no spaces, no line ends). UTF-8 on both sides.

#include <QString>
#include <QStringList>
#include <optional>

namespace WordListFile {

// The parts between commas that are not blank once trimmed, in file order, each kept as it stands
// (untrimmed, in its own case); the part after the last comma counts too.
QStringList parse(const QString& text);
// Every word followed by ",".
QString format(const QStringList& words);

// The words of a file; nullopt when it does not exist or cannot be opened.
std::optional<QStringList> read(const QString& path);
// Replaces the file whole; false (the old file untouched) when it cannot be written.
bool write(const QString& path, const QStringList& words);

} // namespace WordListFile
