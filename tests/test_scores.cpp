/*
 * Tests the high-score rules as plain functions (finding a place, cleaning a name, formatting a
 * date, inserting an entry), then drives the name dialog, the game's check and the table window
 * through the shared Module1 state. The fixture gives both game tables the stock ten entries
 * before each test, and closes any game or main window left open afterwards so the next test
 * builds fresh ones through SharedInstance. record() stands in for the end of a game: it sets the
 * score on both the game and the dialog, fills the name field, then confirms by clicking OK or by
 * one key press. Window checks compare the text, the position relative to the owning window, the
 * size and pixels sampled from grabbed images.
 */
#include "app/Application.h"
#include "app/Assets.h"
#include "app/Controls.h"
#include "app/Module1.h"
#include "game/frmGame.h"
#include "app/HighScoreTable.h"
#include "scores/HighScoreRules.h"
#include "scores/frmNewHigh.h"
#include "scores/frmShowHigh.h"
#include "tests/support/TestEnv.h"
#include "windows/frmMain.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Fresh copies of the stock table: as text, for tests that edit the markup, and as a document, for
// tests that insert into it. The tests show ten entries named "Unknown" and dated "None", scoring
// 5000 down to 500 in steps of 500.
QString defaultTableText() { return HighScoreTable::defaultText(); }
QDomDocument defaultTable() { return HighScoreTable::defaultTable(); }

// The date a recorded entry is expected to carry: 17 December 2026 in the system locale's short
// form, so the expectation follows whatever locale the test runs under.
QString today() { return highscores::shortDate(QLocale::system(), QDate(2026, 12, 17)); }

// The width a date cell's text has before the list cuts it: the column less the style's text margins.
int dateRoom(const HighScoreList& list)
{
    // The focus-frame margin plus one is taken as the text inset on each side, so it is subtracted
    // twice; with a 70-pixel column and a margin of 3, the room is 70 - 2 * 4 = 62.
    const int margin = list.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 1;
    return list.columnWidth(2) - 2 * margin;
}

// Resets the globals every test reads, because Module1 state outlives a single test.
struct Fixture : ::testing::Test {
    void SetUp() override
    {
        // The data folder must exist for the table files to be written; one test replaces it with
        // a plain file on purpose.
        QDir().mkpath(testenv::dataFolder());
        // Both games start from the stock table, so places are predictable: 4500 lands at place 2
        // and 6000 at place 0.
        Module1::myHighScores = defaultTable();
        Module1::myHighScores2 = defaultTable();
        // The spelling level time becomes the first field of Spelling.ini, as in "180,38,".
        Module1::SpellingLevelTime = 180;
        // Sounds are on, so a qualifying game is expected to play the clap.
        Module1::UseSounds = true;
    }
    void TearDown() override
    {
        // Closing through closeByProgram makes existing() return null afterwards, so a later get()
        // builds a new window rather than reusing this one.
        if (frmGame* g = SharedInstance<frmGame>::existing())
            g->closeByProgram();
        if (frmMain* m = SharedInstance<frmMain>::existing())
            m->closeByProgram();
    }
    // Opens the name dialog for `place` with `score`, types `name` and presses OK (or the key).
    void record(int place, qint64 score, const QString& name, int key = 0)
    {
        // The game's score is set too, not just the dialog's, since both are set before the name
        // is confirmed.
        frmGame* game = SharedInstance<frmGame>::get();
        game->myScore = score;
        frmNewHigh* dialog = SharedInstance<frmNewHigh>::get();
        dialog->newHighIndex = place;
        dialog->newScore = score;
        dialog->EditField1()->setText(name);
        // A key goes to the field of the shown dialog; with no key, OK is clicked instead.
        if (key) {
            dialog->show();
            QTest::keyClick(dialog->EditField1(), Qt::Key(key));
        }
        else
            dialog->PushButton1()->click();
    }
};

} // namespace

