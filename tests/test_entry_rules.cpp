// The pure rules of word entry: clicks, hover, the list of the word's squares, the judgement of a
// submitted word, the dictionary lookup and the choice of a square's face.
#include "game/TileFaces.h"
#include "game/WordRules.h"

#include <gtest/gtest.h>

using namespace wordrules;

TEST(EntryRules, ClickOnASquare)
{
    struct Case { const char* caption; qint64 square, last; bool inWord; Click expected; };
    const Case cases[] = {
        {"A", 40, -1, false, Click::Append},          // empty word: any square
        {"A", 27, 40, false, Click::Append},          // up-left diagonal
        {"A", 53, 40, false, Click::Append},          // down-right diagonal
        {"A", 29, 40, false, Click::Append},          // up-right
        {"A", 51, 40, false, Click::Append},          // down-left
        {"A", 41, 40, false, Click::Append},
        {"A", 39, 40, false, Click::Append},
        {"A", 42, 40, false, Click::Ignore},          // two columns away
        {"A", 64, 40, false, Click::Ignore},          // two rows away
        {"A", 40, 40, true, Click::TakeBack},         // the last square again
        {"A", 27, 40, true, Click::Ignore},           // in the word, not the last
        {"#", 41, 40, false, Click::Ignore},          // a hole, even next to the word
        {"#", 40, 40, true, Click::Ignore},
        {"?", 90, 40, false, Click::OpenWildPicker},  // a wild tile anywhere
        {"?", 41, -1, false, Click::OpenWildPicker},
    };
    for (const Case& c : cases)
        EXPECT_EQ(clickOn(QString::fromLatin1(c.caption), c.square, c.last, c.inWord), c.expected)
            << c.caption << " " << c.square << " after " << c.last;
}

TEST(EntryRules, HoverStates)
{
    struct Case { bool labelEmpty, inWord, selectable; std::optional<qint64> state; };
    const Case cases[] = {
        {true, false, false, 1},   // empty label: every square looks selectable
        {true, true, false, 1},
        {false, false, true, 1},
        {false, false, false, 2},
        {false, true, false, std::nullopt},   // a square of the word keeps its look
    };
    for (const Case& c : cases)
        EXPECT_EQ(hoverState(c.labelEmpty, c.inWord, c.selectable), c.state)
            << c.labelEmpty << c.inWord << c.selectable;
}

