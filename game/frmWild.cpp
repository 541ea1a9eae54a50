/*
 * A modal dialog that picks the letter for a wild tile. On open it paints a tile behind each
 * letter place and makes one label per letter from a single design row. Its event filter sends
 * each label's enter, leave, press and release to the handlers. A release on the pressed label
 * writes that letter into the game square named by WildIndex, set by the game just before the
 * dialog runs, and closes the dialog.
 */
#include "game/frmWild.h"

#include "app/Assets.h"
#include "app/DesignTable.h"
#include "app/Module1.h"
#include "app/Vocabulary.h"
#include "game/TileFaces.h"
#include "game/frmGame.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr QSize kWindowSize(360, 115);
constexpr QColor kBackground(0x89, 0x64, 0x1F);
constexpr QColor kLetterColour(0, 0, 0);
constexpr QColor kHoverColour(0, 0, 255);

// Recolours only the label's text through its WindowText palette entry.
void setTextColour(QLabel* label, const QColor& colour)
{
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, colour);
    label->setPalette(pal);
}

// StaticText1 is a control set: the design's member 0 stays hidden, and each letter is a new member
// made from the same row.
const ControlSpec& staticText1Design()
{
    static const ControlSpec row{
        .name = "StaticText1", .kind = "Label", .geometry = {6, 9, 35, 35}, .caption = "M", .font = "Arial",
        .fontSize = 32, .bold = true, .textColor = kLetterColour, .alignment = Qt::AlignCenter, .visible = false,
        .settings = [](QObject* l) { static_cast<QLabel*>(l)->setTextInteractionFlags(Qt::NoTextInteraction); }};
    return row;
}

} // namespace

frmWild::frmWild()
{
    Layout();
    CreateControls();
}

void frmWild::Layout()
{
    setWindowTitle(QStringLiteral("Wild Tile Letter"));
    setWindowFlags(kTitleBarOnly);
    setFixedSize(kWindowSize);
    setModal(true);
    setBackColor(kBackground);
}

void frmWild::CreateControls()
{
    _CreateControls0();
}

void frmWild::_CreateControls0()
{
    newStaticText1();
}

// Builds one label from the design row, routes its events through this dialog and appends it. The
// first call, from construction, makes the hidden member 0.
QLabel* frmWild::newStaticText1()
{
    buildControls(this, {staticText1Design()}, [this](const QString&, QObject* control) {
        control->installEventFilter(this);
        staticText1_.push_back(static_cast<QLabel*>(control));
    });
    return staticText1_.back();
}

// Member 0 is the hidden design label; letters are members 1 to kLetters, and any other index
// gives null.
QLabel* frmWild::StaticText1(qint64 index) const
{
    if (index < 0 || index >= StaticText1Count())
        return nullptr;
    return staticText1_[size_t(index)];
}

// Ten places per row, 35 pixels apart; row 3 starts further right. Member 1 sits at (5, 5), member
// 11 at (5, 40), member 23 (row 3, column 3) at (145, 75).
QPoint frmWild::letterPlace(int member)
{
    const int row = (member - 1) / 10 + 1;
    const int column = (member - 1) % 10 + 1;
    const int firstLeft = row == 3 ? 75 : 5;
    return QPoint(firstLeft + 35 * (column - 1), 35 * row - 30);
}

void frmWild::Event_Open()
{
    // Centred over the game window, and gone with it.
    if (QWidget* game = SharedInstance<frmGame>::existing())
        setParent(game, windowFlags());

    myBack = QImage(kWindowSize, QImage::Format_ARGB32_Premultiplied);
    myBack.fill(Qt::white);
    {
        QPainter g(&myBack);
        if (const QImage* tile = Assets::tile2())
            for (int member = 1; member <= kLetters; ++member)
                g.drawImage(letterPlace(member), *tile);
    }
    // White shows the window colour; only the tile faces cover it.
    Assets::makeWhiteTransparent(myBack);

    // Each new member is placed by its number, so member j lands at letterPlace(j).
    for (int member = 1; member <= kLetters; ++member) {
        QLabel* label = newStaticText1();
        label->move(letterPlace(member));
        label->setVisible(true);
    }
    // Member j shows the character with code 64 + j: 1 gives 'A', 2 gives 'B'.
    for (int j = 1; j <= kLetters; ++j)
        StaticText1(j)->setText(QString(QChar(64 + j)));
    update();
}

void frmWild::StaticText1_MouseEnter(QLabel* label)
{
    setTextColour(label, kHoverColour);
}

void frmWild::StaticText1_MouseExit(QLabel* label)
{
    setTextColour(label, kLetterColour);
}

bool frmWild::StaticText1_MouseDown(QLabel*, qint64, qint64)
{
    return true;   // claims the press, so this label gets the release
}

// Only a live game, a WildIndex inside its squares and a non-empty label change the board: the
// square becomes a plain tile with that letter, redrawn at once. The dialog closes in every case.
void frmWild::StaticText1_MouseUp(QLabel* label, qint64, qint64)
{
    const qint64 s = Module1::WildIndex;
    const QString letter = label->text();
    frmGame* game = SharedInstance<frmGame>::existing();
    if (game && s >= 1 && s < qint64(game->myLetters.size()) && !letter.isEmpty()) {
        game->myLetters[size_t(s)]->Caption = letter;
        game->myTileLetters[size_t(s)] = tiles::letterIndex(letter);
        game->myTileTypes[size_t(s)] = tilekind::Plain;
        game->myLetters[size_t(s)]->Type = displaystate::Normal;
        game->DrawTile(s, true);
    }
    accept();
}

bool frmWild::eventFilter(QObject* watched, QEvent* event)
{
    // Events of anything but a label go straight to the base filter.
    auto* label = qobject_cast<QLabel*>(watched);
    if (!label)
        return QuillDialog::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Enter:
        StaticText1_MouseEnter(label);
        break;
    case QEvent::Leave:
        StaticText1_MouseExit(label);
        break;
    case QEvent::MouseButtonPress: {
        const auto* e = static_cast<QMouseEvent*>(event);
        if (StaticText1_MouseDown(label, qint64(e->position().x()), qint64(e->position().y()))) {
            pressed_ = label;
            return true;
        }
        break;
    }
    case QEvent::MouseButtonRelease:
        // The release may land anywhere: the pressed label chooses.
        if (pressed_ == label) {
            const auto* e = static_cast<QMouseEvent*>(event);
            pressed_ = nullptr;
            StaticText1_MouseUp(label, qint64(e->position().x()), qint64(e->position().y()));
            return true;
        }
        break;
    default:
        break;
    }
    return QuillDialog::eventFilter(watched, event);
}

// The background colour fills first, so it shows wherever myBack was made transparent, leaving
// only the tile faces over it.
void frmWild::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    g.fillRect(rect(), kBackground);
    if (!myBack.isNull())
        g.drawImage(0, 0, myBack);
}
