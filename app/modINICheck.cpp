#include "app/modINICheck.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <filesystem>

namespace fs = std::filesystem;

namespace modINICheck {
namespace {

fs::path toPath(const QString& s)
{
    return fs::path(QFile::encodeName(s).toStdString());
}

void copyOnce(const QString& name)
{
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (dataHome.isEmpty() || name.isEmpty())
        return;
    std::error_code ec;
    const fs::path newPlace = toPath(dataHome) / toPath(name);
    // Anything at the new place, even a dangling link, means there is nothing to copy; so does a
    // place whose state cannot be read (type "none").
    if (fs::symlink_status(newPlace, ec).type() != fs::file_type::not_found)
        return;

    const QString configHome = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (configHome.isEmpty())
        return;
    const fs::path oldPlace = toPath(configHome) / toPath(name);
    if (!fs::is_directory(oldPlace, ec))
        return;
    const fs::path source = fs::canonical(oldPlace, ec);
    if (ec)
        return;

    if (!QDir().mkpath(dataHome))
        return;
    // The temporary sibling lies on the same file system, so the rename is atomic; it removes
    // itself, with whatever a failed copy left in it.
    QTemporaryDir staging(dataHome + QLatin1Char('/') + name + QStringLiteral(".copy-XXXXXX"));
    if (!staging.isValid())
        return;
    const fs::path staged = toPath(staging.path()) / toPath(name);
    fs::copy(source, staged, fs::copy_options::recursive | fs::copy_options::copy_symlinks, ec);
    if (ec)
        return;
    fs::rename(staged, newPlace, ec);
}

} // namespace

void CheckINILocation(const QString& name)
{
    try {
        copyOnce(name);
    } catch (...) {
        // The copy is a courtesy: start-up goes on and creates a fresh data folder.
    }
}

} // namespace modINICheck