TEST(HighScoreRules, PlaceIsTheBestEntryStrictlyBelow)
{
    const QDomDocument table = defaultTable();
    // findPlace returns the index of the best entry scoring strictly less, or -1. 4500 ties with
    // index 1, so it lands below it at 2, while 4501 beats it and takes 1. 500 ties with the last
    // entry and 0 beats nothing, so both give -1.
    const std::pair<qint64, int> cases[] = {{500, -1}, {0, -1}, {501, 9}, {4500, 2}, {4501, 1}, {5000, 1}, {5001, 0}};
    for (auto [score, place] : cases)
        EXPECT_EQ(highscores::findPlace(table, score), place) << score;

    // Unordered scores: the smallest qualifying entry wins.
    QDomDocument odd;
    // Entries at 100 (index 1) and 50 (index 2) both lie below 200; the answer is 1 even though
    // the list is out of order.
    odd.setContent(QStringLiteral("<T><L><N/><S>900</S><D/></L><L><N/><S>100</S><D/></L>"
                                  "<L><N/><S>50</S><D/></L></T>"));
    EXPECT_EQ(highscores::findPlace(odd, 200), 1);
}

TEST(HighScoreRules, NamesAreMadeSafeBeforeTheBlankCheck)
{
    // Outer spaces are trimmed, & and < are kept as typed, newline and tab become single spaces,
    // and other control characters such as bell are dropped. A name made only of whitespace cleans
    // to empty, and that empty result is what the blank check rejects.
    const std::pair<const char*, const char*> cases[] = {
        {"  Ann  ", "Ann"},
        {"A&B <c>", "A&B <c>"},
        {"line\nbreak\ttab", "line break tab"},
        {"bell\x07" "end\x01", "bellend"},
        {"\n\t \r", ""},
    };
    for (auto [typed, clean] : cases)
        EXPECT_EQ(highscores::cleanName(QString::fromUtf8(typed)), QString::fromUtf8(clean)) << typed;
}

TEST(HighScoreRules, DateIsTheLocalesShortNumericForm)
{
    // The order and separators come from the locale, and the year is always two digits: Japanese
    // puts the year first, Hungarian adds a dot after each field.
    const std::pair<const char*, const char*> cases[] = {
        {"C", "12/17/26"},      // the C and POSIX locales name the month in their own short form
        {"en_US", "12/17/26"},
        {"en_GB", "17/12/26"},
        {"de_DE", "17.12.26"},
        {"ja_JP", "26/12/17"},
        {"hu_HU", "26. 12. 17."},
        {"bg_BG", "17.12.26 \xd0\xb3."},   // the locale's literal text stays
        {"bn_BD", "17/12/26"},              // digits as ASCII
    };
    for (auto [locale, date] : cases)
        EXPECT_EQ(highscores::shortDate(QLocale(QString::fromLatin1(locale)), QDate(2026, 12, 17)),
                  QString::fromUtf8(date)) << locale;
    // In the C locale a single-digit month and day are not padded.
    EXPECT_EQ(highscores::shortDate(QLocale::c(), QDate(2026, 3, 5)), QStringLiteral("3/5/26"));
}

