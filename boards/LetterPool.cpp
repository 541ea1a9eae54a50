#include "boards/LetterPool.h"

#include "app/RandomSource.h"

#include <QHash>

#include <algorithm>
#include <array>

namespace letterpool {
namespace {
// How often each letter A..Z is in the 96-letter pool.
constexpr std::array<int, 26> kCounts{
    6, 2, 2, 3, 11, 2, 2, 5, 6, 1, 1, 4, 2,   // A..M
    6, 7, 2, 1, 5, 6, 9, 3, 2, 3, 1, 3, 1,    // N..Z
};
static_assert([] {
    int total = 0;
    for (int c : kCounts)
        total += c;
    return total == kGameSize;
}());
} // namespace

QStringList entries(qint64 gameStyle, const QStringList& spellingList)
{
    QStringList pool;
    if (gameStyle >= gamestyle::SpellingList) {
        // Every character as typed, so the board offers what the list's words need, as often.
        for (const QString& word : spellingList)
            pool.append(characters(word));
        return pool;
    }
    pool.reserve(kGameSize);
    for (int k = 0; k < 26; ++k)
        for (int i = 0; i < kCounts[k]; ++i)
            pool.append(QString(QChar(u'A' + k)));
    return pool;
}

QStringList characters(const QString& word)
{
    static QHash<char32_t, QString> shared;
    QStringList out;
    for (char32_t c : word.toUcs4()) {
        auto it = shared.find(c);
        if (it == shared.end())
            it = shared.insert(c, QString::fromUcs4(&c, 1));
        out.append(*it);
    }
    return out;
}

QString draw(const QStringList& pool, qint64 upper, RandomSource& random)
{
    const qint64 last = std::min<qint64>(upper, pool.size() - 1);
    if (last < 1)
        return QString();
    return pool.at(random.InRange(1, last));
}

} // namespace letterpool