TEST(EntryRules, SquareListText)
{
    EXPECT_EQ(appendSquare(appendSquare(appendSquare(QString(), 14), 27), 40), QStringLiteral("14,27,40,"));
    struct Case { const char* indexes; qint64 last; const char* rest; };
    const Case cases[] = {
        {"", -1, ""},
        {"14,", 14, ""},
        {"14,27,40,", 40, "14,27,"},
        {"75,88,100,", 100, "75,88,"},
        {"120,131,", 131, "120,"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(lastSquare(QString::fromLatin1(c.indexes)), c.last) << c.indexes;
        EXPECT_EQ(withoutLastSquare(QString::fromLatin1(c.indexes)), QString::fromLatin1(c.rest)) << c.indexes;
    }
}

namespace {
const QString kDictionary = QStringLiteral(" cat cats dog dogs at eagle abcdefghij abcdefghijk "
                                           "abcdefghijklmnopqrst abcdefghijklmnopqrstu ")
    + QStringLiteral(" Quill ");   // an added word carries its own spaces
}

TEST(EntryRules, JudgeInOrder)
{
    struct Case {
        const char* label;
        qint64 style, level;
        const char* lastCaption;
        QStringList found;
        Verdict verdict;
    };
    const Case cases[] = {
        // Nothing to judge
        {"", 0, 1, "", {}, Verdict::Empty},
        {"   ", 2, 1, "", {}, Verdict::Empty},
        // Lengths: Game A and B 3..10, spelling 2..20; length comes before the dictionary
        {"AT", 0, 1, "T", {}, Verdict::BadLength},
        {"AT", 1, 1, "T", {}, Verdict::BadLength},
        {"AT", 2, 1, "T", {}, Verdict::Accepted},
        {"A", 2, 1, "A", {}, Verdict::BadLength},
        {"ABCDEFGHIJ", 0, 1, "J", {}, Verdict::Accepted},
        {"ABCDEFGHIJK", 0, 1, "K", {}, Verdict::BadLength},
        {"XYZXYZXYZXY", 1, 1, "Y", {}, Verdict::BadLength},     // too long and unknown
        {"ABCDEFGHIJK", 2, 1, "K", {}, Verdict::Accepted},
        {"ABCDEFGHIJKLMNOPQRST", 2, 1, "T", {}, Verdict::Accepted},
        {"ABCDEFGHIJKLMNOPQRSTU", 2, 1, "U", {}, Verdict::BadLength},
        // Dictionary, case ignored, label trimmed
        {" CAT ", 0, 1, "T", {}, Verdict::Accepted},
        {"QUILL", 0, 1, "L", {}, Verdict::Accepted},
        {"CA", 2, 1, "A", {}, Verdict::NotFound},             // only whole words count
        {"TAC", 0, 1, "C", {}, Verdict::NotFound},
        // Duplicates, whatever the case of the listed row
        {"CAT", 0, 1, "T", {"CAT"}, Verdict::Duplicate},
        {"cat", 1, 1, "T", {"DOG", "Cat"}, Verdict::Duplicate},
        // Game A level 8: no words under four letters, after the other checks
        {"CAT", 0, 8, "T", {}, Verdict::BrokenLevelRule},
        {"TAC", 0, 8, "C", {}, Verdict::NotFound},
        {"CAT", 0, 8, "T", {"CAT"}, Verdict::Duplicate},
        {"CATS", 0, 8, "S", {}, Verdict::Accepted},
        {"CAT", 1, 8, "T", {}, Verdict::Accepted},
        {"CAT", 0, 7, "T", {}, Verdict::Accepted},
        // Game B level 4: no word whose last square shows S (either case)
        {"CATS", 1, 4, "S", {}, Verdict::BrokenLevelRule},
        {"DOGS", 1, 4, "s", {}, Verdict::BrokenLevelRule},
        {"CAT", 1, 4, "T", {}, Verdict::Accepted},
        {"CATS", 0, 4, "S", {}, Verdict::Accepted},
        {"CATS", 1, 5, "S", {}, Verdict::Accepted},
        {"CATS", 2, 4, "S", {}, Verdict::Accepted},
    };
    for (const Case& c : cases) {
        Submission word;
        word.labelText = QString::fromLatin1(c.label);
        word.lastCaption = QString::fromLatin1(c.lastCaption);
        word.hasSquares = true;
        word.style = c.style;
        word.level = c.level;
        EXPECT_EQ(judge(word, c.found, kDictionary), c.verdict) << c.label << " style " << c.style << " level " << c.level;
    }
}

TEST(EntryRules, AMessageLeftInTheLabelNeverScores)
{
    // A press while a message shows judges the message's text: too long in Game A and B, unknown
    // in the spelling style, and never accepted even when the spelling list holds that text.
    const QString spellingWords = QStringLiteral("  invalid word  duplicate word  ");
    struct Case { const char* label; qint64 style; const QString& dictionary; Verdict verdict; };
    const Case cases[] = {
        {"Invalid Word", 0, kDictionary, Verdict::BadLength},
        {"Word not Found", 1, kDictionary, Verdict::BadLength},
        {"Word not Found", 2, kDictionary, Verdict::NotFound},
        {"Invalid Word", 2, spellingWords, Verdict::NoSquares},
        {"Duplicate Word", 2, spellingWords, Verdict::NoSquares},
    };
    for (const Case& c : cases) {
        Submission word;
        word.labelText = QString::fromLatin1(c.label);
        word.style = c.style;
        EXPECT_EQ(judge(word, {}, c.dictionary), c.verdict) << c.label;
    }
}

TEST(EntryRules, RejectionSoundsAndMessages)
{
    struct Case { Verdict verdict; const char* sound; const char* message; };
    const Case cases[] = {
        {Verdict::BadLength, "groan2", "Invalid Word"},
        {Verdict::NotFound, "huh", "Word not Found"},
        {Verdict::Duplicate, "sERROR", "Duplicate Word"},
        {Verdict::BrokenLevelRule, "groan2", "Invalid Word"},
        {Verdict::NoSquares, "huh", "Word not Found"},
        {Verdict::Accepted, "", ""},
        {Verdict::Empty, "", ""},
    };
    for (const Case& c : cases) {
        const Rejection r = rejectionFor(c.verdict);
        EXPECT_EQ(r.sound, QString::fromLatin1(c.sound));
        EXPECT_EQ(r.message, QString::fromLatin1(c.message));
    }
}

TEST(EntryRules, DictionaryLookupMatchesFramedSearch)
{
    // The indexed lookup must answer exactly as a search for " " + word + " " ignoring case.
    const QString dictionaries[] = {
        kDictionary,
        QStringLiteral("cat dog "),            // the first word has no space before it
        QStringLiteral(" cat dog"),            // the last word has none after it
        QStringLiteral("  Ice Cream  tea  "),  // a spelling entry with a space inside
        QStringLiteral(" Éclair crème cat cat "),   // accents fold too; a word listed twice
        // One word many times over, in several cases, with other words after the copies.
        QStringLiteral(" cat  CAT  Cat ").repeated(300) + QStringLiteral(" dog  ice cream "),
        QString::fromUtf8(" \xF0\x90\x90\x80 cat \xF0\x90\x90\xA9\xF0\x90\x90\x81 "),   // letters beyond the basic plane
        QString(),
    };
    const char* words[] = {"cat", "CAT", "dog", "quill", "ice cream", "ice", "cream", "tea",
                           "at", "ca", "eagle", "e", "cats dog", "dog dogs",
                           "éclair", "ÉCLAIR", "CRÈME", "eclair",
                           "\xF0\x90\x90\xA8", "\xF0\x90\x90\x80", "\xF0\x90\x90\x81\xF0\x90\x90\xA9",
                           "\xF0\x90\x90\x81"};
    for (const QString& dictionary : dictionaries)
        for (const char* w : words) {
            const QString word = QString::fromUtf8(w);
            EXPECT_EQ(inDictionary(dictionary, word),
                      dictionary.contains(QLatin1Char(' ') + word + QLatin1Char(' '), Qt::CaseInsensitive))
                << w << " in [" << dictionary.toStdString() << "]";
        }
}

TEST(EntryRules, DictionaryChangesAreSeen)
{
    QString words = QStringLiteral(" cat ");
    EXPECT_FALSE(inDictionary(words, QStringLiteral("zebra")));
    words += QStringLiteral(" zebra ");   // changed in place, as an added word is
    EXPECT_TRUE(inDictionary(words, QStringLiteral("zebra")));
    words = QStringLiteral(" dog ");
    EXPECT_FALSE(inDictionary(words, QStringLiteral("cat")));
    EXPECT_TRUE(inDictionary(words, QStringLiteral("DOG")));
}

TEST(EntryRules, TileFaces)
{
    struct Case { qint64 state; bool inWord; qint64 kind; const char* picture; };
    const Case cases[] = {
        {0, false, 0, "tile2"},        {0, false, 4, "questiontile"}, {0, false, 5, "changetile"},
        {0, false, 6, "desolvetile2"}, {0, false, 7, "oneusetile"},   {0, false, 8, "usechangetile"},
        {0, false, 9, "timetile"},     {0, false, 2, ""},             {0, false, 10, ""},
        {0, true, 5, "selectedtile"},  // a square of the word shows selected in state 0 too
        {1, true, 0, "goodtile"},      {2, false, 0, "badtile"},      {3, false, 0, "selectedtile"},
        {4, false, 7, "yellowtile"},   {5, false, 0, ""},             {-1, true, 0, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(tiles::facePicture(c.state, c.inWord, c.kind), QString::fromLatin1(c.picture))
            << c.state << " " << c.inWord << " " << c.kind;
}

TEST(EntryRules, GlyphCells)
{
    struct Case { const char* caption; qint64 index; int cell; };
    const Case cases[] = {
        {"A", 0, 0},   {"Z", 25, 25}, {"?", -1, 26}, {"?", 3, 26},   // the wild mark, whatever the index
        {"a", 32, 0},  {"z", 57, 25},                                  // lower case drawn as capitals
        {"#", -1, -1}, {"[", 26, -1}, {"@", -1, -1}, {"é", 168, -1}, {"9", -8, -1},
        {"`", 31, -1}, {"{", 58, -1},
        // Any caption that is not one letter draws nothing, whatever its index says.
        {"SS", 18, -1}, {"J\xcc\x8c", 9, -1}, {"É", 136, -1}, {" ", -33, -1}, {"", 0, -1}, {"aa", 32, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(tiles::glyphCell(QString::fromUtf8(c.caption), c.index), c.cell) << c.caption;
}
