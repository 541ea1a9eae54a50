#include "windows/frmMain.h"

#include "app/HighScoreTable.h"

#include "app/Application.h"
#include "app/Assets.h"
#include "app/Controls.h"
#include "app/DesignTable.h"
#include "app/Module1.h"
#include "app/Vocabulary.h"
#include "game/frmGame.h"
#include "scores/frmShowHigh.h"
#include "windows/WelcomeRules.h"
#include "windows/WindowParts.h"
#include "windows/frmAbout.h"
#include "windows/frmPrefs.h"
#include "wordlists/frmAddWord.h"
#include "wordlists/frmSpellingList.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QScreen>
#include <QToolButton>

namespace {

// The bevel buttons' look: icon above a centred caption (icon code 1, caption code 4), or icon at the
// left with the caption beside it (icon code 0, caption code 1). Icons keep their own size as far as
// the button leaves room for the caption. The icon is asked for when the button is built.
auto bevel(QImage* (*picture)(), Qt::ToolButtonStyle arrangement)
{
    return [picture, arrangement](QObject* control) {
        auto* b = static_cast<QToolButton*>(control);
        b->setToolButtonStyle(arrangement);
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoRaise(false);
        QImage* icon = picture();
        if (!icon)
            return;
        b->setIcon(QIcon(QPixmap::fromImage(*icon)));
        QSize room = b->size() - QSize(12, 10);
        if (arrangement == Qt::ToolButtonTextUnderIcon)
            room.rheight() -= b->fontMetrics().height() + 4;
        b->setIconSize(icon->size().boundedTo(room));
    };
}

// The game-style chooser: a bevel button whose pop-up menu rows are added when it opens.
void styleChooser(QObject* control)
{
    bevel(Assets::GameOptionA, Qt::ToolButtonTextBesideIcon)(control);
    auto* b = static_cast<QToolButton*>(control);
    b->setMenu(new QMenu(b));
    b->setPopupMode(QToolButton::InstantPopup);
    b->setProperty("MenuValue", 0);
    // Icon offset 7 from the left; the caption follows the icon.
    b->setStyleSheet(QStringLiteral("QToolButton { padding-left: 7px; } QToolButton::menu-indicator { image: none; }"));
}

const QList<ControlSpec>& design()
{
    static const QList<ControlSpec> table{
        {.name = "BevelButton1", .kind = "BevelButton", .geometry = {110, 285, 120, 100}, .caption = "Play Game",
         .fontSize = 12, .textColor = Qt::black, .settings = bevel(Assets::pPlay, Qt::ToolButtonTextUnderIcon)},
        {.name = "BevelButton2", .kind = "BevelButton", .geometry = {265, 285, 120, 100},
         .caption = "View High Scores", .fontSize = 12, .textColor = Qt::black,
         .settings = bevel(Assets::pHighScore, Qt::ToolButtonTextUnderIcon)},
        {.name = "StaticText1", .kind = "Label", .geometry = {202, 25, 367, 20}, .caption = "Welcome to",
         .font = "Arial", .fontSize = 18, .bold = true, .italic = true, .textColor = Qt::black,
         .alignment = parts::labelAlignment(1), .settings = {}},
        {.name = "Canvas1", .kind = "Canvas", .geometry = {110, 175, 275, 35}, .caption = {}, .textColor = {},
         .settings = parts::backdrop(Assets::GameOptions)},
        {.name = "BevelButton5", .kind = "BevelButton", .geometry = {110, 224, 275, 49}, .caption = "Game A",
         .font = "", .fontSize = 18, .bold = true, .textColor = Qt::black, .settings = styleChooser},
    };
    return table;
}

} // namespace

frmMain::frmMain()
{
    Layout();
    CreateControls();
    AddMenuHandlers(this);
}

void frmMain::Layout()
{
    setWindowTitle(QStringLiteral("Quillmere"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::WindowMinimizeButtonHint);
    // A new welcome window stands centred on the main screen until someone moves it.
    ensurePolished();
    layout()->activate();
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect place(QPoint(), sizeHint());
        place.moveCenter(screen->availableGeometry().center());
        move(place.topLeft());
    }
}

void frmMain::CreateControls()
{
    _CreateControls0();
}

