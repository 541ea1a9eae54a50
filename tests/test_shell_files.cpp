// The stored files other than the preferences: both high-score tables, "Spelling.ini" and the
// comma-terminated word lists, read and written byte for byte.

#include "app/Application.h"
#include "app/HighScoreTable.h"
#include "app/Module1.h"
#include "app/NumericText.h"
#include "app/SpellingSettings.h"
#include "app/WordListFile.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/TestEnv.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <limits>

namespace {

using HighScoreTable::field;

// Gives a path inside the test environment's data folder, where the game keeps its stored files.
QString dataFile(const char* name) { return testenv::dataFolder() + QLatin1Char('/') + QString::fromUtf8(name); }

// The exact bytes of a fresh table: ten "Unknown" rows from 5000 down to 500 in steps of 500, with
// no declaration and no whitespace between elements, so any byte that differs in a written file
// fails the comparisons.
const QByteArray kDefaultTable =
    "<HighScores>"
    "<List><Name>Unknown</Name><Score>5000</Score><Date>None</Date></List>"
    "<List><Name>Unknown</Name><Score>4500</Score><Date>None</Date></List>"
    "<List><Name>Unknown</Name><Score>4000</Score><Date>None</Date></List>"
    "<List><Name>Unknown</Name><Score>3500</Score><Date>None</Date></List>"
    "<List><Name>Unknown</Name><Score>3000</Score><Date>None</Date></List>"
    "<List><Name>Unknown</Name><Score>2500</Score><Date>None</Date></List>"
    "<List><Name>Unknown</Name><Score>2000</Score><Date>None</Date></List>"
    "<List><Name>Unknown</Name><Score>1500</Score><Date>None</Date></List>"
    "<List><Name>Unknown</Name><Score>1000</Score><Date>None</Date></List>"
    "<List><Name>Unknown</Name><Score>500</Score><Date>None</Date></List>"
    "</HighScores>";

// ---- High-score tables ----

TEST(HighScoreTables, DefaultTableTextAndFields)
{
    // The text form and the document form both serialise to the same bytes.
    EXPECT_EQ(HighScoreTable::defaultText().toUtf8(), kDefaultTable);
    const QDomDocument table = HighScoreTable::defaultTable();
    EXPECT_EQ(HighScoreTable::toText(table), kDefaultTable);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(field(table, i, HighScoreTable::Name), QStringLiteral("Unknown"));
        // Row i scores 5000 - 500 * i; for example, i = 3 gives 3500.
        EXPECT_EQ(field(table, i, HighScoreTable::Score), QString::number(5000 - 500 * i));
        EXPECT_EQ(field(table, i, HighScoreTable::Date), QStringLiteral("None"));
    }
}

TEST(HighScoreTables, SaveWritesTheCurrentStyleOnly)
{
    struct Case {
        qint64 style;
        const char* written;   // nullptr: nothing written
    };
    // Each style starts from a reset environment, so files left by an earlier case cannot show up
    // in the listing.
    for (const Case& c : {Case{gamestyle::GameA, "HighScores.xml"}, Case{gamestyle::GameB, "HighScores2.xml"},
                          Case{gamestyle::SpellingList, nullptr}}) {
        testenv::reset();
        App().Initialize();
        // Both tables are changed, so a save that writes the wrong table, or both, shows in the
        // bytes or in the file list.
        HighScoreTable::setField(Module1::myHighScores, 0, HighScoreTable::Name, QStringLiteral("Ann"));
        HighScoreTable::setField(Module1::myHighScores2, 0, HighScoreTable::Name, QStringLiteral("Bob"));
        Module1::myGameStyle = c.style;
        Module1::SaveHighScores();
        // A save that succeeds shows no dialog.
        EXPECT_TRUE(testenv::messages().isEmpty()) << c.style;
        const QStringList files = QDir(testenv::dataFolder()).entryList(QDir::Files);
        if (!c.written) {
            EXPECT_TRUE(files.isEmpty()) << files.join(',').toStdString();
            continue;
        }
        EXPECT_EQ(files, QStringList{QString::fromUtf8(c.written)});
        QByteArray expected = kDefaultTable;
        // "<HighScores>" and "<List><Name>" are 12 bytes each, so offset 24 is where "Unknown" (7
        // bytes) starts. A style of 0 expects "Ann", any other style "Bob".
        expected.replace(12 + 12, 7, c.style == 0 ? "Ann" : "Bob");   // the first <Name>'s text
        EXPECT_EQ(testenv::readFile(dataFile(c.written)), expected);
    }
}

