#pragma once
// The stored files of the data folder are read whole and written whole. A write goes through
// QSaveFile, so a crash or a full disk never leaves a half-written file behind.

#include <QByteArray>
#include <QString>
#include <optional>

namespace StoredFile {

// The file's bytes; nullopt when it does not exist or cannot be opened for reading.
std::optional<QByteArray> read(const QString& path);
// Replaces the file with `bytes`; false (and the old file left as it was) when that fails.
bool write(const QString& path, const QByteArray& bytes);

} // namespace StoredFile
