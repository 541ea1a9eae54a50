// Start-up and shut-down: the one-time folder copy, the loading of every stored file, the switches,
// what quitting writes, and files that are missing, damaged or hand-edited.

#include "app/Application.h"
#include "app/Assets.h"
#include "app/HighScoreTable.h"
#include "app/Module1.h"
#include "app/iniClass.h"
#include "app/modINICheck.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/TestEnv.h"
#include "windows/frmMain.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <limits>
#include <sys/stat.h>

namespace {

// Paths inside the data folder the program reads and writes. The old folder under the config home
// is where a first start copies from.
QString dataFile(const QString& name) { return testenv::dataFolder() + QLatin1Char('/') + name; }
QString oldFolder() { return testenv::configHome() + QStringLiteral("/Quillmere"); }

// Every file below a folder with its bytes, so a test can see that nothing was written.
QMap<QString, QByteArray> snapshot(const QString& root)
{
    // Hidden and system files are included and subfolders are walked, so a stray file anywhere
    // below the root shows up. Keys are relative paths, so snapshots of two different roots can be
    // compared.
    QMap<QString, QByteArray> files;
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(QDir(root).relativeFilePath(path), testenv::readFile(path));
    }
    return files;
}

// What Event_Open does before it shows the welcome window.
void startUp()
{
    // The folder check runs before Initialize, so Initialize loads files already copied from the
    // old place.
    modINICheck::CheckINILocation(QStringLiteral("Quillmere"));
    App().Initialize();
}

// Writes the name over the 7 bytes starting at byte 24 of the default table. OldPlaceCopy then
// reads it back as entry 0's name.
QByteArray tableWithFirstName(const QByteArray& name)
{
    QByteArray text = HighScoreTable::defaultText().toUtf8();
    text.replace(24, 7, name);
    return text;
}

// With no files anywhere, start-up makes the data folder but writes no file and does not create
// the old folder. It falls back to defaults: all four switches on, the built-in words, both
// default tables, a level time of 180, a spelling high score of 0 and an empty list.
TEST(StartUp, FirstStartWithEmptyFolders)
{
    startUp();
    EXPECT_TRUE(QFileInfo(testenv::dataFolder()).isDir());
    EXPECT_TRUE(snapshot(testenv::dataHome()).isEmpty()) << "loading writes nothing";
    EXPECT_FALSE(QFileInfo::exists(oldFolder()));
    EXPECT_TRUE(Module1::UseSounds && Module1::UseBackMusic && Module1::ShowPlays && Module1::ShowFlash);
    EXPECT_EQ(Module1::Words, dict::framed(Assets::words310()));
    EXPECT_EQ(HighScoreTable::toText(Module1::myHighScores), HighScoreTable::defaultText().toUtf8());
    EXPECT_EQ(HighScoreTable::toText(Module1::myHighScores2), HighScoreTable::defaultText().toUtf8());
    EXPECT_EQ(Module1::SpellingLevelTime, 180);
    EXPECT_EQ(Module1::SpellingHighScore, 0);
    EXPECT_TRUE(Module1::SpellingList.isEmpty());
    EXPECT_EQ(Module1::myGameStyle, gamestyle::GameA);
    EXPECT_TRUE(Module1::r != nullptr);
    EXPECT_EQ(Module1::mypLetters.size(), QSize(945, 35));
    ASSERT_EQ(Module1::aniStar.size(), 10);
    EXPECT_TRUE(Module1::aniStar[9].isNull());
    EXPECT_TRUE(Module1::LastHighScoreName.isEmpty());
    ASSERT_TRUE(App().myINI != nullptr);
    EXPECT_EQ(App().myINI->fileName(), dataFile(QStringLiteral("Quillmere.ini")));
}

// The game style is reset to GameA even when it was left as SpellingList before start-up.
TEST(StartUp, GameStyleIsGameAAtEveryStart)
{
    Module1::myGameStyle = gamestyle::SpellingList;
    startUp();
    EXPECT_EQ(Module1::myGameStyle, gamestyle::GameA);
}