TEST(HighScoreRules, InsertShiftsDownAndRefusesBadPlaces)
{
    QDomDocument table = defaultTable();
    // Inserting at 4 keeps 3500 at 3, moves the old 3000 from 4 to 5, and pushes 500 off the end,
    // so 1000 becomes last.
    ASSERT_TRUE(highscores::insertEntry(table, 4, QStringLiteral("Ann"), 3200, QStringLiteral("d")));
    EXPECT_EQ(HighScoreTable::field(table, 3, HighScoreTable::Field(1)), QStringLiteral("3500"));
    EXPECT_EQ(HighScoreTable::field(table, 4, HighScoreTable::Field(0)), QStringLiteral("Ann"));
    EXPECT_EQ(HighScoreTable::field(table, 5, HighScoreTable::Field(1)), QStringLiteral("3000"));
    EXPECT_EQ(HighScoreTable::field(table, 9, HighScoreTable::Field(1)), QStringLiteral("1000"));

    // Inserting at the last place, 9, replaces the 1000 that was there; 1500 stays at 8.
    ASSERT_TRUE(highscores::insertEntry(table, 9, QStringLiteral("Last"), 999, QStringLiteral("d")));
    EXPECT_EQ(HighScoreTable::field(table, 8, HighScoreTable::Field(1)), QStringLiteral("1500"));
    EXPECT_EQ(HighScoreTable::field(table, 9, HighScoreTable::Field(0)), QStringLiteral("Last"));

    // An indent of -1 serialises without any whitespace, so the two strings can be compared
    // exactly.
    const QString before = table.toString(-1);
    // Places outside 0 to 9 return false and leave the document as it was.
    EXPECT_FALSE(highscores::insertEntry(table, 10, QStringLiteral("X"), 1, QStringLiteral("d")));
    EXPECT_FALSE(highscores::insertEntry(table, -1, QStringLiteral("X"), 1, QStringLiteral("d")));
    EXPECT_EQ(table.toString(-1), before);

    // A table that cannot be read by position becomes the default table plus the new entry.
    QDomDocument nine;
    // A one-entry table cannot be read by position. Inserting X at 0 first resets it to the stock
    // table, so the old top score of 5000 ends up at place 1.
    nine.setContent(QStringLiteral("<HighScores><List><Name>a</Name><Score>1</Score><Date>d</Date></List></HighScores>"));
    ASSERT_TRUE(highscores::insertEntry(nine, 0, QStringLiteral("X"), 5, QStringLiteral("d")));
    EXPECT_EQ(HighScoreTable::field(nine, 0, HighScoreTable::Name), QStringLiteral("X"));
    EXPECT_EQ(HighScoreTable::field(nine, 1, HighScoreTable::Score), QStringLiteral("5000"));

    // An empty element gets its text.
    QDomDocument empty = defaultTable();
    // replace changes every entry, so every name starts as an empty element; the insertion still
    // has to give place 0 a text node.
    empty.setContent(defaultTableText().replace(QStringLiteral("<Name>Unknown</Name>"), QStringLiteral("<Name/>")));
    ASSERT_TRUE(highscores::insertEntry(empty, 0, QStringLiteral("Zed"), 9000, QStringLiteral("d")));
    EXPECT_EQ(HighScoreTable::field(empty, 0, HighScoreTable::Field(0)), QStringLiteral("Zed"));
}

TEST_F(Fixture, RecordingWritesTheStyleFileByteExact)
{
    record(4, 3200, QStringLiteral("  Ann  "));
    // The file has no declaration and no whitespace. The typed name is stored trimmed, and only
    // entry 4 gets the date; the others keep "Unknown" and "None".
    QString expected = QStringLiteral("<HighScores>");
    const int scores[] = {5000, 4500, 4000, 3500, 3200, 3000, 2500, 2000, 1500, 1000};
    for (int i = 0; i < 10; ++i) {
        const bool mine = i == 4;
        expected += QStringLiteral("<List><Name>%1</Name><Score>%2</Score><Date>%3</Date></List>")
                        .arg(mine ? QStringLiteral("Ann") : QStringLiteral("Unknown"))
                        .arg(scores[i])
                        .arg(mine ? today() : QStringLiteral("None"));
    }
    expected += QStringLiteral("</HighScores>");
    EXPECT_EQ(testenv::readFile(Module1::DataFile(QStringLiteral("HighScores.xml"))), expected.toUtf8());
    // With the style left as the fixture sets it, only the first table's file is written.
    EXPECT_FALSE(QFile::exists(Module1::DataFile(QStringLiteral("HighScores2.xml"))));
    EXPECT_EQ(Module1::LastHighScoreName, QStringLiteral("Ann"));
    // An accepted name closes the dialog and releases its shared instance.
    EXPECT_EQ(SharedInstance<frmNewHigh>::existing(), nullptr);
}

// The date stored with a new entry fits the table's date column without being cut.
TEST_F(Fixture, RecordedDateFitsTheDateColumn)
{
    record(0, 9000, QStringLiteral("Ann"));
    const QString date = HighScoreTable::field(Module1::myHighScores, 0, HighScoreTable::Date);
    // The exact text is only known under the C locale; other locales are covered by the width
    // check below.
    if (QLocale::system().language() == QLocale::C) {
        EXPECT_EQ(date, QStringLiteral("12/17/26"));
    }
    Module1::myGameStyle = gamestyle::GameA;
    frmShowHigh* w = SharedInstance<frmShowHigh>::get();
    w->show();
    EXPECT_EQ(w->ListBox1()->item(0, 2)->text(), date);
    // Measured with the list's own font against the room left inside the column's margins.
    EXPECT_LE(w->ListBox1()->fontMetrics().horizontalAdvance(date), dateRoom(*w->ListBox1())) << date.toStdString();
    w->PushButton1()->click();
}

