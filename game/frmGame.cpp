#include "game/frmGame.h"

#include "app/Assets.h"
#include "app/Controls.h"
#include "app/GameTimer.h"
#include "app/MenuBar1.h"
#include "app/Module1.h"
#include "game/cWoodButton.h"

#include <QAction>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QSlider>

frmGame::frmGame()
{
    myLetters.emplace_back();   // slot 0 holds no square
    Layout();
    CreateControls();
    AddMenuHandlers(this);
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
    if (QImage* back = Assets::background2())
        content()->setBackdrop(*back);
    setWindowTitle(QStringLiteral("Quillmere"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint | Qt::CustomizeWindowHint);
    setAcceptsWindowClose(false);
}

void frmGame::CreateControls()
{
    _CreateControls0();
}

void frmGame::_CreateControls0()
{
    // Minimal frame; the full design table replaces this.
    auto label = [this](const char* name, QRect geo, const char* text, int px, bool italic, QColor color) {
        auto* l = new QLabel(content());
        l->setObjectName(QString::fromLatin1(name));
        l->setGeometry(geo);
        l->setText(QString::fromLatin1(text));
        QFont f(QStringLiteral("Arial"));
        f.setPixelSize(px);
        f.setBold(true);
        f.setItalic(italic);
        l->setFont(f);
        l->setAlignment(Qt::AlignCenter);
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, color);
        l->setPalette(pal);
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        return l;
    };
    auto timer = [this](const char* name, int period, int mode) {
        auto* t = new GameTimer(this);
        t->setObjectName(QString::fromLatin1(name));
        t->setPeriod(period);
        t->setMode(mode);
        return t;
    };

    auto* canvas1 = new Canvas(content());
    canvas1->setObjectName(QStringLiteral("Canvas1"));
    canvas1->setGeometry(95, 95, 350, 350);
    canvas1->setAttribute(Qt::WA_TransparentForMouseEvents);
    canvas1->Paint = [this](QPainter& g, const QRect& a) { Canvas1_Paint(g, a); };

    auto* list = new ListBox(content());
    list->setObjectName(QStringLiteral("ListBox1"));
    list->setGeometry(476, 205, 196, 206);
    list->hide();
    list->CellBackgroundPaint = [this](QPainter& g, int r, int c, const QRect& cell) {
        return ListBox1_CellBackgroundPaint(g, r, c, cell);
    };
    list->CellTextPaint = [this](QPainter& g, int r, int c, int x, int y) { return ListBox1_CellTextPaint(g, r, c, x, y); };

    auto* t1 = timer("Timer1", 1000, 2);
    connect(t1, &GameTimer::Action, this, &frmGame::Timer1_Action);
    label("StaticText4", {476, 96, 196, 46}, "3:00", 24, false, Qt::white);
    label("StaticText5", {480, 154, 187, 39}, "0", 20, false, Qt::white);
    label("StaticText3", {204, 491, 367, 30}, "", 26, false, Qt::black);
    StaticText3_Open();

    auto* b1 = new cWoodButton(content());
    b1->setObjectName(QStringLiteral("cWoodButton1"));
    b1->Caption = QStringLiteral("Add Word");
    b1->setGeometry(602, 417, 70, 24);
    connect(b1, &cWoodButton::Click, this, &frmGame::cWoodButton1_Click);
    auto* b2 = new cWoodButton(content());
    b2->setObjectName(QStringLiteral("cWoodButton2"));
    b2->Caption = QStringLiteral("Cancel Word");
    b2->setGeometry(476, 417, 100, 24);
    connect(b2, &cWoodButton::Click, this, &frmGame::cWoodButton2_Click);

    auto* canvas7 = new Canvas(content());
    canvas7->setObjectName(QStringLiteral("Canvas7"));
    canvas7->setGeometry(448, 95, 21, 350);
    canvas7->setAttribute(Qt::WA_TransparentForMouseEvents);
    canvas7->Paint = [this](QPainter& g, const QRect& a) { Canvas7_Paint(g, a); };

    auto* slider = new QSlider(Qt::Horizontal, content());
    slider->setObjectName(QStringLiteral("Slider1"));
    slider->setGeometry(625, 499, 100, 16);
    slider->setRange(0, 250);
    slider->setValue(0);
    slider->hide();
    connect(slider, &QSlider::valueChanged, this, &frmGame::Slider1_ValueChanged);

    auto* popup = new QComboBox(content());
    popup->setObjectName(QStringLiteral("PopupMenu1"));
    popup->setGeometry(614, 36, 104, 20);
    for (int i = 1; i <= 10; ++i)
        popup->addItem(QStringLiteral("Level %1").arg(i));
    popup->setCurrentIndex(0);
    popup->hide();
    popup->setFocusPolicy(Qt::NoFocus);
    connect(popup, &QComboBox::activated, this, &frmGame::PopupMenu1_Change);

    connect(timer("Timer2", 200, 0), &GameTimer::Action, this, &frmGame::Timer2_Action);
    label("StaticText1", {202, 25, 367, 20}, "Level 1", 18, true, Qt::black);
    connect(timer("Timer3", 1, 0), &GameTimer::Action, this, &frmGame::Timer3_Action);
    connect(timer("Timer4", 15, 2), &GameTimer::Action, this, &frmGame::Timer4_Action);
    connect(timer("Timer5", 10, 1), &GameTimer::Action, this, &frmGame::Timer5_Action);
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
    if (QImage* grid = Assets::gridback())
        g.drawImage(cell, *grid, QRect(0, 0, 100, 20));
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
    if (myLevelRequirement > 0) {
        const double m = double(std::min(myLevelScore, myLevelRequirement));
        const double y = 350.0 - (m / double(myLevelRequirement)) * 350.0;
        if (QImage* line = Assets::progressline()) {
            QPainter p(&bar);
            p.drawImage(QRectF(0, y, 20, 350), *line, QRectF(0, y, 20, 350));
        }
    }
    ProgressImage = bar;
    if (Canvas7())
        Canvas7()->update();
}

void frmGame::PopupMenu1_Change()
{
    myLevel = PopupMenu1()->currentIndex() + 1;
    SetupBoard();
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
        t->setMode(0);
    SharedInstance<frmGame>::release(this);
}
