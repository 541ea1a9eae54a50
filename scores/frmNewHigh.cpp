/*
 * Builds the new-high-score dialog from a design table and records an entry. Event_Open places the
 * box at a fixed offset from the game window and fills in the current game score and the last
 * accepted name. PushButton1_Action cleans the name, inserts it at newHighIndex with newScore into
 * the current style's table, and saves. Escape goes through the same action, so the dialog closes
 * only after a non-empty name.
 */
#include "scores/frmNewHigh.h"

#include "app/DesignTable.h"
#include "app/Module1.h"
#include "app/QuillWindow.h"
#include "app/WindowSwitch.h"
#include "scores/HighScoreRules.h"

#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

namespace {

// Black text on white, whatever the window's colours.
void fieldSettings(QObject* control)
{
    // The hook is set only on EditField1, a TextField, so the cast to QLineEdit matches.
    auto* field = static_cast<QLineEdit*>(control);
    QPalette pal = field->palette();
    pal.setColor(QPalette::Text, Qt::black);
    pal.setColor(QPalette::Base, Qt::white);
    field->setPalette(pal);
}

// Positions lie within the fixed 200 by 130 box set in Layout.
const QList<ControlSpec>& design()
{
    static const QList<ControlSpec> table{
        {.name = "StaticText1", .kind = "Label", .geometry = {7, 33, 184, 25}, .caption = "Score", .fontSize = 12,
         .bold = true, .textColor = Qt::white, .alignment = Qt::AlignCenter},
        {.name = "StaticText2", .kind = "Label", .geometry = {6, 65, 44, 20}, .caption = "Name:", .fontSize = 12,
         .textColor = Qt::white, .alignment = Qt::AlignLeft | Qt::AlignVCenter},
        {.name = "EditField1", .kind = "TextField", .geometry = {54, 64, 136, 22}, .fontSize = 12,
         .settings = fieldSettings},
        {.name = "PushButton1", .kind = "PushButton", .geometry = {65, 98, 69, 22}, .caption = "OK",
         .settings = defaultButtonSettings},
        {.name = "StaticText3", .kind = "Label", .geometry = {7, 7, 184, 25}, .caption = "New High Score",
         .fontSize = 18, .bold = true, .textColor = QColor(255, 0, 0), .alignment = Qt::AlignCenter},
    };
    return table;
}

} // namespace

frmNewHigh::frmNewHigh()
{
    Layout();
    CreateControls();
}

void frmNewHigh::Layout()
{
    setWindowTitle(QStringLiteral("New High Score"));
    setWindowFlags(kNoTitleBar);
    setModal(true);
    setFixedSize(200, 130);
    setBackColor(Qt::black);
}

void frmNewHigh::CreateControls()
{
    _CreateControls0();
}

void frmNewHigh::_CreateControls0()
{
    // The callback runs for each created control, and only the button needs wiring.
    buildControls(this, design(), [this](const QString& name, QObject* control) {
        if (name == QLatin1String("PushButton1"))
            connect(static_cast<QPushButton*>(control), &QPushButton::clicked, this, &frmNewHigh::PushButton1_Action);
    });
}

QLabel* frmNewHigh::StaticText1() const { return findChild<QLabel*>(QStringLiteral("StaticText1")); }
QLabel* frmNewHigh::StaticText2() const { return findChild<QLabel*>(QStringLiteral("StaticText2")); }
QLineEdit* frmNewHigh::EditField1() const { return findChild<QLineEdit*>(QStringLiteral("EditField1")); }
QPushButton* frmNewHigh::PushButton1() const { return findChild<QPushButton*>(QStringLiteral("PushButton1")); }
QLabel* frmNewHigh::StaticText3() const { return findChild<QLabel*>(QStringLiteral("StaticText3")); }

void frmNewHigh::Event_Open()
{
    const QuillWindow* game = windowSwitch().game();
    // The offset is from the game window's left and top corner.
    move(game->Left() + 475, game->Top() + 205);
    StaticText1()->setText(QString::number(windowSwitch().gameScore()));
    // Prefills the last accepted name, so a repeat player only has to press OK.
    EditField1()->setText(Module1::LastHighScoreName);
}

void frmNewHigh::PushButton1_Action()
{
    const QString name = highscores::cleanName(EditField1()->text());
    // Checked after cleaning, so a name of only spaces, tabs or characters XML cannot hold is
    // refused, and the dialog stays open.
    if (name.isEmpty()) {
        Module1::ShowMessageBox(QStringLiteral("Give yourself some credit!"), 0);
        return;
    }
    Module1::LastHighScoreName = name;
    // With no table for the style nothing is recorded, but the dialog still closes. A place
    // outside 0..9 is refused and skips the save.
    if (QDomDocument* table = Module1::highScoresOf(Module1::myGameStyle).table) {
        const QString date = highscores::shortDate(QLocale::system(), services().today());
        if (highscores::insertEntry(*table, int(newHighIndex), name, newScore, date))
            Module1::SaveHighScores();
    }
    accept();
}

// Escape and close requests go through OK as well. With an empty name the message shows and the
// dialog stays open.
void frmNewHigh::reject()
{
    PushButton1_Action();
}
