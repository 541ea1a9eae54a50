#include "app/Module1.h"

#include "app/Assets.h"
#include "app/HighScoreTable.h"
#include "app/SpellingSettings.h"
#include "app/StoredFile.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

namespace Module1 {

void ResetGlobals()
{
    Words.clear();
    WildIndex = 0;
    myHighScores = QDomDocument();
    LastHighScoreName.clear();
    UseSounds = false;
    mypLetters = QImage();
    myGameStyle = gamestyle::GameA;
    myHighScores2 = QDomDocument();
    UseBackMusic = false;
    myMusic.clear();
    ShowPlays = false;
    r.reset();
    SpellingList.clear();
    SpellingMax = 0;
    SpellingHighScore = 0;
    SpellingLevelTime = 0;
    aniStar = QList<QImage>(10);
    ShowFlash = false;
    unreadTableFiles.clear();
    unreplaceableFiles.clear();
}

void ShowMessageBox(const QString& message, qint64 icon)
{
    MessageSpec spec;
    spec.message = message;
    spec.icon = int(icon);
    spec.actionText = QStringLiteral("Close Message");
    services().messageBox(spec);
}

DialogButton Confirm(const QString& message, const QString& actionText, const QString& cancelText)
{
    MessageSpec spec;
    spec.message = message;
    spec.icon = 3;
    spec.actionText = actionText;
    spec.cancelText = cancelText;
    return services().messageBox(spec);
}

void PlaySound(const QString& name)
{
    if (UseSounds)
        services().playSound(name);
}

QString DataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QStringLiteral("/Quillmere");
}

QString DataFile(const QString& name)
{
    return DataFolder() + QLatin1Char('/') + name;
}

void PlayMusic(qint64 track)
{
    if (!UseBackMusic)
        return;   // a track that plays goes on
    if (track < 1)
        track = r->InRange(1, 3);
    static const QStringList files{QStringLiteral("Wordone.mp3"), QStringLiteral("Wordtwo.mp3"),
                                   QStringLiteral("Wordthree.mp3")};
    if (track > files.size())
        return;
    const QString file = GetMusicFile(files[track - 1]);
    if (file.isEmpty())
        return;
    StopMusic();
    // A file that is not there opens as no sound: nothing plays, and nothing is held.
    myMusic = QFileInfo(file).isFile() ? file : QString();
    if (!myMusic.isEmpty())
        services().playMusic(myMusic);
}

void StopMusic()
{
    if (!myMusic.isEmpty())
        services().stopMusic();
}

QString GetMusicFile(const QString& name)
{
    const QString package = Assets::packageDir();
    if (package.isEmpty())
        return {};
    return package + QStringLiteral("/Music/") + name;
}

void ShowHelp()
{
    // The page beside the application wins over the one in the resources.
    const QString candidates[] = {Assets::packageDir() + QStringLiteral("/help/index.html"),
                                  Assets::resourcesDir() + QStringLiteral("/help/index.html")};
    for (const QString& page : candidates) {
        if (QFileInfo(page).isFile()) {
            // With nothing to open it (no browser or desktop launcher) the player can still open the
            // page by hand, given where it is.
            if (!services().openUrl(QUrl::fromLocalFile(page)))
                ShowMessageBox(QStringLiteral("The help page could not be opened: no program is set up to open "
                                              "it. You can open it by hand:\n\n%1")
                                   .arg(QDir::toNativeSeparators(QFileInfo(page).absoluteFilePath())),
                               2);
            return;
        }
    }
    ShowMessageBox(QStringLiteral("Error finding help file."), 2);
}

namespace {

// What the player is told of a stored file that could not be read: where it was kept, and (for the
// settings files) that it could not be moved, so nothing can be saved over it.
struct UnreadNotice {
    const QString& name;
    const char* kept;
    const char* refused;   // nullptr: the caller tells it
};

const UnreadNotice& unreadNotice(const QString& name)
{
    static const char* const oldTable = "The old high scores could not be read, so a new table was started. "
                                        "The old file was kept as %1.";
    static const UnreadNotice notices[] = {
        {datafile::kHighScoresA, oldTable, nullptr},
        {datafile::kHighScoresB, oldTable, nullptr},
        {datafile::kPreferences,
         "The old preferences could not be read, so new ones were started. The old file was kept as %1.",
         "Your preferences file could not be read or replaced, so your preferences cannot be saved."},
        {datafile::kSpellingSettings,
         "The old spelling settings could not be read, so new ones were started. The old file was kept as %1.",
         "Your spelling settings file could not be read or replaced, so your time per level and spelling record "
         "cannot be saved."},
    };
    for (const UnreadNotice& n : notices)
        if (n.name == name)
            return n;
    Q_UNREACHABLE();
}

} // namespace

bool keepUnreadFile(const QString& name)
{
    const QString path = DataFile(name);
    const QFileInfo old(path);
    if (!old.exists() && !old.isSymLink())
        return true;   // gone since it was read: nothing to keep
    const UnreadNotice& notice = unreadNotice(name);
    const QString kept = StoredFile::keepAside(path, QStringLiteral(".bad"));
    if (kept.isEmpty()) {
        if (notice.refused && !unreplaceableFiles.contains(name)) {
            unreplaceableFiles.append(name);
            ShowMessageBox(QString::fromUtf8(notice.refused), 1);
        }
        return false;
    }
    ShowMessageBox(QString::fromUtf8(notice.kept).arg(QDir::toNativeSeparators(kept)), 1);
    return true;
}

StyleTable highScoresOf(qint64 style)
{
    switch (style) {
    case gamestyle::GameA: return {&myHighScores, datafile::kHighScoresA};
    case gamestyle::GameB: return {&myHighScores2, datafile::kHighScoresB};
    default: return {};
    }
}

void SaveHighScores()
{
    const StyleTable chosen = highScoresOf(myGameStyle);
    const QDomDocument* table = chosen.table;
    const QString& name = chosen.file;
    if (!table)
        return;   // the spelling style keeps no table
    const QString errorSaving = QStringLiteral("Error saving high scores!");
    if (!QFileInfo(DataFolder()).isDir() || table->isNull()) {
        ShowMessageBox(errorSaving, 1);
        return;
    }
    const QString path = DataFile(name);
    if (unreadTableFiles.contains(name) && !keepUnreadFile(name)) {
        ShowMessageBox(errorSaving, 1);
        return;
    }
    unreadTableFiles.removeAll(name);
    switch (StoredFile::writeChecked(path, HighScoreTable::toText(*table))) {
    case StoredFile::WriteStatus::Ok:
        break;
    case StoredFile::WriteStatus::CannotCreate:
        ShowMessageBox(QStringLiteral("Error finding high scores file!"), 1);
        break;
    case StoredFile::WriteStatus::Failed:
        ShowMessageBox(errorSaving, 1);
        break;
    }
}

bool SaveSpellingSettings()
{
    const QString path = DataFile(datafile::kSpellingSettings);
    // The old file may hold a record that start-up could not read: it is kept, never written over.
    if (StoredFile::readChecked(path).status == StoredFile::ReadStatus::Unreadable
        && !keepUnreadFile(datafile::kSpellingSettings))
        return true;   // refused, and the player was told
    return SpellingSettings{.levelTime = SpellingLevelTime, .highScore = SpellingHighScore}.save(path);
}

} // namespace Module1
