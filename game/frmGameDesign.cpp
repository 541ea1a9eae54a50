/*
 * Describes the game window's controls as one static table of ControlSpec rows: the board canvas,
 * a strip canvas beside it, the word list, the clock, score, current-word and level labels, the
 * two wood buttons, a hidden slider, a hidden level chooser and five timers. Rows that need more
 * than plain fields carry a settings callback, run on the created control, and every callback
 * takes the focus away. The first call registers the WoodButton kind and builds the table once;
 * every call returns that same table.
 */
#include "game/frmGameDesign.h"

#include "app/Controls.h"
#include "game/cWoodButton.h"

#include <QComboBox>
#include <QSlider>

using namespace Qt::StringLiterals;

namespace {

// The board input reaches the window's key handler only while no control takes the focus.
void noFocus(QObject* control)
{
    static_cast<QWidget*>(control)->setFocusPolicy(Qt::NoFocus);
}

// Fixed 20-pixel rows, one selection, no dragging and no scroll bars; the word-adding code turns
// the vertical bar on once the list holds more than ten rows.
void listBoxSettings(QObject* control)
{
    auto* list = static_cast<ListBox*>(control);
    list->DefaultRowHeight = 20;
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setDragEnabled(false);
    list->setDragDropMode(QAbstractItemView::NoDragDrop);
    list->setDropIndicatorShown(false);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    noFocus(control);
}

void sliderSettings(QObject* control)
{
    auto* slider = static_cast<QSlider*>(control);
    // The range 0..250 is the scale for the level-progress value that the word-adding code writes
    // after each accepted word; with tracking off, a drag reports its value only on release.
    slider->setRange(0, 250);
    slider->setValue(0);
    slider->setSingleStep(1);
    slider->setPageStep(20);
    slider->setTickPosition(QSlider::NoTicks);
    slider->setTracking(false);
    noFocus(control);
}

void levelChooserSettings(QObject* control)
{
    auto* popup = static_cast<QComboBox*>(control);
    // Ten items, "Level 1" to "Level 10", so item index 0 is level 1.
    for (int level = 1; level <= 10; ++level)
        popup->addItem(u"Level %1"_s.arg(level));
    popup->setCurrentIndex(0);
    noFocus(control);
}

const QColor white(255, 255, 255);
const QColor black(0, 0, 0);
// Labels are transparent and one line; their text is centred across the box, at its top.
constexpr Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignTop;

} // namespace

const QList<ControlSpec>& frmGameDesign()
{
    // A function-local static, so the kind is registered exactly once, on the first call and
    // before the table is first handed out; later calls skip the lambda.
    static const bool woodButtonKind = [] {
        registerControlKind(u"WoodButton"_s, [](QWidget* parent) -> QObject* { return new cWoodButton(parent); });
        return true;
    }();
    Q_UNUSED(woodButtonKind);

    // Rows are in creation order. Timers have no geometry: Timer1 (1000 ms, repeating) is the
    // level clock, Timer2 (200 ms) the level-bonus countdown, Timer3 (1 ms, off) the close after
    // "Done", and Timer4 (15 ms, repeating) drives the star flashes. StaticText4 is the clock,
    // StaticText5 the score, StaticText3 the current word and StaticText1 the level title.
    static const QList<ControlSpec> design{
        {.name = u"Canvas1"_s, .kind = u"Canvas"_s, .geometry = {95, 95, 350, 350}, .mouseThrough = true},
        {.name = u"ListBox1"_s, .kind = u"ListBox"_s, .geometry = {476, 205, 196, 206}, .font = u"System"_s,
         .fontSize = 12, .bold = true, .visible = false, .settings = listBoxSettings},
        {.name = u"Timer1"_s, .kind = u"Timer"_s, .period = 1000, .mode = timermode::Repeating},
        {.name = u"StaticText4"_s, .kind = u"Label"_s, .geometry = {476, 96, 196, 46}, .caption = u"3:00"_s,
         .font = u"Arial"_s, .fontSize = 24, .bold = true, .textColor = white, .alignment = centred,
         .mouseThrough = true},
        {.name = u"StaticText5"_s, .kind = u"Label"_s, .geometry = {480, 154, 187, 39}, .caption = u"0"_s,
         .font = u"Arial"_s, .fontSize = 20, .bold = true, .textColor = white, .alignment = centred,
         .mouseThrough = true},
        {.name = u"StaticText3"_s, .kind = u"Label"_s, .geometry = {204, 491, 367, 30}, .font = u"Arial"_s,
         .fontSize = 26, .bold = true, .textColor = black, .alignment = centred, .mouseThrough = true},
        {.name = u"cWoodButton1"_s, .kind = u"WoodButton"_s, .geometry = {602, 417, 70, 24},
         .caption = u"Add Word"_s},
        {.name = u"cWoodButton2"_s, .kind = u"WoodButton"_s, .geometry = {476, 417, 100, 24},
         .caption = u"Cancel Word"_s},
        {.name = u"Canvas7"_s, .kind = u"Canvas"_s, .geometry = {448, 95, 21, 350}, .mouseThrough = true},
        {.name = u"Slider1"_s, .kind = u"Slider"_s, .geometry = {625, 499, 100, 16}, .visible = false,
         .settings = sliderSettings},
        {.name = u"PopupMenu1"_s, .kind = u"PopupMenu"_s, .geometry = {614, 36, 104, 20}, .font = u"System"_s,
         .fontSize = 12, .visible = false, .settings = levelChooserSettings},
        {.name = u"Timer2"_s, .kind = u"Timer"_s, .period = 200, .mode = timermode::Off},
        {.name = u"StaticText1"_s, .kind = u"Label"_s, .geometry = {202, 25, 367, 20}, .caption = u"Level 1"_s,
         .font = u"Arial"_s, .fontSize = 18, .bold = true, .italic = true, .textColor = black,
         .alignment = centred, .mouseThrough = true},
        {.name = u"Timer3"_s, .kind = u"Timer"_s, .period = 1, .mode = timermode::Off},
        {.name = u"Timer4"_s, .kind = u"Timer"_s, .period = 15, .mode = timermode::Repeating},
        {.name = u"Timer5"_s, .kind = u"Timer"_s, .period = 10, .mode = timermode::Single},
    };
    return design;
}
