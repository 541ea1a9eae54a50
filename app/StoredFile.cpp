#include "app/StoredFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace StoredFile {

ReadResult readChecked(const QString& path, qint64 cap)
{
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return {ReadStatus::Missing, {}};
    // Only regular files: opening a pipe would block, and a device can be read without end.
    if (!info.isFile() || info.size() > cap)
        return {ReadStatus::Unreadable, {}};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {ReadStatus::Unreadable, {}};
    // The size may change between the look and the read; never hold more than the cap.
    QByteArray bytes = file.read(cap + 1);
    if (bytes.size() > cap || file.error() != QFileDevice::NoError)
        return {ReadStatus::Unreadable, {}};
    return {ReadStatus::Ok, bytes};
}

std::optional<QByteArray> read(const QString& path, qint64 cap)
{
    ReadResult result = readChecked(path, cap);
    if (!result.ok())
        return std::nullopt;
    return std::move(result.bytes);
}

bool write(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace StoredFile
