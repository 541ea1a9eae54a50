/*
 * Builds the Add Word checks for the two word-list editors, applies them to the typed text, and
 * cuts imported text into rows. spellingListRules and addedWordsRules each fill an AddWordRules,
 * which checkNewWord then reads. listHasRoom and listFullMessage serve checkNewWord and any import
 * that must respect the stored-file cap.
 */
#include "wordlists/WordListRules.h"

#include "app/Vocabulary.h"
#include "app/WordListFile.h"

#include <QLocale>
#include <algorithm>

namespace wordlists {

AddWordRules spellingListRules()
{
    return {wordrules::lengthLimits(gamestyle::SpellingList), QStringLiteral("Words cannot be single letters."),
            QStringLiteral("Words must be a maximum of 20 letters."), nullptr};
}

AddWordRules addedWordsRules(const QString& dictionary)
{
    const QString badLength = QStringLiteral("Words must be between 3 and 10 letters in length.");
    // The same text serves as both the too-short and the too-long message, since the player is
    // told the full range either way.
    return {wordrules::lengthLimits(gamestyle::GameA), badLength, badLength, &dictionary};
}

NewWord checkNewWord(const QString& fieldText, const QStringList& rows, const AddWordRules& rules)
{
    NewWord result;
    // The reference is bound to result.word, so every later check tests exactly the text that is
    // returned. Lower-casing comes first and trimming second, so " Cat " becomes "cat".
    const QString& w = result.word = fieldText.toLower().trimmed();
    if (w.isEmpty())
        return result;
    switch (wordrules::fitLength(w, rules.limits)) {
    // selectField is cleared here, so a word of the wrong length leaves the field's text as it was
    // typed.
    case wordrules::LengthFit::TooShort: result.message = rules.tooShort; result.selectField = false; return result;
    case wordrules::LengthFit::TooLong: result.message = rules.tooLong; result.selectField = false; return result;
    case wordrules::LengthFit::Fits: break;
    }
    // The dictionary is checked only when the rules carry one; spellingListRules passes nullptr,
    // so the spelling list skips this check.
    if (rules.dictionary && wordrules::inDictionary(*rules.dictionary, w))
        result.message = w + QStringLiteral(" is already in the main Dictionary.");
    else if (rows.contains(w, Qt::CaseInsensitive))
        result.message = w + QStringLiteral(" is already in the added word list.");
    else if (w.contains(QLatin1Char(' ')))
        result.message = QStringLiteral("Added words may not contain spaces.");
    else if (w.contains(QLatin1Char(',')))
        result.message = QStringLiteral("Words may not contain commas.");
    else if (std::any_of(w.cbegin(), w.cend(), [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7F; }))
        result.message = QStringLiteral("Words may not contain tabs, line breaks or other control characters.");
    else if (!listHasRoom(rows, {w}))
        result.message = listFullMessage();
    else
        result.add = true;
    return result;
}

QStringList importedRows(QStringView text)
{
    QStringList rows;
    qsizetype start = 0;
    // The loop runs one step past the last character, so the piece after the final separator is
    // cut too. For "a,,b\r\n", the pieces "a", "", "b", "" and "" are cut, and only "a" and "b"
    // are kept. Pieces are stored untrimmed, so " b " stays " b ".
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

bool listHasRoom(const QStringList& rows, const QStringList& added)
{
    // The rows and the added words are each encoded separately, their byte counts are summed, and
    // WordListFile::fits judges the total.
    return WordListFile::fits(WordListFile::bytes(rows).size() + WordListFile::bytes(added).size());
}

QString listCapText()
{
    // Shifting right by 20 gives whole mebibytes, rounded down. The byte count is grouped with US
    // English commas whatever the system locale is.
    return QStringLiteral("%1 MB (%2 bytes)")
        .arg(StoredFile::kWordListCap >> 20)
        .arg(QLocale(QLocale::English, QLocale::UnitedStates).toString(StoredFile::kWordListCap));
}

QString listFullMessage()
{
    return QStringLiteral("This list is full. A word list may take up to %1 when saved.").arg(listCapText());
}

} // namespace wordlists
