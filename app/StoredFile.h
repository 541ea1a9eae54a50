#pragma once
// The stored files of the data folder are read whole and written whole. A write goes to a file aside
// and replaces the old one only when every byte of it is on disk, so a crash or a full disk never
// leaves a half-written file behind.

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

// The most the game reads of a settings file or a table, and of a word list. A word list at its
// cap holds more words than the whole dictionary; a spelling list that large still plays, where a
// larger one would make every level's board generation slow and its memory huge.
inline constexpr qint64 kSmallFileCap = qint64(1) << 20;
inline constexpr qint64 kWordListCap = qint64(1) << 20;

ReadResult readChecked(const QString& path, qint64 cap = kSmallFileCap);
// The file's bytes; nullopt when it is missing or unreadable (see ReadStatus).
std::optional<QByteArray> read(const QString& path, qint64 cap = kSmallFileCap);

// What a write did. CannotCreate: the file aside could not be made (no folder, no permission);
// Failed: a later step failed (a full disk, a size limit, the final rename). Either way the old
// file is as it was.
enum class WriteStatus { Ok, CannotCreate, Failed };

WriteStatus writeChecked(const QString& path, const QByteArray& bytes);
// Replaces the file with `bytes`; false (and the old file left as it was) when that fails.
bool write(const QString& path, const QByteArray& bytes);

// Moves whatever stands at `path` (a file, a link, a folder) to `path + suffix`, or, when that name
// is taken, to `path + suffix` followed by 2, 3, ...; nothing that exists is ever replaced. Returns
// the new path, or an empty string when the move failed.
QString keepAside(const QString& path, const QString& suffix);

} // namespace StoredFile