TEST_F(Fixture, DatesOfEveryLocaleFitTheDateColumn)
{
    Module1::myGameStyle = gamestyle::GameA;
    frmShowHigh* w = SharedInstance<frmShowHigh>::get();
    w->show();
    const HighScoreList& list = *w->ListBox1();
    const int room = dateRoom(list);
    // Every locale Qt knows. The 28th of December gives a two-digit day and month, which is the
    // widest numeric date.
    const auto locales = QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    for (const QLocale& locale : locales) {
        const QString date = highscores::shortDate(locale, QDate(2026, 12, 28));   // two-digit day and month
        EXPECT_LE(list.fontMetrics().horizontalAdvance(date), room)
            << locale.name().toStdString() << " " << date.toStdString();
    }
    w->PushButton1()->click();
}

TEST_F(Fixture, GameBWritesOnlyItsOwnTable)
{
    // In game B, only the second table and its file change.
    Module1::myGameStyle = gamestyle::GameB;
    record(0, 9000, QStringLiteral("Bea"));
    EXPECT_FALSE(QFile::exists(Module1::DataFile(QStringLiteral("HighScores.xml"))));
    EXPECT_EQ(HighScoreTable::field(Module1::myHighScores2, 0, HighScoreTable::Field(0)), QStringLiteral("Bea"));
    EXPECT_EQ(HighScoreTable::field(Module1::myHighScores, 0, HighScoreTable::Field(0)), QStringLiteral("Unknown"));
    EXPECT_TRUE(testenv::readFile(Module1::DataFile(QStringLiteral("HighScores2.xml"))).startsWith("<HighScores><List><Name>Bea</Name><Score>9000</Score>"));
}

TEST_F(Fixture, BlankNameIsRefusedByEveryKey)
{
    // Key 0 means a click on OK; Return, Enter and Escape are each tried with the same blank name.
    for (int key : {0, int(Qt::Key_Return), int(Qt::Key_Enter), int(Qt::Key_Escape)}) {
        testenv::messages().clear();
        record(2, 4600, QStringLiteral("   "), key);
        // Each refusal shows exactly one message, with icon 0, and nothing else.
        ASSERT_EQ(testenv::messages().size(), 1) << key;
        EXPECT_EQ(testenv::messages()[0].message, QStringLiteral("Give yourself some credit!"));
        EXPECT_EQ(testenv::messages()[0].icon, 0);
        EXPECT_NE(SharedInstance<frmNewHigh>::existing(), nullptr) << "the dialog stays open";
    }
    // Nor does a window-manager close request.
    QCloseEvent request;
    // A close request sent straight to the dialog also leaves it open while the name is blank.
    QApplication::sendEvent(SharedInstance<frmNewHigh>::existing(), &request);
    EXPECT_NE(SharedInstance<frmNewHigh>::existing(), nullptr);
    // Nothing was recorded: no last name is remembered and no file exists.
    EXPECT_TRUE(Module1::LastHighScoreName.isEmpty());
    EXPECT_FALSE(QFile::exists(Module1::DataFile(QStringLiteral("HighScores.xml"))));
    // Return with a name records it.
    record(2, 4600, QStringLiteral("Cy"), Qt::Key_Escape);
    EXPECT_EQ(HighScoreTable::field(Module1::myHighScores, 2, HighScoreTable::Field(0)), QStringLiteral("Cy"));
}

TEST_F(Fixture, NamesWithSpecialsRoundTripThroughTheFile)
{
    // The name mixes markup characters with a control character and a newline. The control
    // character is dropped and the newline becomes a space, which gives "> II".
    record(0, 6000, QStringLiteral("<Tom & \"Jerry\">\x01\nII"));
    const QByteArray bytes = testenv::readFile(Module1::DataFile(QStringLiteral("HighScores.xml")));
    QDomDocument reread;
    // The written bytes must parse as XML again, so the markup characters were escaped on the way
    // out.
    ASSERT_TRUE(bool(reread.setContent(bytes)));
    EXPECT_EQ(HighScoreTable::field(reread, 0, HighScoreTable::Field(0)), QStringLiteral("<Tom & \"Jerry\"> II"));
    EXPECT_TRUE(HighScoreTable::readableByPosition(reread));
}

