#include "app/Module1.h"

#include <QStandardPaths>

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
    myMusic = nullptr;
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

// Filled in by the application shell.
void PlayMusic(qint64) {}
void StopMusic() {}
QString GetMusicFile(const QString&) { return {}; }
void ShowHelp() {}
void SaveHighScores() {}

} // namespace Module1
