#include "game/SpellingRequirement.h"

#include "app/Vocabulary.h"
#include "boards/SpellingLevel.h"
#include "boards/SpellingSearch.h"
#include "game/TileFaces.h"
#include "game/WordRules.h"

#include <QSet>

#include <algorithm>

namespace spelling {

namespace {

bool onlyLettersAtoZ(const QString& text)
{
    return std::all_of(text.begin(), text.end(), tiles::hasGlyph);
}

} // namespace

// A word counts only when the player can see it on the tiles, trace it and have it accepted, so the
// level can always be completed. Left out, each by the check of a submitted word that would refuse it:
// - repeats and case variants after the first ("Duplicate Word");
// - words outside the spelling style's 2 to 20 letters ("Invalid Word");
// - words the dictionary string does not hold as the level starts ("Word not Found"; New Game from
//   the welcome window keeps the dictionary it finds);
// - words holding "?" (clicking that tile opens the letter picker) or any character but the letters
//   A to Z, a space included (no tile shows it).
QStringList countableWords(const QStringList& list, const QString& dictionary, qint64 level)
{
    // Repeats are caught by a set rather than by the check's scan of the accepted words, which would
    // make a long imported list quadratic; the entries here are A to Z only, so upper case is exact.
    QStringList counted;
    QSet<QString> seen;
    for (const QString& entry : list) {
        if (!onlyLettersAtoZ(entry))
            continue;
        wordrules::Submission word;
        word.labelText = entry.toUpper();
        word.lastCaption = word.labelText.right(1);
        word.hasSquares = true;
        word.style = gamestyle::SpellingList;
        word.level = level;
        if (seen.contains(word.labelText) || wordrules::judge(word, {}, dictionary) != wordrules::Verdict::Accepted)
            continue;
        seen.insert(word.labelText);
        counted.append(word.labelText);
    }
    return counted;
}

Captions visibleLetters(const Captions& shown)
{
    Captions visible;
    for (size_t k = 1; k < visible.size(); ++k) {
        const QString& caption = shown[k];
        if (caption.size() == 1 && tiles::hasGlyph(caption.at(0)))
            visible[k] = caption;
    }
    return visible;
}

qint64 levelRequirement(const Captions& shown, const QStringList& list, const QString& dictionary, qint64 level)
{
    const QStringList words = countableWords(list, dictionary, level);
    if (words.isEmpty())
        return 0;
    // Each word is listed once, so every word traced matches once.
    return find(visibleLetters(shown), words, longestWordLength(words)).spellingMax + 1;
}

} // namespace spelling
