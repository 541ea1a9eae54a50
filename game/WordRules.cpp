#include "game/WordRules.h"

#include "boards/BoardGeometry.h"

#include <algorithm>
#include <array>
#include <vector>

namespace wordrules {

// ---- Building the word ----

bool extendsWord(qint64 square, qint64 lastSquare, bool inWord)
{
    return !inWord && (lastSquare == -1 || board::adjacent(int(lastSquare), int(square)));
}

Click clickOn(const QString& caption, qint64 square, qint64 lastSquare, bool inWord)
{
    // A wild tile opens the picker wherever it lies, even mid-word.
    if (caption == marks::kWild)
        return Click::OpenWildPicker;
    if (caption == marks::kHole)
        return Click::Ignore;
    if (square == lastSquare)
        return Click::TakeBack;
    return extendsWord(square, lastSquare, inWord) ? Click::Append : Click::Ignore;
}

std::optional<qint64> hoverState(bool labelEmpty, bool inWord, bool selectable)
{
    if (labelEmpty || selectable)
        return displaystate::Selectable;
    if (!inWord)
        return displaystate::NotSelectable;
    return std::nullopt;
}

QString appendSquare(const QString& indexes, qint64 square)
{
    return indexes + QString::number(square) + QLatin1Char(',');
}

qint64 lastSquare(const QString& indexes)
{
    if (indexes.isEmpty())
        return -1;
    const qsizetype end = indexes.endsWith(QLatin1Char(',')) ? indexes.size() - 1 : indexes.size();
    const qsizetype start = indexes.lastIndexOf(QLatin1Char(','), end - 1) + 1;
    bool ok = false;
    const qint64 square = indexes.mid(start, end - start).toLongLong(&ok);
    return ok ? square : -1;
}

QString withoutLastSquare(const QString& indexes)
{
    QString rest = indexes;
    if (rest.endsWith(QLatin1Char(',')))
        rest.chop(1);
    while (!rest.isEmpty() && !rest.endsWith(QLatin1Char(',')))
        rest.chop(1);
    return rest;
}

// ---- Judging a submitted word ----

namespace {

enum class LevelRule { ShortestFour, NoFinalS };

struct LevelRuleEntry {
    gamestyle::Style style;
    qint64 level;
    LevelRule rule;
};

// Each level rule belongs to one style and one level; its title announces it on the board.
constexpr std::array<LevelRuleEntry, 2> kLevelRules{{
    {gamestyle::GameA, 8, LevelRule::ShortestFour},   // "Level 8 - No 3 letter words"
    {gamestyle::GameB, 4, LevelRule::NoFinalS},       // "Level 4 - No words ending with S"
}};

bool breaksLevelRule(const Submission& word, qint64 length)
{
    for (const LevelRuleEntry& entry : kLevelRules) {
        if (entry.style != word.style || entry.level != word.level)
            continue;
        switch (entry.rule) {
        case LevelRule::ShortestFour:
            if (length < 4)
                return true;
            break;
        case LevelRule::NoFinalS:
            if (word.lastCaption.compare(QLatin1String("S"), Qt::CaseInsensitive) == 0)
                return true;
            break;
        }
    }
    return false;
}

} // namespace

Limits lengthLimits(qint64 style)
{
    return style == gamestyle::SpellingList ? Limits{2, 20} : Limits{3, 10};
}

qint64 characterCount(QStringView word)
{
    qint64 n = 0;
    for (qsizetype i = 0; i < word.size(); ++i, ++n)
        if (word[i].isHighSurrogate() && i + 1 < word.size() && word[i + 1].isLowSurrogate())
            ++i;
    return n;
}

LengthFit fitLength(QStringView word, Limits limits)
{
    const qint64 n = characterCount(word);
    return n < limits.shortest ? LengthFit::TooShort : n > limits.longest ? LengthFit::TooLong : LengthFit::Fits;
}

Verdict judge(const Submission& word, const QStringList& found, const QString& dictionary)
{
    const QString w = word.labelText.trimmed().toLower();
    if (w.isEmpty())
        return Verdict::Empty;
    const qint64 n = characterCount(w);
    if (fitLength(w, lengthLimits(word.style)) != LengthFit::Fits)
        return Verdict::BadLength;
    if (!inDictionary(dictionary, w))
        return Verdict::NotFound;
    for (const QString& row : found)
        if (row.compare(w, Qt::CaseInsensitive) == 0)
            return Verdict::Duplicate;
    if (breaksLevelRule(word, n))
        return Verdict::BrokenLevelRule;
    // A message left in the label may equal an imported spelling entry; only a traced word scores.
    if (!word.hasSquares)
        return Verdict::NoSquares;
    return Verdict::Accepted;
}

Rejection rejectionFor(Verdict verdict)
{
    switch (verdict) {
    case Verdict::BadLength:
    case Verdict::BrokenLevelRule:
        return {QStringLiteral("groan2"), QStringLiteral("Invalid Word")};
    case Verdict::NotFound:
    case Verdict::NoSquares:
        return {QStringLiteral("huh"), QStringLiteral("Word not Found")};
    case Verdict::Duplicate:
        return {QStringLiteral("sERROR"), QStringLiteral("Duplicate Word")};
    case Verdict::Empty:
    case Verdict::Accepted:
        break;
    }
    return {};
}

namespace {

// Case is ignored by hashing and comparing case-folded characters. foldedAt gives the folded
// character at text[i] and the code units it takes: a character beyond the basic plane is folded
// whole, as the comparison folds it.
struct FoldedChar {
    char32_t c;
    qsizetype units;
};

Q_NEVER_INLINE FoldedChar foldedBeyondAscii(QStringView text, qsizetype i)
{
    const QChar c = text[i];
    if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
        return {QChar::toCaseFolded(QChar::surrogateToUcs4(c, text[i + 1])), 2};
    return {c.toCaseFolded().unicode(), 1};
}

inline FoldedChar foldedAt(QStringView text, qsizetype i)
{
    const char16_t u = text[i].unicode();
    if (u < 0x80)
        return {u >= 'A' && u <= 'Z' ? char32_t(u + ('a' - 'A')) : char32_t(u), 1};
    return foldedBeyondAscii(text, i);
}

constexpr quint64 kHashSeed = 1469598103934665603ull;
constexpr quint64 kHashPrime = 1099511628211ull;

quint64 foldedHash(QStringView word)
{
    quint64 h = kHashSeed;
    for (qsizetype i = 0; i < word.size();) {
        const FoldedChar f = foldedAt(word, i);
        h = (h ^ f.c) * kHashPrime;
        i += f.units;
    }
    return h;
}

// The words of a dictionary string that stand between two spaces, in an open-addressing table of
// places in a held copy of the string: " w " occurs in the string exactly when w (without spaces)
// is one of them. Built in one pass without an allocation per word.
struct DictionaryIndex {
    struct Slot {
        quint32 start = 0;
        quint32 length = 0;   // 0: empty
    };
    QString source;   // held, so its data stays shared until the dictionary string changes
    std::vector<Slot> table;

