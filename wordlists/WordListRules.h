#pragma once
// The rules of the word-list editors, free of widgets: what Add Word does with the typed text in
// each editor, and how an imported text is cut into rows.

#include "game/WordRules.h"

#include <QString>
#include <QStringList>

namespace wordlists {

// One editor's Add Word checks.
struct AddWordRules {
    wordrules::Limits limits;
    QString tooShort;                      // the message of a word below the limits
    QString tooLong;                       // ... and above them
    const QString* dictionary = nullptr;   // a dictionary string whose words are refused, or none
};
// The spelling list: 2 to 20 characters.
AddWordRules spellingListRules();
// The added words: 3 to 10 characters, and none the dictionary string already holds.
AddWordRules addedWordsRules(const QString& dictionary);

// What Add Word does with the field's text.
struct NewWord {
    QString word;              // the candidate: the text lower-cased, then trimmed
    QString message;           // the refusal to show (caution icon); empty when none
    bool add = false;          // append `word` as the last row
    bool selectField = true;   // then select the field's text and focus the field
};
// Checks in order: empty (nothing, no message), length (the field is left as it was), dictionary,
// a row equal to it ignoring case, a space, a comma, a control character, and room in the stored
// list. A comma would cut the word in two when the list is read back, so it is refused like a space;
// a tab or a line break could never show on a tile; and a list over the read cap could never be
// read back.
NewWord checkNewWord(const QString& fieldText, const QStringList& rows, const AddWordRules& rules);

// Every piece of an imported text between commas, carriage returns and line feeds that is not
// blank once trimmed, unchanged and in order.
QStringList importedRows(QStringView text);

// Whether `added` can join `rows` and the list still be read back once stored.
bool listHasRoom(const QStringList& rows, const QStringList& added);
// The refusal of an Add Word or an import that would not leave room.
QString listFullMessage();
// The cap in words: "1 MB (1,048,576 bytes)".
QString listCapText();

} // namespace wordlists