TEST(HighScoreTables, SavedTableReadsBackTheSame)
{
    App().Initialize();
    // Names with XML markup characters and a non-ASCII letter check that escaping and encoding
    // survive the round trip.
    const QString names[] = {QStringLiteral("A & B <c> \"d\" 'e'"), QStringLiteral("Zoë"), QStringLiteral("x")};
    for (int i = 0; i < 3; ++i) {
        HighScoreTable::setField(Module1::myHighScores2, i, HighScoreTable::Name, names[i]);
        HighScoreTable::setField(Module1::myHighScores2, i, HighScoreTable::Date, QStringLiteral("17/12/2026"));
    }
    Module1::myGameStyle = gamestyle::GameB;
    Module1::SaveHighScores();
    // A deep copy is taken before the live table is emptied, so the comparison is made against
    // what was saved and not against the document the reload refills.
    const QDomDocument saved = Module1::myHighScores2.cloneNode().toDocument();
    Module1::myHighScores2 = QDomDocument();
    // The reload from disk must restore all ten rows, including those the test did not touch.
    App().GetHighScores();
    for (int i = 0; i < 10; ++i)
        for (auto f : {HighScoreTable::Name, HighScoreTable::Score, HighScoreTable::Date})
            EXPECT_EQ(field(Module1::myHighScores2, i, f), field(saved, i, f)) << i << ' ' << f;
}

