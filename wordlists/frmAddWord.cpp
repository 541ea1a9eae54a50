#include "wordlists/frmAddWord.h"

#include "app/Assets.h"
#include "app/Controls.h"
#include "app/Module1.h"
#include "app/Vocabulary.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

const QList<ControlSpec>& design()
{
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
    buildControls(content(), design(), [this](const QString& name, QObject* control) {
        auto onPress = [this, control](void (frmAddWord::*handler)()) {
            connect(static_cast<QPushButton*>(control), &QPushButton::clicked, this, handler);
        };
        if (name == QLatin1String("PushButton1"))
            onPress(&frmAddWord::PushButton1_Action);
        else if (name == QLatin1String("PushButton2"))
            onPress(&frmAddWord::PushButton2_Action);
        else if (name == QLatin1String("PushButton3"))
            onPress(&frmAddWord::PushButton3_Action);
        else if (name == QLatin1String("ListBox1"))
            static_cast<ListBox*>(control)->CellBackgroundPaint = [this](QPainter& g, int row, int column,
                                                                         const QRect& cell) {
                return ListBox1_CellBackgroundPaint(g, row, column, cell);
            };
    });
    setCancelButton(PushButton3());
}

QLineEdit* frmAddWord::EditField1() const { return control<QLineEdit>("EditField1"); }
QPushButton* frmAddWord::PushButton1() const { return control<QPushButton>("PushButton1"); }
QPushButton* frmAddWord::PushButton2() const { return control<QPushButton>("PushButton2"); }
QPushButton* frmAddWord::PushButton3() const { return control<QPushButton>("PushButton3"); }
ListBox* frmAddWord::ListBox1() const { return control<ListBox>("ListBox1"); }
QLabel* frmAddWord::StaticText1() const { return control<QLabel>("StaticText1"); }
QLabel* frmAddWord::StaticText2() const { return control<QLabel>("StaticText2"); }

void frmAddWord::PushButton1_Action()
{
    addWord(wordlists::addedWordsRules(Module1::Words));
}

void frmAddWord::PushButton2_Action()
{
    deleteWord();
}

void frmAddWord::PushButton3_Action()
{
    accept();
}

bool frmAddWord::ListBox1_CellBackgroundPaint(QPainter& g, int row, int, const QRect& cell)
{
    return paintWordCell(g, row, cell);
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
    const bool stored = storeList(Module1::DataFile(Module1::datafile::kAddedWords), words);
    QString added;
    for (const QString& word : words)
        dict::appendFramed(added, word);
    Module1::Words = dict::framed(Assets::words310()) + added;
    if (!stored)
        Module1::ShowMessageBox(QStringLiteral("Your added words could not be saved. Your changes last only "
                                               "until you quit."), 1);
}
