/*
 * Builds the added-words editor on the shared word-list design. Opening loads the stored added
 * words. Closing stores the rows and rebuilds Module1::Words from the framed dictionary text
 * followed by each framed row. Add Word's checks come from addedWordsRules, applied to
 * Module1::Words as it is at the moment the button is pressed.
 */
#include "wordlists/frmAddWord.h"

#include "app/Assets.h"
#include "app/Module1.h"
#include "app/Vocabulary.h"

namespace {

const QList<ControlSpec>& design()
{
    // Built on the first call and shared by every instance: the Close button's top is 268 and the
    // heading label is 100 wide.
    static const QList<ControlSpec> table = WordListWindow::sharedDesign(268, "Added Words:", 100);
    return table;
}

} // namespace

frmAddWord::frmAddWord() : WordListWindow(QSize(336, 305), QColor(0x804000))
{
    Layout();
    CreateControls();
}

void frmAddWord::Layout()
{
    // No menu bar of its own: the main menu bar stays in place.
    setWindowTitle(QStringLiteral("Add Word"));
}

void frmAddWord::CreateControls()
{
    _CreateControls0();
}

void frmAddWord::_CreateControls0()
{
    buildEditorControls(design());
}

wordlists::AddWordRules frmAddWord::addWordRules() const
{
    return wordlists::addedWordsRules(Module1::Words);
}

void frmAddWord::Event_Open()
{
    loadList(Module1::DataFile(Module1::datafile::kAddedWords),
             QStringLiteral("Your saved added words could not be read. They are left as they are, and changes "
                            "made here last only until you quit."));
}

void frmAddWord::Event_Close()
{
    const QStringList words = rows();
    const Stored stored = storeList(Module1::DataFile(Module1::datafile::kAddedWords), words);
    QString added;
    for (const QString& word : words)
        dict::appendFramed(added, word);
    // Module1::Words is rebuilt whatever storeList returned, so the rows take effect for the rest
    // of the run even after TooLarge or Failed. Kept shows no message here because the player was
    // told when the list was loaded.
    Module1::Words = dict::framed(Assets::words310()) + added;
    if (stored == Stored::TooLarge)
        Module1::ShowMessageBox(QStringLiteral("Your added words are too large to save: a word list may take up to "
                                               "%1 when saved. Your changes last only until you quit.")
                                    .arg(wordlists::listCapText()),
                                1);
    else if (stored == Stored::Failed)
        Module1::ShowMessageBox(QStringLiteral("Your added words could not be saved. Your changes last only "
                                               "until you quit."), 1);
}
