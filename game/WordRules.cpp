#include "game/WordRules.h"

#include "game/BoardGeometry.h"

#include <QSet>
#include <array>

namespace wordrules {

// ---- Building the word ----

bool extendsWord(qint64 square, qint64 lastSquare, bool inWord)
{
    return !inWord && (lastSquare == -1 || board::adjacent(int(lastSquare), int(square)));
}

Click clickOn(const QString& caption, qint64 square, qint64 lastSquare, bool inWord)
{
    // A wild tile opens the picker wherever it lies, even mid-word.
    if (caption == QLatin1String("?"))
        return Click::OpenWildPicker;
    if (caption == QLatin1String("#"))
        return Click::Ignore;
    if (square == lastSquare)
        return Click::TakeBack;
    return extendsWord(square, lastSquare, inWord) ? Click::Append : Click::Ignore;
}

std::optional<qint64> hoverState(bool labelEmpty, bool inWord, bool selectable)
{
    if (labelEmpty || selectable)
        return 1;
    if (!inWord)
        return 2;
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
    qint64 style;
    qint64 level;
    LevelRule rule;
};

// Each level rule belongs to one style and one level; its title announces it on the board.
constexpr std::array<LevelRuleEntry, 2> kLevelRules{{
    {0, 8, LevelRule::ShortestFour},   // "Level 8 - No 3 letter words"
    {1, 4, LevelRule::NoFinalS},       // "Level 4 - No words ending with S"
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
    return style == 2 ? Limits{2, 20} : Limits{3, 10};
}

Verdict judge(const Submission& word, const QStringList& found, const QString& dictionary)
{
    const QString w = word.labelText.trimmed().toLower();
    const qint64 n = w.size();
    const Limits limits = lengthLimits(word.style);
    if (n == 0)
        return Verdict::Empty;
    if (n < limits.shortest || n > limits.longest)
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

// The words of a dictionary string that stand between two spaces, case-folded. " w " occurs in the
// string exactly when w (without spaces) is one of them.
struct DictionaryIndex {
    QString source;   // held, so its data stays shared until the dictionary string changes
    QSet<QString> words;
};

const QSet<QString>& indexFor(const QString& dictionary)
{
    static DictionaryIndex index;
    if (!index.source.isSharedWith(dictionary) || index.source.size() != dictionary.size()) {
        index.source = dictionary;
        index.words.clear();
        const QStringList parts = dictionary.split(QLatin1Char(' '));
        // The first and last parts have no space on one side, so they never match.
        for (qsizetype i = 1; i + 1 < parts.size(); ++i)
            if (!parts[i].isEmpty())
                index.words.insert(parts[i].toCaseFolded());
    }
    return index.words;
}

} // namespace

bool inDictionary(const QString& dictionary, const QString& word)
{
    if (word.isEmpty() || word.contains(QLatin1Char(' ')))
        return dictionary.contains(QLatin1Char(' ') + word + QLatin1Char(' '), Qt::CaseInsensitive);
    return indexFor(dictionary).contains(word.toCaseFolded());
}

} // namespace wordrules