TEST(HighScoreTables, StoredDeclarationDoesNotGarbleNamesOnSave)
{
    struct Case {
        const char* name;
        QByteArray declaration;
        QByteArray zoe;   // "Zoë" in the declared encoding
    };
    const Case cases[] = {
        {"Latin1", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n", "Zo\xeb"},
        {"Utf8", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>", "Zo\xc3\xab"},
        {"None", "", "Zo\xc3\xab"},
    };
    for (const Case& c : cases) {
        testenv::reset();
        QByteArray stored = kDefaultTable;
        // Offset 24 again replaces the first name's 7 bytes, here with the name encoded as the
        // declaration states.
        stored.replace(24, 7, c.zoe);
        testenv::writeFile(dataFile("HighScores.xml"), c.declaration + stored);
        App().Initialize();
        // The read must honour the declared encoding. The case stops here on failure, because the
        // save check after it would prove nothing.
        ASSERT_EQ(field(Module1::myHighScores, 0, HighScoreTable::Name), QStringLiteral("Zoë")) << c.name;
        Module1::SaveHighScores();
        App().GetHighScores();
        EXPECT_EQ(field(Module1::myHighScores, 0, HighScoreTable::Name), QStringLiteral("Zoë")) << c.name;
        QByteArray expected = kDefaultTable;
        // Whatever the stored declaration, the saved file is UTF-8 with no declaration: the
        // default bytes with only the new name changed.
        EXPECT_EQ(testenv::readFile(dataFile("HighScores.xml")), expected.replace(24, 7, "Zo\xc3\xab")) << c.name;
    }
}

TEST(HighScoreTables, SaveFailuresAreReported)
{
    struct Case {
        const char* name;
        std::function<void()> breakIt;
        const char* message;
    };
    // The save is broken three ways: the data folder is removed, the table is emptied, or a folder
    // is made where the file must be created, and that last way gives its own message.
    const Case cases[] = {
        {"NoDataFolder", [] { QDir(testenv::dataFolder()).removeRecursively(); }, "Error saving high scores!"},
        {"NoDocument", [] { Module1::myHighScores = QDomDocument(); }, "Error saving high scores!"},
        {"FileCannotBeCreated", [] { QDir().mkpath(dataFile("HighScores.xml")); }, "Error finding high scores file!"},
    };
    for (const Case& c : cases) {
        testenv::reset();
        App().Initialize();
        c.breakIt();
        Module1::SaveHighScores();
        // Each failure shows exactly one dialog, with icon 1 and a close button.
        ASSERT_EQ(testenv::messages().size(), 1) << c.name;
        EXPECT_EQ(testenv::messages()[0].message, QString::fromUtf8(c.message)) << c.name;
        EXPECT_EQ(testenv::messages()[0].icon, 1);
        EXPECT_EQ(testenv::messages()[0].actionText, QStringLiteral("Close Message"));
    }
}

TEST(HighScoreTables, FailedSaveKeepsTheOldFile)
{
    // Saving an empty document must leave the file already on disk byte for byte as it was.
    testenv::writeFile(dataFile("HighScores.xml"), kDefaultTable);
    App().Initialize();
    Module1::myHighScores = QDomDocument();
    Module1::SaveHighScores();
    EXPECT_EQ(testenv::readFile(dataFile("HighScores.xml")), kDefaultTable);
}

TEST(HighScoreTables, EmptyFieldElementsReadEmptyAndCanBeSet)
{
    QByteArray text = kDefaultTable;
    text.replace("<List><Name>Unknown</Name><Score>5000</Score><Date>None</Date></List>",
                 "<List><Name/><Score></Score><Date>None</Date></List>");
    // A self-closing <Name/> and an empty <Score></Score> both read as empty strings.
    QDomDocument table = HighScoreTable::fromText(text).value();
    EXPECT_EQ(field(table, 0, HighScoreTable::Name), QString());
    EXPECT_EQ(field(table, 0, HighScoreTable::Score), QString());
    EXPECT_EQ(field(table, 42, HighScoreTable::Name), QString()) << "a position past the end reads empty";
    // setField must also work on elements that have no text yet.
    HighScoreTable::setField(table, 0, HighScoreTable::Name, QStringLiteral("Ann"));
    HighScoreTable::setField(table, 0, HighScoreTable::Score, QStringLiteral("7000"));
    EXPECT_EQ(field(table, 0, HighScoreTable::Name), QStringLiteral("Ann"));
    EXPECT_EQ(field(table, 0, HighScoreTable::Score), QStringLiteral("7000"));
}

// ---- Spelling settings ----

TEST(SpellingSettingsFile, ParsesNumbers)
{
    // Whole numbers are 64-bit; only readings beyond that range are held at its ends.
    constexpr qint64 kMax = std::numeric_limits<qint64>::max(), kMin = std::numeric_limits<qint64>::min();
    struct Case {
        const char* text;
        qint64 levelTime;
        qint64 highScore;
    };
    // Rules shown by the cases: a level time below 60, or one that cannot be read, becomes 180,
    // while a high score may be negative and falls back to 0. Fractions are cut toward zero,
    // exponents and surrounding spaces are accepted, and text with no comma gives both fields the
    // same reading. A missing second field reads 0, and readings beyond 64 bits are clamped to its
    // limits.
    const Case cases[] = {
        {"59,120,", 180, 120},
        {"60,0,", 60, 0},
        {"300,85,", 300, 85},
        {"250.9,7.8,", 250, 7},
        {"", 180, 0},
        {"200", 200, 200},
        {"-90,-3,", 180, -3},
        {"x,12,", 180, 12},
        {"999,", 999, 0},
        {"1e3,2E2,", 1000, 200},
        {" 120 , 5,", 120, 5},
        {"5000000000,1,", 5000000000, 1},
        {"120,-4611686018427387904.7,", 120, -4611686018427387904},
        {"99999999999999999999999,x", kMax, 0},
        {"120,99999999999999999999999999999999999999999999999999,", 120, kMax},
        {"9223372036854775807,-9223372036854775808,", kMax, kMin},
        {"1e999,-1e999,", kMax, kMin},
        {"\xff\xfe\x01,\x80", 180, 0},
    };
    for (const Case& c : cases) {
        // The text is decoded from UTF-8 first, so invalid bytes reach parse only as replacement
        // characters.
        const SpellingSettings s = SpellingSettings::parse(QString::fromUtf8(c.text));
        EXPECT_EQ(s.levelTime, c.levelTime) << c.text;
        EXPECT_EQ(s.highScore, c.highScore) << c.text;
    }
}

TEST(SpellingSettingsFile, WritesOneLine)
{
    QDir().mkpath(testenv::dataFolder());
    SpellingSettings s;
    s.levelTime = 240;
    s.highScore = 17;
    // The file holds the level time and the high score, each followed by a comma, with no line
    // end.
    ASSERT_TRUE(s.save(dataFile("Spelling.ini")));
    EXPECT_EQ(testenv::readFile(dataFile("Spelling.ini")), QByteArray("240,17,"));
    const SpellingSettings back = SpellingSettings::load(dataFile("Spelling.ini"));
    EXPECT_EQ(back.levelTime, 240);
    EXPECT_EQ(back.highScore, 17);
    // Saving into a folder that does not exist returns false instead of creating the folder.
    EXPECT_FALSE(s.save(testenv::dataHome() + QStringLiteral("/missing/Spelling.ini")));
}

TEST(NumericReading, LeadingNumber)
{
    struct Case {
        const char* text;
        double value;
    };
    // The longest leading number is read after leading whitespace: a bare or incomplete exponent
    // is ignored, a lone sign or point reads 0, and so does text with no number at all.
    for (const Case& c : {Case{"1", 1}, Case{"0", 0}, Case{"2", 2}, Case{"yes", 0}, Case{"", 0}, Case{"1.0", 1},
                          Case{"1abc", 1}, Case{"+1", 1}, Case{"-1.5x", -1.5}, Case{".5", 0.5}, Case{"1.", 1},
                          Case{"1e", 1}, Case{"1e+", 1}, Case{"-", 0}, Case{".", 0}, Case{" \t7", 7}})
        EXPECT_EQ(numericReading(QString::fromUtf8(c.text)), c.value) << c.text;
}

// ---- Word lists ----

TEST(WordLists, ParseKeepsNonBlankPartsAsTheyStand)
{
    struct Case {
        const char* text;
        QStringList words;
    };
    // Parts that are empty or whitespace only are dropped, while other parts keep their spaces; a
    // final part without a comma still counts, and a trailing line end is a blank part.
    const Case cases[] = {
        {"cat,dog,bird,", {"cat", "dog", "bird"}},
        {"cat,,dog,", {"cat", "dog"}},
        {"cat, dog,", {"cat", " dog"}},
        {"cat,dog", {"cat", "dog"}},
        {"cat,\n", {"cat"}},
        {"", {}},
        {",, ,\t,", {}},
        {"Éclair,naïve,", {"Éclair", "naïve"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WordListFile::parse(QString::fromUtf8(c.text)), c.words) << c.text;
}

TEST(WordLists, WriteIsCommaTerminatedUtf8)
{
    QDir().mkpath(testenv::dataFolder());
    // Each word is written as UTF-8 followed by a comma. An empty list leaves an empty file, a
    // missing folder makes the write return false, and loading a missing file reports Missing.
    ASSERT_TRUE(WordListFile::write(dataFile("AddedWords.txt"), {"apple", "naïve"}));
    EXPECT_EQ(testenv::readFile(dataFile("AddedWords.txt")), QByteArray("apple,na\xc3\xafve,"));
    ASSERT_TRUE(WordListFile::write(dataFile("AddedWords.txt"), {}));
    EXPECT_EQ(testenv::readFile(dataFile("AddedWords.txt")), QByteArray());
    EXPECT_FALSE(WordListFile::write(testenv::dataHome() + QStringLiteral("/missing/x.txt"), {"a"}));
    EXPECT_EQ(WordListFile::load(testenv::dataHome() + QStringLiteral("/missing/x.txt")).status,
              StoredFile::ReadStatus::Missing);
}

TEST(WordLists, StartUpReaders)
{
    struct Case {
        const char* name;
        std::optional<QByteArray> added;
        std::optional<QByteArray> spelling;
        QString wordsTail;
        QStringList spellingList;
    };
    // Added words are each appended to Words wrapped in single spaces, with blank parts dropped.
    // The spelling list keeps a blank part as an empty entry in its place, drops only a trailing
    // line end and a final empty part, and keeps leading spaces.
    const Case cases[] = {
        {"NoFiles", std::nullopt, std::nullopt, QString(), {}},
        {"EmptyFiles", "", "", QString(), {}},
        {"TwoWords", "apple,pear,", "cat,dog,bird,", " apple  pear ", {"cat", "dog", "bird"}},
        {"BlankEntries", "apple,,pear,", "cat,,dog,", " apple  pear ", {"cat", "", "dog"}},
        {"BlankEntriesKeepTheirPlaces", "", " ,cat,\t,", QString(), {"", "cat", ""}},
        {"LeadingSpaceKept", "cat, dog,", "cat, dog,", " cat   dog ", {"cat", " dog"}},
        {"NoFinalComma", "apple,pear", "cat,dog", " apple  pear ", {"cat", "dog"}},
        {"TrailingLineEnd", "apple,\n", "cat,\r\n", " apple ", {"cat"}},
        {"NonAscii", "crème,", "über,", " crème ", {"über"}},
    };
    for (const Case& c : cases) {
        // A reset before each case means a nullopt file is truly absent.
        testenv::reset();
        if (c.added)
            testenv::writeFile(dataFile("AddedWords.txt"), *c.added);
        if (c.spelling)
            testenv::writeFile(dataFile("SpellingList.txt"), *c.spelling);
        // Words is given a prior value so the test can show that the loader appends rather than
        // replaces.
        Module1::Words = QStringLiteral(" dict ");
        App().LoadAddedWords();
        App().LoadSpellingList();
        EXPECT_EQ(Module1::Words, QStringLiteral(" dict ") + c.wordsTail) << c.name;
        EXPECT_EQ(Module1::SpellingList, c.spellingList) << c.name;
    }
}

TEST(WordLists, AddedWordsAppendAgainAtEachCall)
{
    testenv::writeFile(dataFile("AddedWords.txt"), "apple,");
    Module1::Words = QStringLiteral(" x ");
    App().LoadAddedWords();
    App().LoadAddedWords();
    // Loading twice appends the same word twice; nothing removes repeats.
    EXPECT_EQ(Module1::Words, QStringLiteral(" x  apple  apple "));
}

TEST(WordLists, SpellingListIsEmptiedFirst)
{
    Module1::SpellingList = {"old"};
    App().LoadSpellingList();
    // The entry set before the load is gone afterwards: the list is emptied before anything is
    // read.
    EXPECT_TRUE(Module1::SpellingList.isEmpty());
}

} // namespace
