#pragma once
// The stored files of the data folder are read whole and written whole. A write goes through
// QSaveFile, so a crash or a full disk never leaves a half-written file behind.

#include <QByteArray>
#include <QString>
#include <optional>

namespace StoredFile {

// What a read found. Unreadable covers a file that exists but cannot be opened, one that is not a
// regular file (a folder, a pipe, a device) and one larger than the cap: a later save must not
// treat such a file as if it were empty.
enum class ReadStatus { Ok, Missing, Unreadable };

struct ReadResult {
    ReadStatus status = ReadStatus::Missing;
    QByteArray bytes;   // only with Ok
    bool ok() const { return status == ReadStatus::Ok; }
};

// The most the game reads of a settings file or a table, and of a word list.
inline constexpr qint64 kSmallFileCap = qint64(1) << 20;
inline constexpr qint64 kWordListCap = qint64(8) << 20;

ReadResult readChecked(const QString& path, qint64 cap = kSmallFileCap);
// The file's bytes; nullopt when it is missing or unreadable (see ReadStatus).
std::optional<QByteArray> read(const QString& path, qint64 cap = kSmallFileCap);
// Replaces the file with `bytes`; false (and the old file left as it was) when that fails.
bool write(const QString& path, const QByteArray& bytes);

} // namespace StoredFile