TEST_F(Fixture, CheckOpensTheDialogOverTheListAndRestoresIt)
{
    // Check4NewHighScore finds the place itself: 4500 ties with index 1 and so goes to place 2.
    frmGame* game = SharedInstance<frmGame>::get();
    game->myScore = 4500;
    game->ListBox1()->addItem(QStringLiteral("word"));
    game->ListBox1()->show();
    int seenPlace = -1;
    bool listHidden = false;
    QPoint at;
    // The callback runs while the dialog is open. This is the only moment to see that the word
    // list is hidden and where the dialog sits.
    testenv::onDialog([&](QDialog& d) {
        auto& dialog = static_cast<frmNewHigh&>(d);
        seenPlace = int(dialog.newHighIndex);
        listHidden = !game->ListBox1()->isVisible();
        at = dialog.pos();
        EXPECT_EQ(dialog.StaticText1()->text(), QStringLiteral("4500"));
        dialog.EditField1()->setText(QStringLiteral("Dee"));
        dialog.PushButton1()->click();
        return 1;
    });
    game->Check4NewHighScore();
    EXPECT_EQ(seenPlace, 2);
    EXPECT_TRUE(listHidden);
    // The dialog is placed relative to the game window, not the screen.
    EXPECT_EQ(at, QPoint(game->Left() + 475, game->Top() + 205));
    EXPECT_TRUE(game->ListBox1()->isVisible());
    EXPECT_EQ(testenv::sounds(), QStringList{QStringLiteral("clap")});
    EXPECT_EQ(HighScoreTable::field(Module1::myHighScores, 2, HighScoreTable::Field(0)), QStringLiteral("Dee"));

    // Not good enough: nothing opens. An empty list stays hidden.
    testenv::dialogsRun().clear();
    game->myScore = 500;
    game->Check4NewHighScore();
    EXPECT_TRUE(testenv::dialogsRun().isEmpty());

    // The next qualifying game: the field offers the last name, there is no clap with sounds off, and
    // an empty list stays hidden after the dialog.
    Module1::UseSounds = false;
    testenv::sounds().clear();
    game->ListBox1()->clear();
    game->myScore = 6000;
    QString offered;
    testenv::onDialog([&](QDialog& d) {
        auto& dialog = static_cast<frmNewHigh&>(d);
        offered = dialog.EditField1()->text();
        dialog.PushButton1()->click();
        return 1;
    });
    game->Check4NewHighScore();
    EXPECT_EQ(offered, QStringLiteral("Dee"));
    EXPECT_FALSE(game->ListBox1()->isVisible());
    EXPECT_TRUE(testenv::sounds().isEmpty());
    // 6000 beats the stock top score of 5000, so it takes place 0.
    EXPECT_EQ(HighScoreTable::field(Module1::myHighScores, 0, HighScoreTable::Score), QStringLiteral("6000"));
}

TEST_F(Fixture, SpellingRecordIsAnnouncedAndStored)
{
    Module1::myGameStyle = gamestyle::SpellingList;
    Module1::SpellingHighScore = 37;
    frmGame* game = SharedInstance<frmGame>::get();
    testenv::messages().clear();   // the empty list's board has nothing to place, and says so
    // A score equal to the stored spelling record is not a new record: no message and no file.
    game->myScore = 37;
    game->Check4NewHighScore();
    EXPECT_TRUE(testenv::messages().isEmpty());
    EXPECT_FALSE(QFile::exists(Module1::DataFile(QStringLiteral("Spelling.ini"))));

    game->myScore = 38;
    game->Check4NewHighScore();
    EXPECT_EQ(Module1::SpellingHighScore, 38);
    ASSERT_EQ(testenv::messages().size(), 1);
    EXPECT_EQ(testenv::messages()[0].message, QStringLiteral("Congratulations, you earned a new spelling list high score!"));
    // The file holds the level time and the new record, comma-separated with a trailing comma.
    EXPECT_EQ(testenv::readFile(Module1::DataFile(QStringLiteral("Spelling.ini"))), QByteArray("180,38,"));
    EXPECT_TRUE(testenv::sounds().isEmpty());
}

