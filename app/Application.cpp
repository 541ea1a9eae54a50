#include "app/Application.h"

#include "app/Assets.h"
#include "app/HighScoreTable.h"
#include "app/LetterStrip.h"
#include "app/MenuBar1.h"
#include "app/Module1.h"
#include "app/NumericText.h"
#include "app/QuillWindow.h"
#include "app/SpellingSettings.h"
#include "app/StoredFile.h"
#include "app/WindowSwitch.h"
#include "app/WordListFile.h"
#include "app/iniClass.h"
#include "app/modINICheck.h"

#include <QAction>
#include <QDir>
#include <exception>

Application::Application(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Quillmere"));
    setApplicationVersion(QStringLiteral(QUILLMERE_VERSION));
    setProperty("LongVersion", QStringLiteral(QUILLMERE_LONG_VERSION));
    // The shared menu bar exists from here on; the application binds no command to it.
    connect(&menuBar1(), &MenuBar1::aboutToShowMenu, this, &Application::Event_EnableMenuItems);
    connect(this, &QCoreApplication::aboutToQuit, this, &Application::Event_Close);
}

Application::~Application() = default;

Application& App()
{
    return *static_cast<Application*>(QCoreApplication::instance());
}

void Application::Event_Open()
{
    setQuitOnLastWindowClosed(true);
    modINICheck::CheckINILocation(QStringLiteral("Quillmere"));
    Initialize();
    // The welcome window reads the game style and starts the music, so it comes after Initialize.
    windowSwitch().welcome()->show();
}

void Application::Initialize()
{
    Module1::r = services().makeRandom();
    // Whether it exists already is not asked; a folder that cannot be made shows later, when its
    // files cannot be written.
    QDir().mkpath(Module1::DataFolder());
    myINI = std::make_unique<iniClass>(Module1::DataFile(Module1::datafile::kPreferences));
    myINI->setKeepUnreadable([] { return Module1::keepUnreadFile(Module1::datafile::kPreferences); });
    Module1::Words = dict::framed(Assets::words310());
    LoadAddedWords();
    LoadSpellingList();
    GetHighScores();

    // A switch is on when nothing is stored for it, and otherwise only when its value reads as 1.
    auto readSwitch = [this](const QString& key) {
        QString value;
        if (myINI->GetPreference(prefs::kOptions, key, value) == 0)
            return true;
        return numericReading(value) == 1.0;
    };
    Module1::UseSounds = readSwitch(prefs::kUseSounds);
    Module1::UseBackMusic = readSwitch(prefs::kUseMusic);
    Module1::ShowPlays = readSwitch(prefs::kShowPlays);
    Module1::ShowFlash = readSwitch(prefs::kShowFlash);

    Module1::mypLetters = LetterStrip::buildStrip(Assets::Letters());
    CreateStar();
}

void Application::GetHighScores()
{
    // A file that is missing or cannot be read gives the default table. Loading never writes: an
    // unreadable file stays as it is and is noted, so the first save over it keeps it aside.
    auto load = [](const QString& name) {
        const StoredFile::ReadResult file = StoredFile::readChecked(Module1::DataFile(name));
        std::optional<QDomDocument> table;
        if (file.ok())
            table = HighScoreTable::fromText(file.bytes);
        Module1::unreadTableFiles.removeAll(name);
        if (file.status != StoredFile::ReadStatus::Missing && !table)
            Module1::unreadTableFiles.append(name);
        return table ? *table : HighScoreTable::defaultTable();
    };
    for (const qint64 style : {gamestyle::GameA, gamestyle::GameB}) {
        const Module1::StyleTable chosen = Module1::highScoresOf(style);
        *chosen.table = load(chosen.file);
    }

    const SpellingSettings spelling = SpellingSettings::load(Module1::DataFile(Module1::datafile::kSpellingSettings));
    Module1::SpellingLevelTime = spelling.levelTime;
    Module1::SpellingHighScore = spelling.highScore;

    Module1::myGameStyle = gamestyle::GameA;
}

void Application::LoadAddedWords()
{
    const WordListFile::Text file = WordListFile::readText(Module1::DataFile(Module1::datafile::kAddedWords));
    if (!file.ok())
        return;
    // Straight from the text: no list of the words is held on the way.
    QString added;
    WordListFile::forEachWord(file.text, [&added](QStringView word) { dict::appendFramed(added, word); });
    Module1::Words += added;
}

void Application::LoadSpellingList()
{
    // A blank entry keeps its place; a last word without its comma is kept, as the list editor keeps it.
    Module1::SpellingList.clear();
    const WordListFile::Text file = WordListFile::readText(Module1::DataFile(Module1::datafile::kSpellingList));
    if (file.ok())
        Module1::SpellingList = WordListFile::parseEntries(file.text);
}

void Application::CreateStar()
{
    Module1::aniStar = LetterStrip::buildStarFrames(Assets::stars());
}

void Application::Event_EnableMenuItems()
{
    // The application binds no command of its own.
    QuillWindow::enableFrontItems();
    if (QAction* sounds = menuBar1().item(QStringLiteral("mnuSounds")))
        sounds->setChecked(Module1::UseSounds);
    if (QAction* music = menuBar1().item(QStringLiteral("mnuBackMusic")))
        music->setChecked(Module1::UseBackMusic);
}

void Application::Event_Close()
{
    // Start-up that failed before the preferences object existed leaves nothing to write.
    if (!myINI)
        return;
    auto flag = [](bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); };
    // This runs as the event loop ends, outside notify(), so a failure is reported here.
    try {
        myINI->SetPreference(prefs::kOptions, prefs::kUseSounds, flag(Module1::UseSounds));
        myINI->SetPreference(prefs::kOptions, prefs::kUseMusic, flag(Module1::UseBackMusic));
    } catch (const std::exception& e) {
        reportException(e.what());
    }
}

void Application::reportException(const char* what)
{
    if (what && *what)
        Module1::ShowMessageBox(QStringLiteral("An unexpected error occurred: %1").arg(QString::fromUtf8(what)), 2);
    else
        Module1::ShowMessageBox(QStringLiteral("An unexpected error occurred."), 2);
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        reportException(e.what());
    } catch (...) {
        reportException(nullptr);
    }
    return false;
}
