// The stored files under attack: files that are not regular files or are past the read caps, full
// disks, unreadable tables, and the damaged and hostile versions of all six files run through the
// program's own start-up.

#include "app/Application.h"
#include "app/HighScoreTable.h"
#include "app/Module1.h"
#include "app/SpellingSettings.h"
#include "app/StoredFile.h"
#include "app/WordListFile.h"
#include "app/iniClass.h"
#include "game/frmGame.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/StoredFileVariants.h"
#include "tests/support/TestEnv.h"
#include "windows/frmMain.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using StoredFile::ReadStatus;
using StoredFile::WriteStatus;

QString dataFile(const QString& name) { return testenv::dataFolder() + QLatin1Char('/') + name; }

// ASSERT inside a helper ends only the helper, so a failed mkfifo leaves the calling test running
// without the pipe.
void makePipe(const QString& path) { ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0); }

// What stands at a path, without opening it: a pipe must not be read and a link not followed.
QString describe(const QString& path)
{
    struct stat st;
    const QByteArray name = QFile::encodeName(path);
    // lstat describes the link itself rather than what it points to, so a dangling link or a link
    // to a device is reported and not followed.
    if (::lstat(name.constData(), &st) != 0)
        return QStringLiteral("nothing");
    if (S_ISLNK(st.st_mode))
        return QStringLiteral("link to ") + QFileInfo(path).symLinkTarget();
    if (S_ISFIFO(st.st_mode))
        return QStringLiteral("pipe");
    if (S_ISDIR(st.st_mode))
        return QStringLiteral("folder");
    // Only regular files get this far, so no pipe is opened here; opening a pipe for reading waits
    // for a writer.
    QFile file(path);
    // Hashing the contents lets a snapshot catch a file rewritten with the same size.
    QCryptographicHash hash(QCryptographicHash::Sha1);
    if (file.open(QIODevice::ReadOnly))
        hash.addData(&file);
    return QStringLiteral("file of %1 bytes, %2").arg(st.st_size).arg(QString::fromLatin1(hash.result().toHex()));
}

