#include "app/Module1.h"

#include "app/Assets.h"
#include "app/HighScoreTable.h"

#include <QFileInfo>
#include <QSaveFile>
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
    myGameStyle = 0;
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
            // With nothing to open it (no browser or desktop launcher) the page is as good as missing.
            if (services().openUrl(QUrl::fromLocalFile(page)))
                return;
            break;
        }
    }
    ShowMessageBox(QStringLiteral("Error finding help file."), 2);
}

void SaveHighScores()
{
    const QDomDocument* table = nullptr;
    QString name;
    switch (myGameStyle) {
    case 0: table = &myHighScores; name = QStringLiteral("HighScores.xml"); break;
    case 1: table = &myHighScores2; name = QStringLiteral("HighScores2.xml"); break;
    default: return;   // the spelling style keeps no table
    }
    const QString errorSaving = QStringLiteral("Error saving high scores!");
    if (!QFileInfo(DataFolder()).isDir() || table->isNull()) {
        ShowMessageBox(errorSaving, 1);
        return;
    }
    // The old file stays whole until the new text is safely written.
    QSaveFile file(DataFile(name));
    if (!file.open(QIODevice::WriteOnly)) {
        ShowMessageBox(QStringLiteral("Error finding high scores file!"), 1);
        return;
    }
    const QByteArray bytes = HighScoreTable::toText(*table);
    if (file.write(bytes) != bytes.size())
        file.cancelWriting();
    if (!file.commit())
        ShowMessageBox(errorSaving, 1);
}

} // namespace Module1