// With only the old folder present, it is copied whole, nested file included, and its ini
// (UseSounds 0) is read. With both present, the new folder wins (UseSounds 1) and the old one is
// ignored. With neither, the key is not checked.
TEST(StartUp, OldPlaceCopy)
{
    struct Case {
        const char* name;
        bool oldExists;
        bool newExists;
        const char* expectedUseSounds;   // what the start reads
    };
    for (const Case& c : {Case{"OnlyOld", true, false, "0"}, Case{"Both", true, true, "1"},
                          Case{"Neither", false, false, nullptr}}) {
        // Each case starts from emptied folders, so the previous case's copy cannot count as an
        // existing new folder.
        testenv::reset();
        if (c.oldExists) {
            testenv::writeFile(oldFolder() + QStringLiteral("/Quillmere.ini"), "[Options]\rUseSounds=0\r");
            testenv::writeFile(oldFolder() + QStringLiteral("/HighScores.xml"), tableWithFirstName("Old"));
            testenv::writeFile(oldFolder() + QStringLiteral("/sub/deep.txt"), "deep");
        }
        if (c.newExists)
            testenv::writeFile(dataFile(QStringLiteral("Quillmere.ini")), "[Options]\rUseSounds=1\r");
        const auto oldBefore = snapshot(oldFolder());
        const auto newBefore = snapshot(testenv::dataFolder());
        startUp();
        EXPECT_EQ(snapshot(oldFolder()), oldBefore) << c.name << ": the old folder stays unchanged";
        // After a copy the data folder must match the old folder byte for byte. This works because
        // both snapshots key files by relative path.
        if (c.oldExists && !c.newExists)
            EXPECT_EQ(snapshot(testenv::dataFolder()), oldBefore) << c.name;
        else
            EXPECT_EQ(snapshot(testenv::dataFolder()), newBefore) << c.name;
        // Hidden entries are listed too, and whether a copy happened or not, the data home must
        // hold only the Quillmere folder.
        EXPECT_EQ(QDir(testenv::dataHome()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                  QStringList{QStringLiteral("Quillmere")})
            << c.name << ": no temporary copy is left";
        // The Neither case has nullptr, because no ini exists anywhere and the switch is not
        // compared.
        if (c.expectedUseSounds) {
            EXPECT_EQ(Module1::UseSounds, QByteArray(c.expectedUseSounds) == "1") << c.name;
        }
        if (c.oldExists && !c.newExists) {
            EXPECT_EQ(HighScoreTable::field(Module1::myHighScores, 0, HighScoreTable::Name), QStringLiteral("Old"));
        }
    }
}

// Once the data folder exists, later edits to the old folder are ignored: the ini keeps its first
// copied bytes, and a file added afterwards is not brought over.
TEST(StartUp, CopyHappensOnlyOnce)
{
    testenv::writeFile(oldFolder() + QStringLiteral("/Quillmere.ini"), "[Options]\rUseSounds=0\r");
    startUp();
    testenv::writeFile(oldFolder() + QStringLiteral("/Quillmere.ini"), "[Options]\rUseSounds=1\rUseMusic=0\r");
    testenv::writeFile(oldFolder() + QStringLiteral("/AddedWords.txt"), "new,");
    startUp();
    EXPECT_EQ(testenv::readFile(dataFile(QStringLiteral("Quillmere.ini"))), QByteArray("[Options]\rUseSounds=0\r"));
    EXPECT_FALSE(QFileInfo::exists(dataFile(QStringLiteral("AddedWords.txt"))));
}

// A symbolic link in the old folder is recreated as a link to the same target, not as a copy of
// what it points to. The word file beside it still loads.
TEST(StartUp, CopyKeepsLinksAsLinks)
{
    testenv::writeFile(testenv::configHome() + QStringLiteral("/outside/secret.txt"), "secret");
    testenv::writeFile(oldFolder() + QStringLiteral("/AddedWords.txt"), "apple,");
    ASSERT_TRUE(QFile::link(testenv::configHome() + QStringLiteral("/outside"), oldFolder() + QStringLiteral("/link")));
    startUp();
    const QFileInfo link(dataFile(QStringLiteral("link")));
    EXPECT_TRUE(link.isSymLink());
    EXPECT_EQ(link.symLinkTarget(), testenv::configHome() + QStringLiteral("/outside"));
    EXPECT_TRUE(Module1::Words.endsWith(QStringLiteral(" apple ")));
}

TEST(StartUp, FailedCopyLeavesNoHalfCopiedFolder)
{
    // The unusual word shows whether the file from a failed copy was loaded after all.
    testenv::writeFile(oldFolder() + QStringLiteral("/AddedWords.txt"), "zqxwordzq,");
    // A named pipe cannot be copied, so the copy fails after the first file.
    ASSERT_EQ(mkfifo(QFile::encodeName(oldFolder() + QStringLiteral("/zz-pipe")).constData(), 0600), 0);
    startUp();
    // After the failed copy the data folder exists but is empty, nothing else sits in the data
    // home, and the old word is not loaded.
    EXPECT_TRUE(QFileInfo(testenv::dataFolder()).isDir());
    EXPECT_TRUE(snapshot(testenv::dataHome()).isEmpty());
    EXPECT_EQ(QDir(testenv::dataHome()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{QStringLiteral("Quillmere")});
    EXPECT_FALSE(Module1::Words.contains(QStringLiteral("zqxwordzq")));
}

// A present value turns the switch on only when it reads as 1, as "1" and "1.0" do; "0", "2",
// "yes" and "true" turn it off. An empty value, a missing key, section or file, and a file with
// line-feed endings all leave the switch on.
TEST(StartUp, SwitchValues)
{
    struct Case {
        const char* name;
        std::optional<QByteArray> file;
        bool on;
    };
    const Case cases[] = {
        {"One", "[Options]\rUseSounds=1\r", true},
        {"Zero", "[Options]\rUseSounds=0\r", false},
        {"Two", "[Options]\rUseSounds=2\r", false},
        {"Yes", "[Options]\rUseSounds=yes\r", false},
        {"True", "[Options]\rUseSounds=true\r", false},
        {"OnePointZero", "[Options]\rUseSounds=1.0\r", true},
        {"EmptyValue", "[Options]\rUseSounds=\r", true},
        {"MissingKey", "[Options]\rUseMusic=0\r", true},
        {"MissingSection", "[Other]\rUseSounds=0\r", true},
        {"MissingFile", std::nullopt, true},
        {"LineFeeds", "[Options]\nUseSounds=0\n", true},
    };
    for (const Case& c : cases) {
        testenv::reset();
        if (c.file)
            testenv::writeFile(dataFile(QStringLiteral("Quillmere.ini")), *c.file);
        startUp();
        EXPECT_EQ(Module1::UseSounds, c.on) << c.name;
    }
}

// Each of the four switches takes its own key, so alternating values catch a switch reading a
// neighbour's key.
TEST(StartUp, EachSwitchReadsItsOwnKey)
{
    testenv::writeFile(dataFile(QStringLiteral("Quillmere.ini")),
                       "[Options]\rUseSounds=0\rUseMusic=1\rShowPlays=0\rShowFlash=1\r");
    startUp();
    EXPECT_FALSE(Module1::UseSounds);
    EXPECT_TRUE(Module1::UseBackMusic);
    EXPECT_FALSE(Module1::ShowPlays);
    EXPECT_TRUE(Module1::ShowFlash);
}

// Quit writes UseSounds and UseMusic as 1 or 0 after the keys already in the section, which keep
// their place. A file that already holds both values comes out byte for byte the same.
TEST(Quit, WritesTheTwoSoundKeys)
{
    struct Case {
        const char* name;
        std::optional<QByteArray> before;
        bool sounds;
        bool music;
        QByteArray after;
    };
    const Case cases[] = {
        {"FirstStart", std::nullopt, true, true, "[Options]\rUseSounds=1\rUseMusic=1\r"},
        {"SwitchedOff", std::nullopt, false, false, "[Options]\rUseSounds=0\rUseMusic=0\r"},
        {"AfterPreferences", "[Options]\rShowPlays=0\rShowFlash=1\r", true, false,
         "[Options]\rShowPlays=0\rShowFlash=1\rUseSounds=1\rUseMusic=0\r"},
        {"Unchanged", "[Options]\rUseSounds=1\rUseMusic=0\rShowPlays=0\r", true, false,
         "[Options]\rUseSounds=1\rUseMusic=0\rShowPlays=0\r"},
    };
    for (const Case& c : cases) {
        testenv::reset();
        if (c.before)
            testenv::writeFile(dataFile(QStringLiteral("Quillmere.ini")), *c.before);
        startUp();
        // Show Plays and Show Flash are never written at quit, whatever they hold.
        Module1::ShowPlays = !Module1::ShowPlays;
        Module1::ShowFlash = !Module1::ShowFlash;
        Module1::UseSounds = c.sounds;
        Module1::UseBackMusic = c.music;
        App().Event_Close();
        EXPECT_EQ(testenv::readFile(dataFile(QStringLiteral("Quillmere.ini"))), c.after) << c.name;
        EXPECT_TRUE(testenv::messages().isEmpty());
    }
}

// Without a preferences object, Event_Close writes no file and does not even create the data
// folder.
TEST(Quit, WithoutPreferencesObjectWritesNothing)
{
    ASSERT_EQ(App().myINI, nullptr);
    App().Event_Close();
    EXPECT_TRUE(snapshot(testenv::dataHome()).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(testenv::dataFolder()));
}

// The folder is removed after start-up so the quit write fails; one box with icon 2 mentions the
// preferences file.
TEST(Quit, UnwritableDataFolderIsReported)
{
    startUp();
    QDir(testenv::dataFolder()).removeRecursively();
    App().Event_Close();
    ASSERT_EQ(testenv::messages().size(), 1);
    EXPECT_EQ(testenv::messages()[0].icon, 2);
    EXPECT_TRUE(testenv::messages()[0].message.contains(QStringLiteral("preferences file")));
}

// Damaged and hand-edited files: start-up goes on with the defaults, writes nothing and leaves each
// file as it was.
TEST(StartUp, MalformedFiles)
{
    const QByteArray table = HighScoreTable::defaultText().toUtf8();
    QByteArray nineEntries = table;
    // Cuts from the last <List> up to </HighScores>, leaving nine entries.
    nineEntries.remove(nineEntries.lastIndexOf("<List>"), nineEntries.lastIndexOf("</HighScores>") - nineEntries.lastIndexOf("<List>"));
    // A well-formed table with a declaration and indentation: ten entries named P0 to P9 with
    // scores 0, 100 up to 900.
    QByteArray indented = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<HighScores>\n";
    for (int i = 0; i < 10; ++i)
        indented += "  <List>\n    <Name>P" + QByteArray::number(i) + "</Name>\n    <Score>" + QByteArray::number(100 * i)
                    + "</Score>\n    <Date>d</Date>\n  </List>\n";
    indented += "</HighScores>\n";
    QByteArray emptyName = table;
    // Every "<Name>Unknown</Name>" becomes an empty element; entry 3, checked below, ends up with
    // an empty name and keeps its score of 3500.
    emptyName.replace("<Name>Unknown</Name>", "<Name/>");
    QByteArray renamed = table;
    // Renames the entry and root elements. The table is still read by position, as entry 1's score
    // of 4500 shows.
    renamed.replace("List>", "Row>").replace("HighScores>", "Top>");
    QByteArray unordered = table;
    // A score of 1 at the top is kept in place: the table is not re-sorted on loading.
    unordered.replace("<Score>5000</Score>", "<Score>1</Score>");
    QByteArray commented = table;
    commented.replace("<HighScores>", "<HighScores><!-- note -->");
    QByteArray textField = table;
    textField.replace("<List><Name>Unknown</Name>", "<List>x<Name>Unknown</Name>");

    struct Case {
        const char* name;
        const char* file;
        QByteArray bytes;
        std::function<void()> check;
    };
    auto defaultA = [] { EXPECT_EQ(HighScoreTable::toText(Module1::myHighScores), HighScoreTable::defaultText().toUtf8()); };
    const Case cases[] = {
        {"NineEntries", "HighScores.xml", nineEntries, defaultA},
        {"Empty", "HighScores.xml", "", defaultA},
        {"Truncated", "HighScores.xml", table.left(200), defaultA},
        {"BinaryJunk", "HighScores.xml", QByteArray("\x00\xff\x13<Hi\x00gh>\x89PNG", 14), defaultA},
        {"CommentInsideRoot", "HighScores.xml", commented, defaultA},
        {"TextInsideEntry", "HighScores.xml", textField, defaultA},
        {"DeclarationAndIndentation", "HighScores2.xml", indented,
         [] {
             // The indented file is HighScores2.xml, so it fills the second table; its first and
             // last entries are read back.
             EXPECT_EQ(HighScoreTable::field(Module1::myHighScores2, 0, HighScoreTable::Name), QStringLiteral("P0"));
             EXPECT_EQ(HighScoreTable::field(Module1::myHighScores2, 9, HighScoreTable::Score), QStringLiteral("900"));
         }},
        {"EmptyNameElement", "HighScores.xml", emptyName,
         [] {
             EXPECT_EQ(HighScoreTable::field(Module1::myHighScores, 3, HighScoreTable::Name), QString());
             EXPECT_EQ(HighScoreTable::field(Module1::myHighScores, 3, HighScoreTable::Score), QStringLiteral("3500"));
         }},
        {"OtherElementNames", "HighScores.xml", renamed,
         [] { EXPECT_EQ(HighScoreTable::field(Module1::myHighScores, 1, HighScoreTable::Score), QStringLiteral("4500")); }},
        {"UnorderedScores", "HighScores.xml", unordered,
         [] { EXPECT_EQ(HighScoreTable::field(Module1::myHighScores, 0, HighScoreTable::Score), QStringLiteral("1")); }},
        {"IniWithLineFeeds", "Quillmere.ini", "[Options]\nUseSounds=0\nUseMusic=0\n",
         [] { EXPECT_TRUE(Module1::UseSounds && Module1::UseBackMusic); }},
        {"IniGarbage", "Quillmere.ini", QByteArray("\xff\x00[Options\r=\r==", 15),
         [] { EXPECT_TRUE(Module1::UseSounds && Module1::ShowFlash); }},
        {"SpellingHuge", "Spelling.ini", "99999999999999999999999,x",
         [] {
             // A level time too large for qint64 clamps to its maximum, and the non-numeric "x"
             // leaves the high score at 0.
             EXPECT_EQ(Module1::SpellingLevelTime, std::numeric_limits<qint64>::max());
             EXPECT_EQ(Module1::SpellingHighScore, 0);
         }},
        {"SpellingGarbage", "Spelling.ini", "\x01\x02\xff",
         [] {
             // Bytes that are not numbers give the defaults of 180 and 0.
             EXPECT_EQ(Module1::SpellingLevelTime, 180);
             EXPECT_EQ(Module1::SpellingHighScore, 0);
         }},
        {"SpellingListBlanks", "SpellingList.txt", " , ,cat,,\r\n dog,x",
         [] { EXPECT_EQ(Module1::SpellingList, (QStringList{"", "", "cat", "", "\r\n dog", "x"})); }},
        {"SpellingListAllBlank", "SpellingList.txt", ",,, ,", [] { EXPECT_EQ(Module1::SpellingList, QStringList(4)); }},
        // Not valid UTF-8 as a whole: every byte is read as Latin-1, never as a replacement character.
        {"AddedWordsNonAscii", "AddedWords.txt", "caf\xc3\xa9,\xff\xfe,",
         [] { EXPECT_TRUE(Module1::Words.endsWith(QString::fromUtf8(" caf\xc3\x83\xc2\xa9  \xc3\xbf\xc3\xbe "))); }},
        {"FolderInPlaceOfTable", "HighScores.xml/inner", "x", defaultA},
    };
    // Each case writes one file into an emptied data folder and snapshots the whole data home, so
    // any write or deletion during loading shows up.
    for (const Case& c : cases) {
        testenv::reset();
        // For "HighScores.xml/inner" this makes a folder where the table file would be, and the
        // default table must still load.
        testenv::writeFile(dataFile(QString::fromUtf8(c.file)), c.bytes);
        const auto before = snapshot(testenv::dataHome());
        startUp();
        SCOPED_TRACE(c.name);
        c.check();
        EXPECT_EQ(snapshot(testenv::dataHome()), before) << "loading writes nothing and keeps each file";
    }
}

// Event_Open copies the old folder, loads the added word from it, and shows the welcome window.
TEST(StartUp, EventOpenShowsTheWelcomeWindow)
{
    testenv::writeFile(oldFolder() + QStringLiteral("/AddedWords.txt"), "apple,");
    App().Event_Open();
    // Turned off so that closing the welcome window does not end the application.
    App().setQuitOnLastWindowClosed(false);
    frmMain* main = SharedInstance<frmMain>::existing();
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->isVisible());
    EXPECT_TRUE(Module1::Words.endsWith(QStringLiteral(" apple "))) << "copied, then loaded";
    main->closeByProgram();
    // Runs the pending deferred deletions now, so the window is gone before the next test starts.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A handler's exception is reported in a message box and the program goes on.
class ThrowingHandler : public QObject {
public:
    std::function<void()> handler;
    // Runs the handler for any event and reports it as handled, so a false result from sendEvent
    // below comes only from the exception path.
    bool event(QEvent*) override
    {
        handler();
        return true;
    }
};

// A thrown exception must not leave sendEvent, which returns false. One box with icon 2 shows
// what() after a fixed prefix for a std::exception, or a fixed sentence for any other thrown
// value, such as 42.
TEST(Application, ExceptionInHandlerIsReported)
{
    struct Case {
        const char* name;
        std::function<void()> thrower;
        QString message;
    };
    const Case cases[] = {
        {"StdException", [] { throw std::runtime_error("boom"); }, QStringLiteral("An unexpected error occurred: boom")},
        {"Other", [] { throw 42; }, QStringLiteral("An unexpected error occurred.")},
    };
    for (const Case& c : cases) {
        testenv::reset();
        ThrowingHandler target;
        target.handler = c.thrower;
        QEvent event(QEvent::User);
        // Starts as true, so the false check below can only pass if sendEvent's result was stored.
        bool handled = true;
        EXPECT_NO_THROW(handled = QCoreApplication::sendEvent(&target, &event)) << c.name;
        EXPECT_FALSE(handled);
        ASSERT_EQ(testenv::messages().size(), 1) << c.name;
        EXPECT_EQ(testenv::messages()[0].message, c.message);
        EXPECT_EQ(testenv::messages()[0].icon, 2);
    }
}

} // namespace