// Everything in the data folder, described.
std::map<QString, QString> snapshot()
{
    std::map<QString, QString> entries;
    const QDir folder(testenv::dataFolder());
    // Hidden and System are included so pipes, dangling links and dot files show up in the
    // snapshot.
    for (const QString& name : folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        entries[name] = describe(folder.filePath(name));
    return entries;
}

// ---- Reading ----

TEST(StoredFileReads, OnlyRegularFilesUpToTheirCap)
{
    struct Case {
        const char* name;
        std::function<void(const QString&)> make;
        qint64 cap;
        ReadStatus status;
    };
    // Builds a maker that writes a file of the given size filled with 'x'.
    auto sized = [](qint64 size) {
        return [size](const QString& path) { testenv::writeFile(path, QByteArray(size, 'x')); };
    };
    // The cap is inclusive: a file exactly at the cap reads, one byte more does not. A pipe, a
    // folder, a dangling link and a link to /dev/zero are all unreadable, while a link to a
    // regular file reads through.
    const Case cases[] = {
        {"Missing", [](const QString&) {}, StoredFile::kSmallFileCap, ReadStatus::Missing},
        {"Empty", sized(0), StoredFile::kSmallFileCap, ReadStatus::Ok},
        {"AtTheCap", sized(StoredFile::kSmallFileCap), StoredFile::kSmallFileCap, ReadStatus::Ok},
        {"OneByteOverTheCap", sized(StoredFile::kSmallFileCap + 1), StoredFile::kSmallFileCap, ReadStatus::Unreadable},
        {"ALargerCapReadsMore", sized(StoredFile::kSmallFileCap + 1), 2 * StoredFile::kSmallFileCap, ReadStatus::Ok},
        {"NamedPipe", makePipe, StoredFile::kSmallFileCap, ReadStatus::Unreadable},
        {"LinkToDevZero", [](const QString& path) { QFile::link(QStringLiteral("/dev/zero"), path); },
         StoredFile::kWordListCap, ReadStatus::Unreadable},
        {"Folder", [](const QString& path) { QDir().mkpath(path); }, StoredFile::kSmallFileCap, ReadStatus::Unreadable},
        {"DanglingLink", [](const QString& path) { QFile::link(path + QStringLiteral(".gone"), path); },
         StoredFile::kSmallFileCap, ReadStatus::Unreadable},
        {"LinkToRegularFile",
         [](const QString& path) {
             testenv::writeFile(path + QStringLiteral(".real"), "abc");
             QFile::link(path + QStringLiteral(".real"), path);
         },
         StoredFile::kSmallFileCap, ReadStatus::Ok},
    };
    for (const Case& c : cases) {
        // Each case starts from an empty data folder.
        testenv::reset();
        QDir().mkpath(testenv::dataFolder());
        const QString path = dataFile(QStringLiteral("file"));
        c.make(path);
        const StoredFile::ReadResult result = StoredFile::readChecked(path, c.cap);
        EXPECT_EQ(result.status, c.status) << c.name;
        // A failed read must hand back no bytes at all, not a partial read.
        if (!result.ok()) {
            EXPECT_TRUE(result.bytes.isEmpty()) << c.name;
        }
    }
}

// ---- Writing ----

TEST(StoredFileWrites, FullDiskKeepsTheOldFileAndReportsTheFailure)
{
    struct Case {
        const char* name;
        QString file;
        QByteArray old;
        // Prepare runs before the size limit so set-up writes are not affected by it.
        std::function<void()> prepare;   // runs before the limit
        std::function<void()> write;     // runs under it, and checks how the failure is reported
    };
    // Builds a write that saves the table of the given style and expects exactly one message, the
    // save error with icon 1.
    auto saveTable = [](qint64 style) {
        return [style] {
            Module1::myGameStyle = style;
            Module1::SaveHighScores();
            ASSERT_EQ(testenv::messages().size(), 1);
            EXPECT_EQ(testenv::messages()[0].message, QStringLiteral("Error saving high scores!"));
            EXPECT_EQ(testenv::messages()[0].icon, 1);
        };
    };
    // The names are changed so the old table differs from the default one that would be written.
    const QByteArray table = HighScoreTable::defaultText().toUtf8().replace("Unknown", "Ann");
    const Case cases[] = {
        {"PreferencesAtQuit", storedfiles::kIni, "[Options]\rUseSounds=1\rUseMusic=1\r",
         [] {
             // A preference is changed so the quit has something different to write.
             App().Initialize();
             Module1::UseSounds = false;
         },
         [] {
             App().Event_Close();
             ASSERT_EQ(testenv::messages().size(), 1);
             EXPECT_TRUE(testenv::messages()[0].message.contains(QStringLiteral("cannot be written")));
         }},
        {"PreferencesWindow", storedfiles::kIni, "[Options]\rUseSounds=1\r", [] {},
         [] {
             iniClass ini(dataFile(storedfiles::kIni));
             // The preference window's write is expected to throw rather than report through a
             // message.
             EXPECT_THROW(ini.SetPreference(prefs::kOptions, prefs::kShowPlays, QStringLiteral("0")), PreferenceFileError);
         }},
        {"GameATable", storedfiles::kTableA, table, [] { App().Initialize(); }, saveTable(gamestyle::GameA)},
        {"GameBTable", storedfiles::kTableB, table, [] { App().Initialize(); }, saveTable(gamestyle::GameB)},
        {"SpellingRecord", storedfiles::kSpelling, "240,17,",
         [] {
             App().Initialize();
             Module1::myGameStyle = gamestyle::SpellingList;
             // A score is set so that the check finds something to record.
             SharedInstance<frmGame>::get()->myScore = 90;
         },
         [] {
             SharedInstance<frmGame>::get()->Check4NewHighScore();
             // Two messages are expected, the second being the failed save.
             ASSERT_EQ(testenv::messages().size(), 2);
             EXPECT_EQ(testenv::messages()[1].message, QStringLiteral("Error saving high scores!"));
             // The game window is closed so it does not carry into the next case.
             SharedInstance<frmGame>::get()->closeByProgram();
         }},
        {"SpellingSettings", storedfiles::kSpelling, "240,17,", [] {},
         [] { EXPECT_FALSE((SpellingSettings{300, 99}).save(dataFile(storedfiles::kSpelling))); }},
        {"AddedWords", storedfiles::kAddedWords, "apple,pear,", [] {},
         [] { EXPECT_FALSE(WordListFile::write(dataFile(storedfiles::kAddedWords), {"apple", "pear", "plum"})); }},
        {"SpellingList", storedfiles::kSpellingList, "cat,dog,", [] {},
         [] { EXPECT_FALSE(WordListFile::write(dataFile(storedfiles::kSpellingList), {"cat", "dog", "bird"})); }},
    };
    // 0: nothing at all can be written; 5: a first write goes through in part.
    for (unsigned long limit : {0ul, 5ul}) {
        for (const Case& c : cases) {
            // The trace names the case and the limit on every failure inside it.
            SCOPED_TRACE(std::string(c.name) + " limit " + std::to_string(limit));
            testenv::reset();
            testenv::writeFile(dataFile(c.file), c.old);
            c.prepare();
            // Messages from the preparation are dropped so only the failing write's own are
            // counted.
            testenv::messages().clear();
            testenv::withFileSizeLimit(limit, c.write);
            // After the failed write, the old contents must be intact, byte for byte.
            EXPECT_EQ(testenv::readFile(dataFile(c.file)), c.old);
            // Only the one file may remain: no partly written file or file set aside may be left
            // behind.
            EXPECT_EQ(QDir(testenv::dataFolder()).entryList(QDir::Files | QDir::Hidden), QStringList{c.file})
                << "no file aside is left behind";
        }
    }
}

// A pipe, a link to a pipe or a folder at the path must refuse the write. The folder must look
// exactly as before, and the snapshot checks this without opening the pipe.
TEST(StoredFileWrites, NeverThroughSomethingThatIsNotARegularFile)
{
    struct Case {
        const char* name;
        std::function<void(const QString&)> make;
    };
    const Case cases[] = {
        {"NamedPipe", makePipe},
        {"LinkToNamedPipe",
         [](const QString& path) {
             makePipe(path + QStringLiteral(".pipe"));
             QFile::link(path + QStringLiteral(".pipe"), path);
         }},
        {"Folder", [](const QString& path) { QDir().mkpath(path); }},
    };
    for (const Case& c : cases) {
        testenv::reset();
        QDir().mkpath(testenv::dataFolder());
        const QString path = dataFile(QStringLiteral("file"));
        c.make(path);
        const auto before = snapshot();
        EXPECT_EQ(StoredFile::writeChecked(path, "new"), WriteStatus::CannotCreate) << c.name;
        EXPECT_EQ(snapshot(), before) << c.name;
    }
}

// Writing through a link replaces the target's contents and leaves the link itself in place.
TEST(StoredFileWrites, WriteThroughALinkToARegularFileKeepsTheLink)
{
    QDir().mkpath(testenv::dataFolder());
    const QString path = dataFile(QStringLiteral("file"));
    testenv::writeFile(path + QStringLiteral(".real"), "old");
    QFile::link(path + QStringLiteral(".real"), path);
    EXPECT_EQ(StoredFile::writeChecked(path, "new"), WriteStatus::Ok);
    EXPECT_TRUE(QFileInfo(path).isSymLink());
    EXPECT_EQ(testenv::readFile(path + QStringLiteral(".real")), QByteArray("new"));
}

// With .bad and .bad3 taken, the first move takes .bad2 and the second .bad4; existing files are
// never replaced. A pipe is moved as a pipe and a link as a link, neither opened. Once nothing
// stands at the path, keepAside returns an empty string.
TEST(StoredFileWrites, KeepAsideTakesAFreshNameAndReplacesNothing)
{
    QDir().mkpath(testenv::dataFolder());
    const QString path = dataFile(QStringLiteral("t.xml"));
    testenv::writeFile(path + QStringLiteral(".bad"), "first");
    testenv::writeFile(path + QStringLiteral(".bad3"), "third");
    makePipe(path);
    EXPECT_EQ(StoredFile::keepAside(path, QStringLiteral(".bad")), path + QStringLiteral(".bad2"));
    EXPECT_EQ(describe(path + QStringLiteral(".bad2")), QStringLiteral("pipe"));
    QFile::link(QStringLiteral("/dev/zero"), path);
    EXPECT_EQ(StoredFile::keepAside(path, QStringLiteral(".bad")), path + QStringLiteral(".bad4"));
    EXPECT_EQ(describe(path + QStringLiteral(".bad4")), QStringLiteral("link to /dev/zero"));
    EXPECT_EQ(testenv::readFile(path + QStringLiteral(".bad")), QByteArray("first"));
    EXPECT_EQ(testenv::readFile(path + QStringLiteral(".bad3")), QByteArray("third"));
    EXPECT_EQ(StoredFile::keepAside(path, QStringLiteral(".bad")), QString()) << "nothing left to move";
}

// ---- Tables ----

TEST(HighScoreTables, ShapeScanRefusesDeepOrCrowdedDocuments)
{
    const QByteArray table = HighScoreTable::defaultText().toUtf8();
    // An extra element after the last entry's Date field.
    QByteArray extraField = table;
    extraField.replace("<Date>None</Date></List>", "<Date>None</Date><More/></List>");
    // An extra empty List that brings the element count to 42.
    QByteArray extraEntry = table;
    extraEntry.replace("</HighScores>", "<List/></HighScores>");
    struct Case {
        const char* name;
        QByteArray text;
        bool fits;
    };
    // The scan checks shape only: depth, element count and order. A prefix with no declaration
    // still fits.
    const Case cases[] = {
        {"DefaultTable", table, true},   // three levels, 41 elements
        {"DeclarationAndWhiteSpace", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n" + table + "\n", true},
        {"UndeclaredPrefix", "<q:HighScores/>", true},
        {"FourLevels", QByteArray(table).replace("<Name>Unknown</Name>", "<Name><b>Unknown</b></Name>"), false},
        {"FortyTwoElements", extraEntry, false},
        {"ElementAfterFieldInEntry", extraField, false},
        {"NotWellFormed", "<HighScores><List>", false},
        {"Empty", "", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HighScoreTable::fitsTableShape(c.text), c.fits) << c.name;
}

TEST(HighScoreTables, UnreadableTableIsKeptBesideItAndThePlayerToldOnce)
{
    // The damaged table differs from the default only in one name, which holds a 0xff byte.
    const QByteArray damaged = HighScoreTable::defaultText().toUtf8().replace("<Name>Unknown", "<Name>Ann\xff");
    testenv::writeFile(dataFile(storedfiles::kTableA), damaged);
    testenv::writeFile(dataFile(storedfiles::kTableA + QStringLiteral(".bad")), "an earlier one");
    // An unreadable table loads as the default table.
    App().Initialize();
    EXPECT_EQ(HighScoreTable::toText(Module1::myHighScores), HighScoreTable::defaultText().toUtf8());

    // A save in the other style leaves it alone.
    Module1::myGameStyle = gamestyle::GameB;
    Module1::SaveHighScores();
    EXPECT_TRUE(testenv::messages().isEmpty());
    EXPECT_EQ(testenv::readFile(dataFile(storedfiles::kTableA)), damaged);

    // .bad is already taken, so the damaged table is expected under .bad2.
    const QString kept = dataFile(storedfiles::kTableA + QStringLiteral(".bad2"));
    HighScoreTable::setField(Module1::myHighScores, 0, HighScoreTable::Name, QStringLiteral("Bo"));
    Module1::myGameStyle = gamestyle::GameA;
    // The first save in this style moves the damaged file aside and names the new place in one
    // message with icon 1. The earlier .bad file is left alone, and the new table is written in
    // the damaged one's place.
    Module1::SaveHighScores();
    ASSERT_EQ(testenv::messages().size(), 1);
    EXPECT_TRUE(testenv::messages()[0].message.contains(QStringLiteral("could not be read")));
    EXPECT_TRUE(testenv::messages()[0].message.contains(kept)) << testenv::messages()[0].message.toStdString();
    EXPECT_EQ(testenv::messages()[0].icon, 1);
    EXPECT_EQ(testenv::readFile(kept), damaged);
    EXPECT_EQ(testenv::readFile(dataFile(storedfiles::kTableA + QStringLiteral(".bad"))), QByteArray("an earlier one"));
    EXPECT_EQ(testenv::readFile(dataFile(storedfiles::kTableA)), HighScoreTable::toText(Module1::myHighScores));

    // A second save gives no further message and sets nothing more aside, since the damaged file
    // has already been moved.
    Module1::SaveHighScores();
    EXPECT_EQ(testenv::messages().size(), 1) << "told once";
    EXPECT_FALSE(QFileInfo::exists(dataFile(storedfiles::kTableA + QStringLiteral(".bad3"))));

    // A fresh start reads the saved table, and no file is left marked as unread.
    App().Initialize();
    EXPECT_EQ(HighScoreTable::field(Module1::myHighScores, 0, HighScoreTable::Name), QStringLiteral("Bo"));
    EXPECT_TRUE(Module1::unreadTableFiles.isEmpty());
}

TEST(HighScoreTables, TableThatCannotBeKeptIsNotWrittenOver)
{
    testenv::writeFile(dataFile(storedfiles::kTableB), "<HighScores>");
    // An unclosed root element makes the table unreadable at start-up.
    App().Initialize();
    // Every name the move may take is taken already.
    const QString aside = dataFile(storedfiles::kTableB + QStringLiteral(".bad"));
    testenv::writeFile(aside, "1");
    // With names .bad up to .bad999 taken, the test expects every name keepAside tries to be in
    // use.
    for (int n = 2; n < 1000; ++n)
        testenv::writeFile(aside + QString::number(n), QByteArray::number(n));
    Module1::myGameStyle = gamestyle::GameB;
    Module1::SaveHighScores();
    ASSERT_EQ(testenv::messages().size(), 1);
    EXPECT_EQ(testenv::messages()[0].message, QStringLiteral("Error saving high scores!"));
    // The table that could not be set aside keeps its damaged contents, and no name is reused.
    EXPECT_EQ(testenv::readFile(dataFile(storedfiles::kTableB)), QByteArray("<HighScores>"));
    EXPECT_EQ(testenv::readFile(aside + QStringLiteral("999")), QByteArray("999"));
}

// "Quillmere.ini" and "Spelling.ini" that cannot be read are moved aside before the first write over
// them, and the player is told where once; when they cannot be moved they are never written over,
// and the player is told that once, not at every quit.
TEST(SettingsFiles, UnreadableSettingsAreKeptAsideOrLeftAlone)
{
    struct Case {
        QString file;
        std::function<void()> write;
        QByteArray written;
        // The message when the file was moved; %1 is the name it was moved to.
        const char* kept;
        // The message when the file could neither be read nor moved.
        const char* refused;
    };
    // Two ways of writing preferences, at quit and from the preference window, then the spelling
    // settings save.
    const Case cases[] = {
        {storedfiles::kIni, [] { App().Event_Close(); }, "[Options]\rUseSounds=1\rUseMusic=1\r",
         "The old preferences could not be read, so new ones were started. The old file was kept as %1.",
         "Your preferences file could not be read or replaced, so your preferences cannot be saved."},
        {storedfiles::kIni,
         [] { App().myINI->SetPreference(prefs::kOptions, prefs::kShowPlays, QStringLiteral("0")); },
         "[Options]\rShowPlays=0\r",
         "The old preferences could not be read, so new ones were started. The old file was kept as %1.",
         "Your preferences file could not be read or replaced, so your preferences cannot be saved."},
        {storedfiles::kSpelling, [] { EXPECT_TRUE(Module1::SaveSpellingSettings()); }, "180,0,",
         "The old spelling settings could not be read, so new ones were started. The old file was kept as %1.",
         "Your spelling settings file could not be read or replaced, so your time per level and spelling record "
         "cannot be saved."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        for (bool movable : {true, false}) {
            testenv::reset();
            const QString path = dataFile(c.file);
            const QString aside = path + QStringLiteral(".bad");
            // A folder at the file's path cannot be read as settings.
            QDir().mkpath(path);
            // .bad is taken, so a successful move must go to .bad2 and leave this one alone.
            testenv::writeFile(aside, "an earlier one");
            // Taking every later name as well makes the move impossible.
            if (!movable)
                for (int n = 2; n < 1000; ++n)
                    testenv::writeFile(aside + QString::number(n), QByteArray::number(n));
            App().Initialize();
            testenv::messages().clear();
            // Writing twice checks that the player is told only once.
            c.write();
            c.write();
            ASSERT_EQ(testenv::messages().size(), 1) << "told once";
            EXPECT_EQ(testenv::messages()[0].icon, 1);
            EXPECT_EQ(testenv::readFile(aside), QByteArray("an earlier one"));
            if (movable) {
                EXPECT_EQ(testenv::messages()[0].message, QString::fromUtf8(c.kept).arg(aside + QStringLiteral("2")));
                // The folder itself is moved aside, not copied.
                EXPECT_TRUE(QFileInfo(aside + QStringLiteral("2")).isDir());
                EXPECT_EQ(testenv::readFile(path), c.written);
            } else {
                EXPECT_EQ(testenv::messages()[0].message, QString::fromUtf8(c.refused));
                EXPECT_TRUE(QFileInfo(path).isDir()) << "never written over";
            }
        }
    }
}

// ---- Every variant through start-up ----

// What start-up loads from the six files.
struct Loaded {
    QString words;
    QStringList spellingList;
    QByteArray tableA;
    QByteArray tableB;
    qint64 levelTime = 0;
    qint64 spellingRecord = 0;
    // In order: UseSounds, UseBackMusic, ShowPlays, ShowFlash.
    bool switches[4] = {};

    static Loaded now()
    {
        Loaded l{Module1::Words, Module1::SpellingList, HighScoreTable::toText(Module1::myHighScores),
                 HighScoreTable::toText(Module1::myHighScores2), Module1::SpellingLevelTime,
                 Module1::SpellingHighScore, {Module1::UseSounds, Module1::UseBackMusic, Module1::ShowPlays, Module1::ShowFlash}};
        return l;
    }
    // The switches are compared element by element, because built-in arrays do not compare with
    // ==.
    bool operator==(const Loaded& o) const
    {
        return words == o.words && spellingList == o.spellingList && tableA == o.tableA && tableB == o.tableB
            && levelTime == o.levelTime && spellingRecord == o.spellingRecord
            && std::equal(std::begin(switches), std::end(switches), std::begin(o.switches));
    }
};

frmMain* startTheGame()
{
    App().Event_Open();
    // Closing the welcome window between variants must not end the test's application.
    App().setQuitOnLastWindowClosed(false);
    // Null when no welcome window exists; the caller asserts on it.
    return SharedInstance<frmMain>::existing();
}

void closeTheGame(frmMain* main)
{
    if (main)
        main->closeByProgram();
    // Windows closed with deferred deletion are removed now, so none survives into the next start.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(StartUp, DamagedAndHostileStoredFiles)
{
    QDir().mkpath(testenv::dataFolder());
    // A start with an empty data folder gives the baseline every variant is compared against.
    frmMain* first = startTheGame();
    const Loaded nothingStored = Loaded::now();
    closeTheGame(first);

    // What the variants that are read give, against a start with no files.
    const qint64 oneLetterWords = StoredFile::kWordListCap / 2 - 1;
    // For each variant that is read, how what is loaded differs from the baseline. Added words are
    // appended to Words between spaces, while spelling-list variants replace the list outright.
    // Every variant that does not read as missing must have an entry here.
    const std::map<QString, std::function<void(Loaded&)>> readAs = {
        {"Quillmere.ini/LineFeedLines", [](Loaded& l) { std::fill(std::begin(l.switches), std::end(l.switches), false); }},
        {"Quillmere.ini/ValueNearCap", [](Loaded& l) { l.switches[0] = false; }},
        {"Spelling.ini/DigitsNearCap",
         [](Loaded& l) { l.levelTime = l.spellingRecord = std::numeric_limits<qint64>::max(); }},
        {"HighScores.xml/NameNearCap",
         [](Loaded& l) { l.tableA.replace(l.tableA.indexOf("Unknown"), 7, QByteArray("Wm ").repeated(340000)); }},
        {"AddedWords.txt/OneWordRepeated", [](Loaded& l) { l.words += QStringLiteral(" aardvark ").repeated(100000); }},
        {"AddedWords.txt/OneLetterWordsNearCap", [=](Loaded& l) { l.words += QStringLiteral(" a ").repeated(oneLetterWords); }},
        {"AddedWords.txt/CommasNearCap", [](Loaded&) {}},
        {"SpellingList.txt/OneWordRepeated", [](Loaded& l) { l.spellingList = QStringList(100000, QStringLiteral("aardvark")); }},
        {"SpellingList.txt/OneLetterWordsNearCap", [=](Loaded& l) { l.spellingList = QStringList(oneLetterWords, QStringLiteral("a")); }},
        {"SpellingList.txt/CommasNearCap",
         [](Loaded& l) { l.spellingList = QStringList(StoredFile::kWordListCap - 1, QString()); }},
    };

    // Each variant is placed alone in a fresh data folder.
    for (const storedfiles::Variant& v : storedfiles::variants()) {
        SCOPED_TRACE(v.name.toStdString());
        testenv::reset();
        QDir().mkpath(testenv::dataFolder());
        storedfiles::place(v, testenv::dataFolder());
        const auto before = snapshot();
        // How the variant's own file looked before start-up, for checks after the writes.
        const QString original = before.at(v.file);

        frmMain* main = startTheGame();
        ASSERT_NE(main, nullptr);
        // Start-up must reach the welcome window whatever the stored files hold.
        EXPECT_TRUE(main->isVisible()) << "the welcome window is shown";
        Loaded expected = nothingStored;
        // Variants that read as missing must load exactly like a start with no files.
        if (!v.readsAsMissing) {
            ASSERT_EQ(readAs.count(v.name), 1u);
            readAs.at(v.name)(expected);
        }
        EXPECT_TRUE(Loaded::now() == expected) << "loaded as expected";
        EXPECT_EQ(snapshot(), before) << "start-up writes nothing";

        // A quit, a save of both tables and of the spelling settings never write over a file that
        // could not be read: it is kept beside the new one, and the player told where.
        testenv::messages().clear();
        // Quit, both table saves and the spelling settings save together cover all four files the
        // program writes.
        App().Event_Close();
        for (qint64 style : {gamestyle::GameA, gamestyle::GameB}) {
            Module1::myGameStyle = style;
            Module1::SaveHighScores();
        }
        EXPECT_TRUE(Module1::SaveSpellingSettings());
        // What each writable file must hold afterwards: the defaults, since nothing else was
        // changed.
        const std::map<QString, QByteArray> written = {
            {storedfiles::kTableA, HighScoreTable::defaultText().toUtf8()},
            {storedfiles::kTableB, HighScoreTable::defaultText().toUtf8()},
            {storedfiles::kIni, "[Options]\rUseSounds=1\rUseMusic=1\r"},
            {storedfiles::kSpelling, "180,0,"},
        };
        // The two word lists are never written here, so they must look exactly as placed.
        if (!written.count(v.file)) {
            EXPECT_EQ(describe(dataFile(v.file)), original) << "the word lists are written only by their editors";
        } else if (v.readsAsMissing) {
            const QString kept = dataFile(v.file + QStringLiteral(".bad"));
            EXPECT_EQ(describe(kept), original);
            EXPECT_EQ(testenv::readFile(dataFile(v.file)), written.at(v.file));
            const auto told = std::count_if(testenv::messages().begin(), testenv::messages().end(),
                                            [&](const MessageSpec& m) { return m.message.contains(kept); });
            EXPECT_EQ(told, 1);
            EXPECT_EQ(testenv::messages().size(), 1);
        }
        // The window is closed and deleted before the next variant starts.
        closeTheGame(main);
    }
}

} // namespace
