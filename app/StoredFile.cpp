#include "app/StoredFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

WriteStatus writeChecked(const QString& path, const QByteArray& bytes)
{
    // A pipe, a device or a folder in the file's place, or a link to one, is not the program's to
    // replace; the file aside would also be made beside a link's target.
    const QFileInfo existing(path);
    if (existing.exists() && !existing.isFile())
        return WriteStatus::CannotCreate;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return WriteStatus::CannotCreate;
    // QSaveFile::commit() renames the file into place even when flushing its buffer failed, so
    // every step is checked here first. A file system that cannot sync (EINVAL) still counts as
    // written; any other sync error means the bytes may never reach the disk.
    const bool written = file.write(bytes) == bytes.size() && file.flush()
        && (::fsync(file.handle()) == 0 || errno == EINVAL);
    if (!written) {
        file.cancelWriting();
        return WriteStatus::Failed;
    }
    return file.commit() ? WriteStatus::Ok : WriteStatus::Failed;
}

bool write(const QString& path, const QByteArray& bytes)
{
    return writeChecked(path, bytes) == WriteStatus::Ok;
}

QString keepAside(const QString& path, const QString& suffix)
{
    const QByteArray from = QFile::encodeName(path);
    for (int n = 1; n < 1000; ++n) {
        const QString target = path + suffix + (n > 1 ? QString::number(n) : QString());
        const QByteArray to = QFile::encodeName(target);
        if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
            return target;
        if (errno == EEXIST)
            continue;
        if (errno != EINVAL && errno != ENOSYS)
            return {};
        // A file system without the no-replace rename: look before moving.
        struct stat taken;
        if (::lstat(to.constData(), &taken) == 0)
            continue;
        return ::rename(from.constData(), to.constData()) == 0 ? target : QString();
    }
    return {};
}

} // namespace StoredFile
