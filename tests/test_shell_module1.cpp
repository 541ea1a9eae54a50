// The shared helpers: the message box, background music and the help page.

#include "app/Assets.h"
#include "app/Module1.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/TestEnv.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A package folder of the test's own, so the music and help files are exactly what a case needs.
class PackageFixture : public ::testing::Test {
protected:
    // Each test gets an empty temporary package folder. TearDown restores the test environment's
    // package folder so that later tests see the usual files.
    void SetUp() override { Assets::setPackageDir(package.path()); }
    void TearDown() override { Assets::setPackageDir(testenv::packageDir()); }
    // No test reads back the "x" content; only the file's presence matters to these cases.
    void addFile(const QString& relative) { testenv::writeFile(package.path() + QLatin1Char('/') + relative, "x"); }
    void addAllTracks()
    {
        for (const char* track : {"Wordone.mp3", "Wordtwo.mp3", "Wordthree.mp3"})
            addFile(QStringLiteral("Music/") + QString::fromLatin1(track));
    }
    QTemporaryDir package;
};

using Music = PackageFixture;

TEST_F(Music, TrackChoice)
{
    struct Case {
        const char* name;
        bool musicOn;
        bool playing;            // track 1 already held
        qint64 track;
        QList<qint64> draws;     // scripted answers of r.InRange(1, 3)
        QStringList requests;
        QString held;            // file name held afterwards
    };
    // Tracks 1 to 3 play that file, stopping first when a track is held, even the same one. Zero
    // or a negative number draws one track from 1 to 3. Track 4, or music switched off, sends
    // nothing and keeps the held track.
    const Case cases[] = {
        {"MusicOff", false, true, 2, {}, {}, "Wordone.mp3"},
        {"One", true, false, 1, {}, {"play Wordone.mp3"}, "Wordone.mp3"},
        {"Two", true, false, 2, {}, {"play Wordtwo.mp3"}, "Wordtwo.mp3"},
        {"ThreeReplacesOne", true, true, 3, {}, {"stop", "play Wordthree.mp3"}, "Wordthree.mp3"},
        {"SameTrackRestarts", true, true, 1, {}, {"stop", "play Wordone.mp3"}, "Wordone.mp3"},
        {"ZeroDraws", true, false, 0, {2}, {"play Wordtwo.mp3"}, "Wordtwo.mp3"},
        {"NegativeDraws", true, false, -5, {3}, {"play Wordthree.mp3"}, "Wordthree.mp3"},
        {"FourDoesNothing", true, true, 4, {}, {}, "Wordone.mp3"},
    };
    addAllTracks();
    for (const Case& c : cases) {
        testenv::music().clear();
        // A fresh scripted source per case answers the range 1 to 3 with that case's draws. The
        // raw pointer is kept because ownership moves into Module1::r on the next lines.
        auto random = std::make_unique<ScriptedRandomSource>();
        random->scriptRange(1, 3, c.draws);
        auto* script = random.get();
        Module1::r = std::move(random);
        // A held track is stored as the full path of Wordone.mp3 under the package; no held track
        // is an empty string.
        Module1::myMusic = c.playing ? Assets::packageDir() + QStringLiteral("/Music/Wordone.mp3") : QString();
        Module1::UseBackMusic = c.musicOn;
        Module1::PlayMusic(c.track);
        EXPECT_EQ(testenv::music(), c.requests) << c.name;
        EXPECT_EQ(QFileInfo(Module1::myMusic).fileName(), c.held) << c.name;
        // The number of draws asked for must equal the scripted count: none when a track is given,
        // exactly one for 0 or -5.
        EXPECT_EQ(script->calls().size(), c.draws.size()) << c.name;
    }
}

// With seed 7, sixty plays of track 0 must reach all three file names, so the draw covers both
// ends of 1 to 3.
TEST_F(Music, EveryTrackCanBeDrawn)
{
    addAllTracks();
    Module1::UseBackMusic = true;
    Module1::r = std::make_unique<StdRandomSource>(7);
    QSet<QString> played;
    for (int i = 0; i < 60; ++i) {
        Module1::PlayMusic(0);
        played.insert(QFileInfo(Module1::myMusic).fileName());
    }
    EXPECT_EQ(played, (QSet<QString>{"Wordone.mp3", "Wordtwo.mp3", "Wordthree.mp3"}));
}

// Only track one exists. Asking for track two stops the held track, finds no file, and leaves
// nothing held, so the only request recorded is the stop.
TEST_F(Music, MissingFileStopsAndHoldsNothing)
{
    addFile(QStringLiteral("Music/Wordone.mp3"));
    Module1::UseBackMusic = true;
    Module1::PlayMusic(1);
    testenv::music().clear();
    Module1::PlayMusic(2);
    EXPECT_EQ(testenv::music(), QStringList{"stop"});
    EXPECT_TRUE(Module1::myMusic.isEmpty());
    // With nothing held, StopMusic sends no second stop.
    Module1::StopMusic();
    EXPECT_EQ(testenv::music(), QStringList{"stop"}) << "nothing held, nothing to stop";
}

