#include "game/frmGame.h"

#include "app/Assets.h"
#include "app/Controls.h"
#include "app/GameTimer.h"
#include "app/MenuBar1.h"
#include "app/Module1.h"
#include "game/cWoodButton.h"
#include "game/frmGameDesign.h"

#include <QAction>
#include <QComboBox>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QSlider>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The top row of the progress bar's filled part. Nothing gained leaves the bar empty, whatever the
// requirement; a requirement of 0 is met by any gain, so it never reaches the division.
double progressTop(qint64 levelScore, qint64 requirement)
{
    if (levelScore <= 0)
        return 350.0;
    if (requirement <= 0)
        return 0.0;
    const double m = double(std::min(levelScore, requirement));
    return 350.0 - (m / double(requirement)) * 350.0;
}

} // namespace

frmGame::frmGame()
{
    myLetters.emplace_back();   // slot 0 holds no square
    Layout();
    CreateControls();
    AddMenuHandlers(this);
    // The word label's Open event: controls open with the window, before the window's own Open.
    StaticText3_Open();
}

frmGame::~frmGame() = default;

template <class T>
T* frmGame::control(const char* name) const
{
    return findChild<T*>(QString::fromLatin1(name));
}

Canvas* frmGame::Canvas1() const { return control<Canvas>("Canvas1"); }
ListBox* frmGame::ListBox1() const { return control<ListBox>("ListBox1"); }
GameTimer* frmGame::Timer1() const { return control<GameTimer>("Timer1"); }
QLabel* frmGame::StaticText4() const { return control<QLabel>("StaticText4"); }
QLabel* frmGame::StaticText5() const { return control<QLabel>("StaticText5"); }
QLabel* frmGame::StaticText3() const { return control<QLabel>("StaticText3"); }
cWoodButton* frmGame::cWoodButton1() const { return control<cWoodButton>("cWoodButton1"); }
cWoodButton* frmGame::cWoodButton2() const { return control<cWoodButton>("cWoodButton2"); }
Canvas* frmGame::Canvas7() const { return control<Canvas>("Canvas7"); }
QSlider* frmGame::Slider1() const { return control<QSlider>("Slider1"); }
QComboBox* frmGame::PopupMenu1() const { return control<QComboBox>("PopupMenu1"); }
GameTimer* frmGame::Timer2() const { return control<GameTimer>("Timer2"); }
QLabel* frmGame::StaticText1() const { return control<QLabel>("StaticText1"); }
GameTimer* frmGame::Timer3() const { return control<GameTimer>("Timer3"); }
GameTimer* frmGame::Timer4() const { return control<GameTimer>("Timer4"); }
GameTimer* frmGame::Timer5() const { return control<GameTimer>("Timer5"); }

QAction* frmGame::menuItem(const QString& name) const { return menuBar1().item(name); }
QAction* frmGame::mnuPause() const { return menuItem(QStringLiteral("mnuPause")); }

void frmGame::Layout()
{
    // Without its picture the window shows its back colour.
    if (QImage* back = Assets::background2())
        content()->setBackdrop(*back);
    menuBar()->setVisible(true);   // the shared MenuBar1, attached by the base
    setWindowTitle(u"Quillmere"_s);
    // A title bar with a minimise button only: no close, no maximise.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint);
    setAcceptsWindowClose(false);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0x804000));
    setPalette(pal);
    setAutoFillBackground(true);
}

void frmGame::CreateControls()
{
    _CreateControls0();
}

void frmGame::_CreateControls0()
{
    using Attach = std::function<void(QObject*)>;
    auto onAction = [this](void (frmGame::*handler)()) -> Attach {
        return [this, handler](QObject* c) { connect(static_cast<GameTimer*>(c), &GameTimer::Action, this, handler); };
    };
    auto onClick = [this](void (frmGame::*handler)()) -> Attach {
        return [this, handler](QObject* c) { connect(static_cast<cWoodButton*>(c), &cWoodButton::Click, this, handler); };
    };
    const QHash<QString, Attach> handlers{
        {u"Canvas1"_s, [this](QObject* c) {
             static_cast<Canvas*>(c)->Paint = [this](QPainter& g, const QRect& area) { Canvas1_Paint(g, area); };
         }},
        {u"ListBox1"_s, [this](QObject* c) {
             auto* list = static_cast<ListBox*>(c);
             list->CellTextPaint = [this](QPainter& g, int row, int column, int x, int y) {
                 return ListBox1_CellTextPaint(g, row, column, x, y);
             };
             list->CellBackgroundPaint = [this](QPainter& g, int row, int column, const QRect& cell) {
                 return ListBox1_CellBackgroundPaint(g, row, column, cell);
             };
         }},
        {u"Timer1"_s, onAction(&frmGame::Timer1_Action)},
        {u"cWoodButton1"_s, onClick(&frmGame::cWoodButton1_Click)},
        {u"cWoodButton2"_s, onClick(&frmGame::cWoodButton2_Click)},
        {u"Canvas7"_s, [this](QObject* c) {
             static_cast<Canvas*>(c)->Paint = [this](QPainter& g, const QRect& area) { Canvas7_Paint(g, area); };
         }},
        {u"Slider1"_s, [this](QObject* c) {
             connect(static_cast<QSlider*>(c), &QSlider::valueChanged, this, &frmGame::Slider1_ValueChanged);
         }},
        {u"PopupMenu1"_s, [this](QObject* c) {
             connect(static_cast<QComboBox*>(c), &QComboBox::currentIndexChanged, this, &frmGame::PopupMenu1_Change);
         }},
        {u"Timer2"_s, onAction(&frmGame::Timer2_Action)},
        {u"Timer3"_s, onAction(&frmGame::Timer3_Action)},
        {u"Timer4"_s, onAction(&frmGame::Timer4_Action)},
        {u"Timer5"_s, onAction(&frmGame::Timer5_Action)},
    };
    // Handlers are attached only after each control's settings, so no setting runs one.
    buildControls(content(), frmGameDesign(), [&handlers](const QString& name, QObject* control) {
        if (const Attach attach = handlers.value(name))
            attach(control);
    });
}