TEST_F(Fixture, UnwritableDataFolderIsReportedAndTheRecordKept)
{
    // A file where the data folder should be: no file can be written in it, whoever runs the test.
    QDir(testenv::dataFolder()).removeRecursively();
    // With a file in the data folder's place, every write fails.
    testenv::writeFile(testenv::dataFolder(), "not a folder");
    Module1::myGameStyle = gamestyle::SpellingList;
    frmGame* game = SharedInstance<frmGame>::get();
    testenv::messages().clear();   // the empty list's board has nothing to place, and says so
    game->myScore = 10;
    game->Check4NewHighScore();
    EXPECT_EQ(Module1::SpellingHighScore, 10);
    // The first message is the one from the empty board, and the second reports the failed save.
    ASSERT_EQ(testenv::messages().size(), 2);
    EXPECT_EQ(testenv::messages()[1].message, QStringLiteral("Error saving high scores!"));

    Module1::myGameStyle = gamestyle::GameA;
    testenv::messages().clear();
    // The write fails, but the new entry is still kept in the table in memory.
    record(0, 7000, QStringLiteral("Eve"));
    EXPECT_EQ(HighScoreTable::field(Module1::myHighScores, 0, HighScoreTable::Field(0)), QStringLiteral("Eve"));
    EXPECT_FALSE(testenv::messages().isEmpty());
}

TEST_F(Fixture, TableWindowShowsTheChosenStyle)
{
    frmMain* main = SharedInstance<frmMain>::get();
    main->show();
    // Game B gets its own top entry, so its rows can be told apart from game A's.
    highscores::insertEntry(Module1::myHighScores2, 0, QStringLiteral("Bea"), 9000, QStringLiteral("x"));

    // closeKey 0: a click on "OK"; Return and Escape press it too.
    struct Case { qint64 style; int rows; QString first, score, date; int closeKey; };
    // The spelling style shows one row, "Spelling High", with its score and an empty date.
    const Case cases[] = {
        {gamestyle::GameA, 10, QStringLiteral("Unknown"), QStringLiteral("5000"), QStringLiteral("None"), 0},
        {gamestyle::GameB, 10, QStringLiteral("Bea"), QStringLiteral("9000"), QStringLiteral("x"), Qt::Key_Return},
        {gamestyle::SpellingList, 1, QStringLiteral("Spelling High"), QStringLiteral("0"), QString(), Qt::Key_Escape},
    };
    for (const Case& c : cases) {
        Module1::myGameStyle = c.style;
        frmShowHigh* w = SharedInstance<frmShowHigh>::get();
        HighScoreList* list = w->ListBox1();
        ASSERT_EQ(list->rowCount(), c.rows) << c.style;
        EXPECT_EQ(list->item(0, 0)->text(), c.first);
        EXPECT_EQ(list->item(0, 1)->text(), c.score);
        EXPECT_EQ(list->item(0, 2)->text(), c.date);
        EXPECT_EQ(list->item(0, 1)->textAlignment(), int(Qt::AlignCenter));
        // The window opens at a fixed offset from the main window and at a fixed size, whatever
        // the style.
        EXPECT_EQ(w->pos(), QPoint(main->Left() + 405, main->Top() + 175));
        EXPECT_EQ(w->size(), QSize(245, 244));
        if (c.closeKey) {
            w->show();
            QTest::keyClick(list, Qt::Key(c.closeKey));
        } else {
            w->PushButton1()->click();
        }
        // Each close releases the window, so the next get() builds one for the next style.
        EXPECT_EQ(SharedInstance<frmShowHigh>::existing(), nullptr) << c.style;
    }
}

// The list takes the keyboard focus, but no row or cell is selected or marked current when it opens.
TEST_F(Fixture, TableWindowOpensWithNothingMarked)
{
    Module1::myGameStyle = gamestyle::GameA;
    frmShowHigh* w = SharedInstance<frmShowHigh>::get();
    w->show();
    w->activateWindow();
    QCoreApplication::processEvents();
    HighScoreList* list = w->ListBox1();
    // The list has the focus, but currentIndex is invalid, so no cell is marked.
    ASSERT_TRUE(list->hasFocus());
    EXPECT_FALSE(list->currentIndex().isValid());
    EXPECT_FALSE(list->selectionModel()->hasSelection());
    w->PushButton1()->click();
}

