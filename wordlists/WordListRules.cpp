#include "wordlists/WordListRules.h"

#include "app/Vocabulary.h"

namespace wordlists {

AddWordRules spellingListRules()
{
    return {wordrules::lengthLimits(gamestyle::SpellingList), QStringLiteral("Words cannot be single letters."),
            QStringLiteral("Words must be a maximum of 20 letters."), nullptr};
}

AddWordRules addedWordsRules(const QString& dictionary)
{
    const QString badLength = QStringLiteral("Words must be between 3 and 10 letters in length.");
    return {wordrules::lengthLimits(gamestyle::GameA), badLength, badLength, &dictionary};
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
    if (rules.dictionary && wordrules::inDictionary(*rules.dictionary, w))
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