// StopMusic with nothing held sends nothing. After playing track three, stopping leaves myMusic
// holding that file.
TEST_F(Music, StopKeepsTheTrackHeld)
{
    addAllTracks();
    Module1::StopMusic();
    EXPECT_TRUE(testenv::music().isEmpty());
    Module1::UseBackMusic = true;
    Module1::PlayMusic(3);
    Module1::StopMusic();
    EXPECT_EQ(QFileInfo(Module1::myMusic).fileName(), QStringLiteral("Wordthree.mp3"));
    // GetMusicFile builds a path inside the package's Music folder whether or not the file exists.
    EXPECT_EQ(Module1::GetMusicFile(QStringLiteral("x.mp3")), package.path() + QStringLiteral("/Music/x.mp3"));
}

using Help = PackageFixture;

// The page beside the app, help/index.html, is chosen over the one under Resources. With neither
// page present, no URL is opened and one box with icon 2 reports the error.
TEST_F(Help, OpensTheFirstPageFound)
{
    struct Case {
        const char* name;
        bool besideApp;
        bool inResources;
        QString opened;   // relative to the package; empty: the notice
    };
    const Case cases[] = {
        {"Both", true, true, "help/index.html"},
        {"BesideAppOnly", true, false, "help/index.html"},
        {"ResourcesOnly", false, true, "Resources/help/index.html"},
        {"Neither", false, false, QString()},
    };
    for (const Case& c : cases) {
        // The package folder is emptied and made again for each case, so a page from one case
        // cannot be found in the next.
        QDir(package.path()).removeRecursively();
        QDir().mkpath(package.path());
        testenv::urlsOpened().clear();
        testenv::messages().clear();
        if (c.besideApp)
            addFile(QStringLiteral("help/index.html"));
        if (c.inResources)
            addFile(QStringLiteral("Resources/help/index.html"));
        Module1::ShowHelp();
        if (c.opened.isEmpty()) {
            EXPECT_TRUE(testenv::urlsOpened().isEmpty()) << c.name;
            ASSERT_EQ(testenv::messages().size(), 1) << c.name;
            EXPECT_EQ(testenv::messages()[0].message, QStringLiteral("Error finding help file."));
            EXPECT_EQ(testenv::messages()[0].icon, 2);
        } else {
            EXPECT_TRUE(testenv::messages().isEmpty()) << c.name;
            EXPECT_EQ(testenv::urlsOpened(), QList<QUrl>{QUrl::fromLocalFile(package.path() + QLatin1Char('/') + c.opened)})
                << c.name;
        }
    }
}

// Nothing can open the page (no browser or desktop launcher): the player is told where it is, to
// open it by hand.
TEST_F(Help, PageThatCannotBeOpenedIsReported)
{
    addFile(QStringLiteral("help/index.html"));
    QList<QUrl> tried;
    // The open-URL service is replaced by one that records the URL and returns false. The message
    // must then carry the full path of the page that was found.
    services().openUrl = [&tried](const QUrl& url) {
        tried.append(url);
        return false;
    };
    Module1::ShowHelp();
    EXPECT_EQ(tried, QList<QUrl>{QUrl::fromLocalFile(package.path() + QStringLiteral("/help/index.html"))});
    ASSERT_EQ(testenv::messages().size(), 1);
    EXPECT_EQ(testenv::messages()[0].message,
              QStringLiteral("The help page could not be opened: no program is set up to open it. You can open it by "
                             "hand:\n\n")
                  + package.path() + QStringLiteral("/help/index.html"));
    EXPECT_EQ(testenv::messages()[0].icon, 2);
}

// An empty message, a 5000-character one and an error text each reach the box unchanged with their
// icon. The box has one "Close Message" button and no cancel or alternate text.
TEST(MessageBox, OneButtonWithTheIconGiven)
{
    for (const auto& [message, icon] : {std::pair{QStringLiteral("Error finding help file."), 2},
                                        std::pair{QString(), 0}, std::pair{QString(5000, QLatin1Char('w')), 1}}) {
        testenv::messages().clear();
        Module1::ShowMessageBox(message, icon);
        ASSERT_EQ(testenv::messages().size(), 1);
        const MessageSpec& shown = testenv::messages()[0];
        EXPECT_EQ(shown.message, message);
        EXPECT_EQ(shown.icon, icon);
        EXPECT_EQ(shown.actionText, QStringLiteral("Close Message"));
        EXPECT_TRUE(shown.cancelText.isEmpty());
        EXPECT_TRUE(shown.alternateText.isEmpty());
    }
}

} // namespace
