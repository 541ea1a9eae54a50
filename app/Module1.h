#pragma once
// The program's shared state and shared helpers. Each global exists once for the whole run.

#include "app/Seams.h"
#include "app/Vocabulary.h"

#include <QDomDocument>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

namespace Module1 {

inline QString Words;                       // the dictionary string, every word framed by spaces
inline qint64 WildIndex = 0;                // square whose wild letter is being chosen
inline QDomDocument myHighScores;           // Game A table (null document: none yet)
inline QString LastHighScoreName;
inline bool UseSounds = false;
inline QImage mypLetters;                   // the 945 x 35 letter strip
inline qint64 myGameStyle = gamestyle::GameA;   // gamestyle::
inline QDomDocument myHighScores2;          // Game B table
inline bool UseBackMusic = false;
inline QString myMusic;                     // the music file last opened by PlayMusic; empty: none
inline bool ShowPlays = false;
inline std::unique_ptr<RandomSource> r;
inline QStringList SpellingList;
inline qint64 SpellingMax = 0;
inline qint64 SpellingHighScore = 0;
inline qint64 SpellingLevelTime = 0;
inline QList<QImage> aniStar = QList<QImage>(10);   // star frames in slots 0..8; slot 9 stays empty
inline bool ShowFlash = false;
// The table files ("HighScores.xml", "HighScores2.xml") that existed at start-up but could not be
// read. The first save over each moves the old file aside (keepUnreadFile); the name then leaves this
// list, and the next start finds the new table.
inline QStringList unreadTableFiles;
// The stored files the player was told this run cannot be read or replaced, so it is said once.
inline QStringList unreplaceableFiles;

// Puts every global back to its start value (the program's entry, and tests).
void ResetGlobals();

// The one notice and error box: icon 0 note, 1 caution, 2 stop; one button "Close Message".
void ShowMessageBox(const QString& message, qint64 icon);
// A confirmation dialog: icon 3, the action button is the default, the alternate button hidden.
DialogButton Confirm(const QString& message, const QString& actionText, const QString& cancelText);
// A play site: plays the named sound only while sound effects are on.
void PlaySound(const QString& name);

void PlayMusic(qint64 track);
void StopMusic();
QString GetMusicFile(const QString& name);   // empty when no item can be formed
void ShowHelp();
void SaveHighScores();
// Stores SpellingLevelTime and SpellingHighScore in "Spelling.ini". False when the write failed and
// the caller must say so; a file that can be neither read nor moved aside is not written over, and
// the player is told that once.
bool SaveSpellingSettings();

// Before the first write over a stored file of the data folder (by its name) that exists but cannot
// be read: moves it aside under a free name ("Quillmere.ini.bad", ".bad2", ...) and tells the player
// where it was kept. False when it could not be moved; then it must not be written over. For the
// settings files the player is told that once per run; a table's caller says it at every save.
bool keepUnreadFile(const QString& name);

// A game style's high-score table and the file it is stored in. The spelling style has none (a null
// table and no file): it keeps one record score, SpellingHighScore.
struct StyleTable {
    QDomDocument* table = nullptr;
    QString file;
};
StyleTable highScoresOf(qint64 style);

// The data folder ("Quillmere" in the user's application-data folder) and a file in it.
QString DataFolder();
QString DataFile(const QString& name);

// The names of the stored files in the data folder.
namespace datafile {
inline const QString kPreferences = QStringLiteral("Quillmere.ini");
inline const QString kAddedWords = QStringLiteral("AddedWords.txt");
inline const QString kSpellingList = QStringLiteral("SpellingList.txt");
inline const QString kSpellingSettings = QStringLiteral("Spelling.ini");
inline const QString kHighScoresA = QStringLiteral("HighScores.xml");
inline const QString kHighScoresB = QStringLiteral("HighScores2.xml");
} // namespace datafile

} // namespace Module1
