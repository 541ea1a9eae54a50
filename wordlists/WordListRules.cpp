#include "wordlists/WordListRules.h"

namespace wordlists {

namespace {

// " " + word + " " in the dictionary string, ignoring case. The indexed lookup knows single words
// only; a text with a space can stand there only as neighbouring words, found by a plain search.
bool inDictionary(const QString& dictionary, const QString& word)
{
    if (word.contains(QLatin1Char(' ')))
        return dictionary.contains(QLatin1Char(' ') + word + QLatin1Char(' '), Qt::CaseInsensitive);
    return wordrules::inDictionary(dictionary, word);
}

} // namespace

AddWordRules spellingListRules()
{
    return {wordrules::lengthLimits(2), QStringLiteral("Words cannot be single letters."),
            QStringLiteral("Words must be a maximum of 20 letters."), nullptr};
}

AddWordRules addedWordsRules(const QString& dictionary)
{
    const QString badLength = QStringLiteral("Words must be between 3 and 10 letters in length.");
    return {wordrules::lengthLimits(0), badLength, badLength, &dictionary};
}

NewWord checkNewWord(const QString& fieldText, const QStringList& rows, const AddWordRules& rules)
{
    NewWord result;
    const QString& w = result.word = fieldText.toLower().trimmed();
    if (w.isEmpty())
        return result;
    switch (wordrules::fitLength(w, rules.limits)) {
    case wordrules::LengthFit::TooShort: result.message = rules.tooShort; result.selectField = false; return result;
    case wordrules::LengthFit::TooLong: result.message = rules.tooLong; result.selectField = false; return result;
    case wordrules::LengthFit::Fits: break;
    }
    if (rules.dictionary && inDictionary(*rules.dictionary, w))
        result.message = w + QStringLiteral(" is already in the main Dictionary.");
    else if (rows.contains(w, Qt::CaseInsensitive))
        result.message = w + QStringLiteral(" is already in the added word list.");
    else if (w.contains(QLatin1Char(' ')))
        result.message = QStringLiteral("Added words may not contain spaces.");
    else if (w.contains(QLatin1Char(',')))
        result.message = QStringLiteral("Words may not contain commas.");
    else
        result.add = true;
    return result;
}

QStringList importedRows(QStringView text)
{
    QStringList rows;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != u',' && text[i] != u'\r' && text[i] != u'\n')
            continue;
        const QStringView piece = text.sliced(start, i - start);
        if (!piece.trimmed().isEmpty())
            rows.append(piece.toString());
        start = i + 1;
    }
    return rows;
}

} // namespace wordlists
