#pragma once
// The comma-terminated word lists ("SpellingList.txt", "AddedWords.txt"): every word followed by ",",
// nothing else (no spaces, no line ends). Start-up, the word-list editors and the import all read
// through decode() and write UTF-8 without a byte-order mark.

#include "app/StoredFile.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringTokenizer>

namespace WordListFile {

// The text of stored or imported bytes. A byte-order mark names the encoding and is dropped; other
// bytes are UTF-8 when they are valid UTF-8, and Latin-1 otherwise, so an older or hand-edited file
// never turns into replacement characters that the next save would keep.
QString decode(const QByteArray& bytes);

// Calls `use` with each part between commas that is not blank once trimmed, in file order, as it
// stands (untrimmed, in its own case); the part after the last comma counts too. The parts are
// views into `text`: a list of tiny words near the read cap costs no string per blank part.
template <class Use>
void forEachWord(QStringView text, Use use)
{
    for (QStringView part : QStringTokenizer(text, u','))
        if (!part.trimmed().isEmpty())
            use(part);
}

// The words forEachWord finds.
QStringList parse(const QString& text);
// The spelling list as start-up reads it: one entry per comma, each part kept in its place as it
// stands, a blank part as an empty entry; a last word without its comma is kept too.
QStringList parseEntries(const QString& text);
// Every word followed by ",".
QString format(const QStringList& words);
// The bytes a list is stored as: format() in UTF-8.
QByteArray bytes(const QStringList& words);
// Whether a list stored as that many bytes can be read back: no more than the word-list cap.
inline bool fits(qint64 storedBytes) { return storedBytes <= StoredFile::kWordListCap; }

// A file's decoded text, up to the word-list cap. `status` tells a missing file from one that
// exists but could not be read (see StoredFile::ReadStatus); `text` is empty unless it is Ok.
struct Text {
    StoredFile::ReadStatus status = StoredFile::ReadStatus::Missing;
    QString text;
    bool ok() const { return status == StoredFile::ReadStatus::Ok; }
};
Text readText(const QString& path);

struct Loaded {
    StoredFile::ReadStatus status = StoredFile::ReadStatus::Missing;
    QStringList words;   // empty unless status is Ok
};
Loaded load(const QString& path);
// What a write did; the old file is untouched unless it is Written.
enum class WriteResult { Written, TooLarge, Failed };
// Replaces the file whole, unless the list would not fit and could never be read back (TooLarge) or
// the file cannot be written (Failed).
WriteResult writeChecked(const QString& path, const QStringList& words);
// True when writeChecked wrote the file.
bool write(const QString& path, const QStringList& words);

} // namespace WordListFile