void frmGame::AddMenuHandlers(frmGame* window)
{
    window->bindMenu(QStringLiteral("mnuPause"), [window] { return window->_mnuPause_Action(); });
    window->bindMenu(QStringLiteral("mnuAbout"), [window] { return window->_mnuAbout_Action(); });
    window->bindMenu(QStringLiteral("mnuMainForm"), [window] { return window->_mnuMainForm_Action(); });
    window->bindMenu(QStringLiteral("mnuShowHelp"), [window] { return window->_mnuShowHelp_Action(); });
    window->bindMenu(QStringLiteral("mnuNewGame"), [window] { return window->_mnuNewGame_Action(); });
    window->bindMenu(QStringLiteral("mnuSounds"), [window] { return window->_mnuSounds_Action(); });
    window->bindMenu(QStringLiteral("mnuBackMusic"), [window] { return window->_mnuBackMusic_Action(); });
    window->bindMenu(QStringLiteral("FileQuit"), [window] { return window->_FileQuit_Action(); });
    window->bindMenu(QStringLiteral("mnuPrefs"), [window] { return window->_mnuPrefs_Action(); });
}

void frmGame::Canvas1_Paint(QPainter& g, const QRect&)
{
    if (!myBoard.isNull())
        g.drawImage(0, 0, myBoard);
}

bool frmGame::ListBox1_CellTextPaint(QPainter& g, int, int, int, int)
{
    g.setPen(QColor(85, 55, 17));
    return false;
}

bool frmGame::ListBox1_CellBackgroundPaint(QPainter& g, int, int, const QRect& cell)
{
    paintGridCell(g, cell);
    return false;
}

void frmGame::Timer1_Action() { ShowTime(); }
void frmGame::StaticText3_Open() { myLastLetterIndex = -1; }

void frmGame::Canvas7_Paint(QPainter& g, const QRect&)
{
    if (!ProgressImage.isNull())
        g.drawImage(0, 0, ProgressImage);
}

void frmGame::Slider1_ValueChanged()
{
    QImage bar(20, 350, QImage::Format_ARGB32_Premultiplied);
    bar.fill(Qt::black);
    if (QImage* line = Assets::progressline()) {
        // The bar fills from the bottom; y stays unrounded so a part-filled row is drawn partly.
        const double y = progressTop(myLevelScore, myLevelRequirement);
        QPainter p(&bar);
        p.drawImage(QRectF(0, y, 20, 350), *line, QRectF(0, y, 20, 350));
    }
    ProgressImage = bar;
    if (Canvas7())
        Canvas7()->repaint();
}

void frmGame::PopupMenu1_Change()
{
    // Picking a level after game over, during the bonus count or while paused would restart the clock
    // in a state that does not expect it (and could run the game-over high-score check twice).
    if (GameIsOver || LevelIsOver || (mnuPause() && mnuPause()->isChecked()))
        return;
    unSelectLetters();   // a word in progress does not carry over to the new board
    myLevel = PopupMenu1()->currentIndex() + 1;
    SetupBoard();
    // The level score is kept: the bar shows it against the new requirement.
    redrawProgressBar();
}

void frmGame::redrawProgressBar()
{
    // Two writes, so the bar is redrawn even when the value already was 0.
    Slider1()->setValue(1);
    Slider1()->setValue(0);
}

void frmGame::Timer3_Action() { closeByProgram(); }
void frmGame::Timer5_Action() { Module1::PlayMusic(0); }

void frmGame::refreshBoard(const QRect& boardArea)
{
    if (Canvas1()) {
        if (boardArea.isNull())
            Canvas1()->update();
        else
            Canvas1()->update(boardArea);
    }
}

void frmGame::contentMousePress(QMouseEvent* e)
{
    Event_MouseDown(qint64(e->position().x()), qint64(e->position().y()));
}

void frmGame::contentMouseMove(QMouseEvent* e)
{
    Event_MouseMove(qint64(e->position().x()), qint64(e->position().y()));
}

void frmGame::keyPressEvent(QKeyEvent* e)
{
    QString key;
    switch (e->key()) {
    case Qt::Key_Space: key = QStringLiteral(" "); break;
    case Qt::Key_Return: key = QString(QChar(13)); break;
    case Qt::Key_Enter: key = QString(QChar(3)); break;
    case Qt::Key_Escape: key = QString(QChar(27)); break;
    case Qt::Key_Backspace: key = QString(QChar(8)); break;
    case Qt::Key_Left: key = QString(QChar(28)); break;
    default: key = e->text(); break;
    }
    if (!Event_KeyDown(key))
        QuillWindow::keyPressEvent(e);
}

void frmGame::onClosing()
{
    // A closed game never leaves a timer running.
    for (GameTimer* t : findChildren<GameTimer*>())
        t->setMode(timermode::Off);
}
