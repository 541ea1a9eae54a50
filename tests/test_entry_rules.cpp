// The pure rules of word entry: clicks, hover, the list of the word's squares, the judgement of a
// submitted word, the dictionary lookup and the choice of a square's face.
#include "game/TileFaces.h"
#include "game/WordRules.h"

#include <gtest/gtest.h>

using namespace wordrules;

TEST(EntryRules, ClickOnASquare)
{
    struct Case { QString caption; qint64 square, last; bool inWord; Click expected; };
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
        {marks::kHole, 41, 40, false, Click::Ignore},          // a hole, even next to the word
        {marks::kHole, 40, 40, true, Click::Ignore},
        {marks::kWild, 90, 40, false, Click::OpenWildPicker},  // a wild tile anywhere
        {marks::kWild, 41, -1, false, Click::OpenWildPicker},
    };
    for (const Case& c : cases)
        EXPECT_EQ(clickOn(c.caption, c.square, c.last, c.inWord), c.expected)
            << c.caption.toStdString() << " " << c.square << " after " << c.last;
}

TEST(EntryRules, HoverStates)
{
    using namespace displaystate;
    struct Case { bool labelEmpty, inWord, selectable; std::optional<qint64> state; };
    const Case cases[] = {
        {true, false, false, Selectable},   // empty label: every square looks selectable
        {true, true, false, Selectable},
        {false, false, true, Selectable},
        {false, false, false, NotSelectable},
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
    using namespace gamestyle;
    struct Case {
        const char* label;
        qint64 style, level;
        const char* lastCaption;
        QStringList found;
        Verdict verdict;
    };
    const Case cases[] = {
        // Nothing to judge
        {"", GameA, 1, "", {}, Verdict::Empty},
        {"   ", SpellingList, 1, "", {}, Verdict::Empty},
        // Lengths: Game A and B 3..10, spelling 2..20; length comes before the dictionary
        {"AT", GameA, 1, "T", {}, Verdict::BadLength},
        {"AT", GameB, 1, "T", {}, Verdict::BadLength},
        {"AT", SpellingList, 1, "T", {}, Verdict::Accepted},
        {"A", SpellingList, 1, "A", {}, Verdict::BadLength},
        {"ABCDEFGHIJ", GameA, 1, "J", {}, Verdict::Accepted},
        {"ABCDEFGHIJK", GameA, 1, "K", {}, Verdict::BadLength},
        {"XYZXYZXYZXY", GameB, 1, "Y", {}, Verdict::BadLength},     // too long and unknown
        {"ABCDEFGHIJK", SpellingList, 1, "K", {}, Verdict::Accepted},
        {"ABCDEFGHIJKLMNOPQRST", SpellingList, 1, "T", {}, Verdict::Accepted},
        {"ABCDEFGHIJKLMNOPQRSTU", SpellingList, 1, "U", {}, Verdict::BadLength},
        // Dictionary, case ignored, label trimmed
        {" CAT ", GameA, 1, "T", {}, Verdict::Accepted},
        {"QUILL", GameA, 1, "L", {}, Verdict::Accepted},
        {"CA", SpellingList, 1, "A", {}, Verdict::NotFound},             // only whole words count
        {"TAC", GameA, 1, "C", {}, Verdict::NotFound},
        // Duplicates, whatever the case of the listed row
        {"CAT", GameA, 1, "T", {"CAT"}, Verdict::Duplicate},
        {"cat", GameB, 1, "T", {"DOG", "Cat"}, Verdict::Duplicate},
        // Game A level 8: no words under four letters, after the other checks
        {"CAT", GameA, 8, "T", {}, Verdict::BrokenLevelRule},
        {"TAC", GameA, 8, "C", {}, Verdict::NotFound},
        {"CAT", GameA, 8, "T", {"CAT"}, Verdict::Duplicate},
        {"CATS", GameA, 8, "S", {}, Verdict::Accepted},
        {"CAT", GameB, 8, "T", {}, Verdict::Accepted},
        {"CAT", GameA, 7, "T", {}, Verdict::Accepted},
        // Game B level 4: no word whose last square shows S (either case)
        {"CATS", GameB, 4, "S", {}, Verdict::BrokenLevelRule},
        {"DOGS", GameB, 4, "s", {}, Verdict::BrokenLevelRule},
        {"CAT", GameB, 4, "T", {}, Verdict::Accepted},
        {"CATS", GameA, 4, "S", {}, Verdict::Accepted},
        {"CATS", GameB, 5, "S", {}, Verdict::Accepted},
        {"CATS", SpellingList, 4, "S", {}, Verdict::Accepted},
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
    using namespace gamestyle;
    struct Case { const char* label; qint64 style; const QString& dictionary; Verdict verdict; };
    const Case cases[] = {
        {"Invalid Word", GameA, kDictionary, Verdict::BadLength},
        {"Word not Found", GameB, kDictionary, Verdict::BadLength},
        {"Word not Found", SpellingList, kDictionary, Verdict::NotFound},
        {"Invalid Word", SpellingList, spellingWords, Verdict::NoSquares},
        {"Duplicate Word", SpellingList, spellingWords, Verdict::NoSquares},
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
    using namespace displaystate;
    using namespace tilekind;
    struct Case { qint64 state; bool inWord; qint64 kind; const char* picture; };
    const Case cases[] = {
        {Normal, false, Plain, "tile2"},         {Normal, false, Wild, "questiontile"},
        {Normal, false, Change, "changetile"},   {Normal, false, Dissolve, "desolvetile2"},
        {Normal, false, OneUse, "oneusetile"},   {Normal, false, UseChange, "usechangetile"},
        {Normal, false, Time, "timetile"},       {Normal, false, 2, ""},   {Normal, false, 10, ""},
        {Normal, true, Change, "selectedtile"},   // a square of the word shows selected in state 0 too
        {Selectable, true, Plain, "goodtile"},   {NotSelectable, false, Plain, "badtile"},
        {Selected, false, Plain, "selectedtile"}, {Hint, false, OneUse, "yellowtile"},
        {5, false, Plain, ""},                   {-1, true, Plain, ""},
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
