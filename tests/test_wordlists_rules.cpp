// The word-list editors' pure rules (Add Word's checks, the import's cutting), the length rule they
// share with the game's word check, and the one decoder of stored and imported word lists.
#include "app/Application.h"
#include "app/Module1.h"
#include "app/WordListFile.h"
#include "game/WordRules.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/TestEnv.h"
#include "wordlists/WordListRules.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

const QString kDictionary = QStringLiteral(" apple bread ice cream zebra ");

struct AddCase {
    const char* typed;
    QStringList rows;
    const char* message;   // "" none
    bool add;
    bool select;
    const char* word = nullptr;   // the candidate, when it differs from the typed text
};

void expectAddCases(const wordlists::AddWordRules& rules, std::initializer_list<AddCase> cases)
{
    for (const AddCase& c : cases) {
        const wordlists::NewWord got = wordlists::checkNewWord(QString::fromUtf8(c.typed), c.rows, rules);
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(got.message, QString::fromUtf8(c.message));
        EXPECT_EQ(got.add, c.add);
        EXPECT_EQ(got.selectField, c.select);
        if (c.word) {
            EXPECT_EQ(got.word, QString::fromUtf8(c.word));
        }
    }
}

TEST(WordListRules, SpellingListAddWord)
{
    const auto rules = wordlists::spellingListRules();
    expectAddCases(rules, {
        {"", {}, "", false, true},
        {"   ", {}, "", false, true},
        {"a", {}, "Words cannot be single letters.", false, false},
        {" Q ", {}, "Words cannot be single letters.", false, false},
        {"ab", {}, "", true, true},
        {"abcdefghijklmnopqrst", {}, "", true, true},
        {"abcdefghijklmnopqrstu", {}, "Words must be a maximum of 20 letters.", false, false},
        {"  Apple ", {}, "", true, true, "apple"},
        {"apple", {"APPLE"}, "apple is already in the added word list.", false, true},
        {"apple", {" apple"}, "", true, true},           // an imported row with a blank is another word
        {"ice cream", {"ice cream"}, "ice cream is already in the added word list.", false, true},
        {"ice cream", {}, "Added words may not contain spaces.", false, true},
        {"it's-2", {}, "", true, true},                  // digits and punctuation pass
        {"ab,cd", {}, "Words may not contain commas.", false, true},
        {"a b,c", {}, "Added words may not contain spaces.", false, true},
        // Pasted text: nothing below U+0020, and no U+007F, can reach the file or a tile.
        {"ice\ncream", {}, "Words may not contain tabs, line breaks or other control characters.", false, true},
        {"ice\r\ncream", {}, "Words may not contain tabs, line breaks or other control characters.", false, true},
        {"ice\tcream", {}, "Words may not contain tabs, line breaks or other control characters.", false, true},
        {"nul\x01x", {}, "Words may not contain tabs, line breaks or other control characters.", false, true},
        {"del\x7f", {}, "Words may not contain tabs, line breaks or other control characters.", false, true},
        {"ic,e\ncream", {}, "Words may not contain commas.", false, true},
        {"\tpad\n", {}, "", true, true, "pad"},          // trimmed away first
        {"\u00a0nbsp", {}, "", true, true},               // above the control characters
        // Characters, not UTF-16 units: twenty letters beyond the basic plane fit, twenty-one do not.
        {"\U0001D4D0\U0001D4D1", {}, "", true, true},
        {"\U0001D4D0", {}, "Words cannot be single letters.", false, false},
        {"ÉCOLE", {}, "", true, true, "école"},
    });
    const QString astral = QString::fromUcs4(U"\U0001D4D0").repeated(20);
    EXPECT_TRUE(wordlists::checkNewWord(astral, {}, rules).add);
    EXPECT_FALSE(wordlists::checkNewWord(astral + QStringLiteral("a"), {}, rules).add);
}

TEST(WordListRules, AddedWordsAddWord)
{
    const auto rules = wordlists::addedWordsRules(kDictionary);
    expectAddCases(rules, {
        {"", {}, "", false, true},
        {"ab", {}, "Words must be between 3 and 10 letters in length.", false, false},
        {"abcdefghijk", {}, "Words must be between 3 and 10 letters in length.", false, false},
        {"abc", {}, "", true, true},
        {"abcdefghij", {}, "", true, true},
        {"naïve", {}, "", true, true},                       // two bytes in UTF-8, one character
        {"APPLE", {}, "apple is already in the main Dictionary.", false, true},
        {"apple", {"apple"}, "apple is already in the main Dictionary.", false, true},   // dictionary first
        {"quince", {"Quince"}, "quince is already in the added word list.", false, true},
        {"ice cream", {}, "ice cream is already in the main Dictionary.", false, true},  // neighbours
        {"cream ice", {}, "Added words may not contain spaces.", false, true},
        {"co,ok", {}, "Words may not contain commas.", false, true},
        {"ice\ncube", {}, "Words may not contain tabs, line breaks or other control characters.", false, true},
    });
}