    void build(const QString& dictionary)
    {
        source = dictionary;
        const QStringView text(source);
        const size_t spaces = size_t(std::count(text.begin(), text.end(), QLatin1Char(' ')));
        size_t capacity = 16;
        while (capacity < spaces * 2)
            capacity *= 2;
        table.assign(capacity, Slot{});
        // A word counts only with a space on both sides: the text before the first space and after
        // the last one never matches.
        qsizetype start = -1;
        quint64 h = kHashSeed;
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text[i] != QLatin1Char(' ')) {
                const FoldedChar f = foldedAt(text, i);
                h = (h ^ f.c) * kHashPrime;
                i += f.units - 1;
                continue;
            }
            if (start >= 0 && i > start + 1)
                insert(h, quint32(start + 1), quint32(i - start - 1));
            start = i;
            h = kHashSeed;
        }
    }
    // A word already held is not added again: each copy would otherwise lengthen the run that every
    // later copy probes to its end, so a list of one word repeated costs quadratic time.
    void insert(quint64 h, quint32 start, quint32 length)
    {
        const QStringView word = QStringView(source).mid(start, length);
        size_t at = find(h, word);
        if (table[at].length == 0)
            table[at] = Slot{start, length};
    }
    bool contains(QStringView word) const
    {
        return !table.empty() && table[find(foldedHash(word), word)].length != 0;
    }
    // The slot holding the word, or the empty slot that ends its run.
    size_t find(quint64 h, QStringView word) const
    {
        const size_t mask = table.size() - 1;
        size_t at = size_t(h) & mask;
        for (; table[at].length != 0; at = (at + 1) & mask) {
            const Slot& slot = table[at];
            if (qsizetype(slot.length) == word.size()
                && QStringView(source).mid(slot.start, slot.length).compare(word, Qt::CaseInsensitive) == 0)
                break;
        }
        return at;
    }
};

const DictionaryIndex& indexFor(const QString& dictionary)
{
    static DictionaryIndex index;
    if (!index.source.isSharedWith(dictionary) || index.source.size() != dictionary.size())
        index.build(dictionary);
    return index;
}

} // namespace

bool inDictionary(const QString& dictionary, const QString& word)
{
    if (word.isEmpty() || word.contains(QLatin1Char(' ')))
        return dictionary.contains(dict::framed(word), Qt::CaseInsensitive);
    return indexFor(dictionary).contains(word);
}

} // namespace wordrules