void frmMain::_CreateControls0()
{
    buildControls(content(), design(), [this](const QString& name, QObject* control) {
        if (name == QLatin1String("BevelButton1")) {
            BevelButton1_Open();
            connect(static_cast<QToolButton*>(control), &QToolButton::clicked, this, &frmMain::BevelButton1_Action);
        } else if (name == QLatin1String("BevelButton2")) {
            BevelButton2_Open();
            connect(static_cast<QToolButton*>(control), &QToolButton::clicked, this, &frmMain::BevelButton2_Action);
        } else if (name == QLatin1String("BevelButton5")) {
            BevelButton5_Open();
            // A pick sets MenuValue before the action runs; a menu dismissed without a pick does nothing.
            auto* b = static_cast<QToolButton*>(control);
            connect(b->menu(), &QMenu::triggered, this, [this, b](QAction* row) {
                setMenuValue(b->menu()->actions().indexOf(row));
                BevelButton5_Action();
            });
        }
        if (auto* w = qobject_cast<QWidget*>(control))
            w->setFocusPolicy(Qt::NoFocus);
    });
}

QToolButton* frmMain::BevelButton1() const { return findChild<QToolButton*>(QStringLiteral("BevelButton1")); }
QToolButton* frmMain::BevelButton2() const { return findChild<QToolButton*>(QStringLiteral("BevelButton2")); }
QLabel* frmMain::StaticText1() const { return findChild<QLabel*>(QStringLiteral("StaticText1")); }
Canvas* frmMain::Canvas1() const { return findChild<Canvas*>(QStringLiteral("Canvas1")); }
QToolButton* frmMain::BevelButton5() const { return findChild<QToolButton*>(QStringLiteral("BevelButton5")); }

qint64 frmMain::MenuValue() const { return BevelButton5()->property("MenuValue").toLongLong(); }
void frmMain::setMenuValue(qint64 row) { BevelButton5()->setProperty("MenuValue", row); }

QString frmMain::List(qint64 row) const
{
    const QList<QAction*> rows = BevelButton5()->menu()->actions();
    return row >= 0 && row < rows.size() ? rows.at(row)->text() : QString();
}

void frmMain::Event_Open()
{
    myBack = welcome::composeBackdrop(Assets::background2(), Assets::Logo3(), Assets::startupboard());
    content()->setBackdrop(myBack);
    setMenuValue(Module1::myGameStyle);
    showChosenStyle();
    Module1::PlayMusic(3);
}

void frmMain::BevelButton1_Open() {}
void frmMain::BevelButton2_Open() {}

void frmMain::BevelButton5_Open()
{
    QMenu* rows = BevelButton5()->menu();
    rows->setMinimumWidth(BevelButton5()->width());
    for (const welcome::StyleRow& row : welcome::styleRows()) {
        QAction* added = rows->addAction(QString::fromLatin1(row.caption));
        if (QImage* icon = row.icon())
            added->setIcon(QIcon(QPixmap::fromImage(*icon)));
    }
}

void frmMain::BevelButton5_Action()
{
    Module1::myGameStyle = MenuValue();
    showChosenStyle();
}

// The chooser's caption is the chosen row's text, its icon the row's picture; a number outside the
// rows keeps the icon.
void frmMain::showChosenStyle()
{
    const qint64 row = MenuValue();
    BevelButton5()->setText(List(row));
    const auto& rows = welcome::styleRows();
    if (row >= 0 && row < rows.size())
        if (QImage* icon = rows.at(row).icon())
            BevelButton5()->setIcon(QIcon(QPixmap::fromImage(*icon)));
}

namespace {
// "Spelling List" needs list words; otherwise the player is told and nothing starts.
bool spellingWordsMissing()
{
    if (Module1::myGameStyle != gamestyle::SpellingList || !Module1::SpellingList.isEmpty())
        return false;
    Module1::ShowMessageBox(QStringLiteral("No spelling words available."), 1);
    return true;
}
} // namespace

void frmMain::BevelButton1_Action()
{
    if (spellingWordsMissing())
        return;
    if (Module1::myGameStyle == gamestyle::SpellingList) {
        Module1::Words = welcome::spellingDictionary(Module1::SpellingList);
    } else {
        Module1::Words = dict::framed(Assets::words310());
        App().LoadAddedWords();
    }
    openGameHere();
}