// The stored list may take up to the read cap, counted as the bytes written: UTF-8, a comma after
// every word. Add Word refuses a word that would pass it; the field stays selected for another try.
TEST(WordListRules, AddWordKeepsTheStoredListWithinTheCap)
{
    const QString full = QStringLiteral("This list is full. A word list may take up to 1 MB (1,048,576 bytes) when saved.");
    // 104,857 rows of ten bytes and one of two: 1,048,572 bytes.
    const QStringList rows = QStringList(104857, QStringLiteral("abcdefghi")) << QStringLiteral("a");
    ASSERT_EQ(WordListFile::format(rows).toUtf8().size(), 1048572);
    struct Case {
        const char* typed;
        bool add;
    };
    const Case cases[] = {
        {"zebra", false},   // 6 more bytes: 1,048,578
        {"zeb", true},      // 4 more: exactly the cap
        {"zéb", false},     // é is two bytes
        {"éb", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const wordlists::NewWord got = wordlists::checkNewWord(QString::fromUtf8(c.typed), rows, wordlists::spellingListRules());
        EXPECT_EQ(got.add, c.add);
        EXPECT_EQ(got.message, c.add ? QString() : full);
        EXPECT_TRUE(got.selectField);
    }
    EXPECT_EQ(wordlists::checkNewWord(QStringLiteral("plum"), rows, wordlists::addedWordsRules(kDictionary)).message, full);
    // A list already past the cap takes no word at all.
    EXPECT_FALSE(wordlists::checkNewWord(QStringLiteral("ox"), QStringList(104858, QStringLiteral("abcdefghi")),
                                         wordlists::spellingListRules()).add);
}

TEST(WordListRules, ImportCutsAtCommasAndLineEnds)
{
    struct Case {
        const char* text;
        QStringList rows;
    };
    const Case cases[] = {
        {"apple,banana,cherry,", {"apple", "banana", "cherry"}},
        {"one\ntwo\n", {"one", "two"}},
        {"one\rtwo\r", {"one", "two"}},
        {"one\r\ntwo\r\n\r\n", {"one", "two"}},
        {"one,\r\ntwo,\n", {"one", "two"}},
        {"apple, banana", {"apple", " banana"}},
        {"Apple", {"Apple"}},
        {"ice cream\tcone\n", {"ice cream\tcone"}},
        {"a,abcdefghijklmnopqrstuvwxyz", {"a", "abcdefghijklmnopqrstuvwxyz"}},
        {"dup,dup\ndup", {"dup", "dup", "dup"}},
        {"   ,\t, \r\n", {}},
        {"", {}},
        {",,,\n\r\r\n", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(wordlists::importedRows(QString::fromUtf8(c.text)), c.rows) << c.text;
}

TEST(WordListRules, LengthInCharactersAsTheGameCountsIt)
{
    struct Case {
        QString word;
        qint64 characters;
    };
    const Case cases[] = {
        {QString(), 0},
        {QStringLiteral("cat"), 3},
        {QStringLiteral("naïve"), 5},
        {QString::fromUcs4(U"\U0001D4D0\U0001D4D1a"), 3},
        {QString(QChar(0xD835)), 1},   // a lone surrogate is one unit, one character
    };
    for (const Case& c : cases)
        EXPECT_EQ(wordrules::characterCount(c.word), c.characters) << c.word.toStdString();

    // The game's word check counts the same way: a spelling word of twenty characters beyond the
    // basic plane is of a playable length.
    const QString astral = QString::fromUcs4(U"\U0001D4D0").repeated(20);
    wordrules::Submission word;
    word.labelText = astral;
    word.style = gamestyle::SpellingList;
    word.hasSquares = true;
    EXPECT_EQ(wordrules::judge(word, {}, dict::framed(astral)), wordrules::Verdict::Accepted);
    word.labelText = astral + QStringLiteral("a");
    EXPECT_EQ(wordrules::judge(word, {}, dict::framed(word.labelText)),
              wordrules::Verdict::BadLength);
}

TEST(WordListFiles, DecodeHonoursMarksThenUtf8ThenLatin1)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        QString text;
    };
    const Case cases[] = {
        {"plain", "cat,dog,", QStringLiteral("cat,dog,")},
        {"utf8", "caf\xc3\xa9,", QStringLiteral("café,")},
        {"utf8 mark", "\xef\xbb\xbf" "caf\xc3\xa9,", QStringLiteral("café,")},
        {"latin1", "caf\xe9,na\xefve,", QStringLiteral("café,naïve,")},
        {"utf8 cut short", "caf\xc3", QStringLiteral("caf\u00c3")},
        {"utf16le mark", QByteArray("\xff\xfe" "c\0a\0t\0,\0", 10), QStringLiteral("cat,")},
        {"utf16be mark", QByteArray("\xfe\xff\0c\0a\0t\0,", 10), QStringLiteral("cat,")},
        {"empty", "", QString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WordListFile::decode(c.bytes), c.text) << c.name;
}

TEST(WordListFiles, StartUpReadsALatin1ListAsItsWords)
{
    testenv::writeFile(Module1::DataFile(QStringLiteral("SpellingList.txt")), "caf\xe9,na\xefve,");
    testenv::writeFile(Module1::DataFile(QStringLiteral("AddedWords.txt")), "\xef\xbb\xbf" "cr\xc3\xa8me,");
    Module1::Words = QStringLiteral(" x ");
    App().LoadSpellingList();
    App().LoadAddedWords();
    EXPECT_EQ(Module1::SpellingList, QStringList({QStringLiteral("café"), QStringLiteral("naïve")}));
    EXPECT_EQ(Module1::Words, QStringLiteral(" x  crème "));
}

TEST(WordListFiles, LoadTellsMissingFromUnreadable)
{
    const QString path = Module1::DataFile(QStringLiteral("SpellingList.txt"));
    EXPECT_EQ(WordListFile::load(path).status, StoredFile::ReadStatus::Missing);
    QDir().mkpath(path);   // a folder where the list should be
    EXPECT_EQ(WordListFile::load(path).status, StoredFile::ReadStatus::Unreadable);
    EXPECT_TRUE(WordListFile::load(path).words.isEmpty());
}

} // namespace