TEST_F(Fixture, TableWindowFitsTenRowsAndPaintsEveryCell)
{
    Module1::myGameStyle = gamestyle::SpellingList;
    frmShowHigh* w = SharedInstance<frmShowHigh>::get();
    w->show();
    HighScoreList* list = w->ListBox1();
    // Column 0 is 100 wide, which is the width of the grid strip scaled below.
    EXPECT_EQ(list->columnWidth(0), 100);
    EXPECT_EQ(list->columnWidth(1), 50);
    EXPECT_EQ(list->horizontalHeaderItem(2)->text(), QStringLiteral("Date"));

    // An empty row far below the one record still shows the grid background.
    const QImage shot = list->viewport()->grab().toImage();
    ASSERT_NE(Assets::gridback(), nullptr);
    const QImage grid = *Assets::gridback();
    // Rows are 18 pixels high, so y = 18 * 6 + 9 = 117 is the middle of the seventh row, which is
    // empty under the spelling style.
    const QColor sample = shot.pixelColor(50, 18 * 6 + 9);
    // The background is the top 100 by 20 of the grid image squeezed to one row's 18 pixels; x 50
    // and y 9 sample the same spot in the row.
    const QImage scaled = grid.copy(0, 0, 100, 20).scaled(100, 18);
    EXPECT_EQ(sample.rgb(), scaled.pixelColor(50, 9).rgb());
    // So does the filled row, beside its text.
    EXPECT_EQ(shot.pixelColor(2, 1).rgb(), scaled.pixelColor(2, 1).rgb());

    // Ten rows fit without clipping.
    Module1::myGameStyle = gamestyle::GameA;
    w->PushButton1()->click();
    w = SharedInstance<frmShowHigh>::get();
    w->show();
    list = w->ListBox1();
    // Under game A there are ten rows; the last row's bottom must lie inside the viewport.
    const QRect last = list->visualItemRect(list->item(9, 0));
    EXPECT_LE(last.bottom(), list->viewport()->height() - 1);
    w->PushButton1()->click();
}

namespace {

// A name longer than any cell is drawn from its start only, and looks exactly as the whole name
// would; the table keeps the whole name.
TEST_F(Fixture, TableWindowDrawsALongNameAsTheWholeNameWouldLook)
{
    struct Case {
        const char* name;
        QString text;
        bool shortened;
    };
    // A long run of spaces followed by one word is expected to be shown whole; the other long
    // names are cut to a prefix.
    const Case cases[] = {
        {"Short", QStringLiteral("Ann"), false},
        {"OneLongWord", QStringLiteral("W").repeated(20000), true},
        {"ManyWords", QStringLiteral("Ann Bea ").repeated(3000), true},
        {"SpaceRunBeforeAWord", QStringLiteral("a") + QStringLiteral(" ").repeated(5000) + QStringLiteral("b"), false},
        {"LineBreaks", QStringLiteral("line\n").repeated(2000), true},
        {"CombiningMarks", QString::fromUtf8("e\xcc\x81").repeated(8000), true},
        {"WideCharacters", QString::fromUtf8("\xe5\x90\x8d\xe5\x89\x8d").repeated(5000), true},
    };
    Module1::myGameStyle = gamestyle::GameA;
    SharedInstance<frmMain>::get();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The name goes straight into the table, bypassing the cleaning that recording does.
        HighScoreTable::setField(Module1::myHighScores, 0, HighScoreTable::Name, c.text);
        frmShowHigh* w = SharedInstance<frmShowHigh>::get();
        w->show();
        HighScoreList* list = w->ListBox1();
        const QString shown = list->item(0, 0)->text();
        // Whatever the list shows is a prefix of the stored name.
        EXPECT_TRUE(c.text.startsWith(shown));
        EXPECT_EQ(shown.size() < c.text.size(), c.shortened) << shown.size();
        const QImage drawn = list->viewport()->grab().toImage();
        // Putting the full name back into the cell and grabbing again must give an identical
        // image: the cut removes only characters that could not be seen.
        list->item(0, 0)->setText(c.text);
        EXPECT_EQ(drawn, list->viewport()->grab().toImage()) << "the same visible characters";
        // Only the cell's text is shortened; the table keeps the full name.
        EXPECT_EQ(HighScoreTable::field(Module1::myHighScores, 0, HighScoreTable::Name), c.text);
        w->PushButton1()->click();
    }
}

} // namespace