// The game window takes this window's place, and this window closes.
void frmMain::openGameHere()
{
    frmGame* game = SharedInstance<frmGame>::get();
    game->setLeftTop(Left(), Top());
    game->show();
    closeByProgram();
}

void frmMain::setBevelButtonsEnabled(bool enabled)
{
    BevelButton1()->setEnabled(enabled);
    BevelButton2()->setEnabled(enabled);
    BevelButton5()->setEnabled(enabled);
}

void frmMain::BevelButton2_Action()
{
    setBevelButtonsEnabled(false);
    // The buttons come back even when the table window fails to open.
    struct Reenable {
        frmMain* window;
        ~Reenable() { window->setBevelButtonsEnabled(true); }
    } reenable{this};
    parts::showModal<frmShowHigh>();
}

void frmMain::AddMenuHandlers(frmMain* window)
{
    window->bindMenu(QStringLiteral("mnuAbout"), [window] { return window->_mnuAbout_Action(); });
    window->bindMenu(QStringLiteral("mnuNewGame"), [window] { return window->_mnuNewGame_Action(); });
    window->bindMenu(QStringLiteral("mnuShowHelp"), [window] { return window->_mnuShowHelp_Action(); });
    window->bindMenu(QStringLiteral("mnuSounds"), [window] { return window->_mnuSounds_Action(); });
    window->bindMenu(QStringLiteral("mnuBackMusic"), [window] { return window->_mnuBackMusic_Action(); });
    window->bindMenu(QStringLiteral("FileQuit"), [window] { return window->_FileQuit_Action(); });
    window->bindMenu(QStringLiteral("mnuClearHighs"), [window] { return window->_mnuClearHighs_Action(); });
    window->bindMenu(QStringLiteral("mnuAddWord"), [window] { return window->_mnuAddWord_Action(); });
    window->bindMenu(QStringLiteral("mnuSpellingList"), [window] { return window->_mnuSpellingList_Action(); });
    window->bindMenu(QStringLiteral("mnuPrefs"), [window] { return window->_mnuPrefs_Action(); });
}

bool frmMain::_mnuAbout_Action()
{
    parts::showModal<frmAbout>();
    return false;
}

// Unlike Play Game, no list check and no new dictionary: a board with nothing to place tells the
// player so itself.
bool frmMain::_mnuNewGame_Action()
{
    openGameHere();
    return false;
}

bool frmMain::_mnuShowHelp_Action()
{
    Module1::ShowHelp();
    return false;
}

bool frmMain::_mnuSounds_Action()
{
    Module1::UseSounds = !Module1::UseSounds;
    return false;
}

bool frmMain::_mnuBackMusic_Action()
{
    // Flipped first: PlayMusic plays only while the switch is on.
    Module1::UseBackMusic = !Module1::UseBackMusic;
    if (Module1::UseBackMusic)
        Module1::PlayMusic(3);
    else
        Module1::StopMusic();
    return false;
}

bool frmMain::_FileQuit_Action()
{
    closeByProgram();
    return false;
}

bool frmMain::_mnuClearHighs_Action()
{
    // Only the "Clear High Scores" button clears; the default button and Escape keep the scores.
    const DialogButton choice = Module1::Confirm(
        QStringLiteral("You are about to permanently clear all of your high scores."),
        QStringLiteral("Keep High Scores"), QStringLiteral("Clear High Scores"));
    if (choice != DialogButton::Cancel)
        return false;
    // Two separate new documents: nothing holding the old tables shares the new ones.
    Module1::myHighScores = HighScoreTable::defaultTable();
    Module1::myHighScores2 = HighScoreTable::defaultTable();
    // The table writer saves the current style's table: both are written, then the style goes back.
    const qint64 style = Module1::myGameStyle;
    Module1::myGameStyle = gamestyle::GameA;
    Module1::SaveHighScores();
    Module1::myGameStyle = gamestyle::GameB;
    Module1::SaveHighScores();
    Module1::myGameStyle = style;
    return false;
}

bool frmMain::_mnuAddWord_Action()
{
    parts::showModal<frmAddWord>();
    return false;
}

bool frmMain::_mnuSpellingList_Action()
{
    parts::showModal<frmSpellingList>();
    return false;
}

bool frmMain::_mnuPrefs_Action()
{
    parts::showModal<frmPrefs>();
    return false;
}
