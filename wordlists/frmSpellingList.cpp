/*
 * Builds the spelling-list editor: the shared word-list controls plus Delete All, Clear High Score
 * and a time-per-level slider with its read-out, under a window menu bar that shows the shared
 * mbSpelling menus. The constructor binds Import Word List to this window, and onClosing unbinds
 * it before the shared close runs Event_Close. Opening loads the stored list and puts the stored
 * level time on the slider. Closing copies the rows to Module1::SpellingList, stores them, saves
 * the spelling settings and reports what could not be saved.
 */
#include "wordlists/frmSpellingList.h"

#include "app/Controls.h"
#include "app/Module1.h"
#include "app/SpellingSettings.h"
#include "app/WordListFile.h"
#include "wordlists/mbSpelling.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QSlider>
#include <algorithm>

namespace {

// Slider range in seconds, 60 to 300, as the label's "60 sec. - 5 min." states.
constexpr int kShortestTime = 60;
constexpr int kLongestTime = 300;

void sliderSettings(QObject* control)
{
    auto* slider = static_cast<QSlider*>(control);
    slider->setRange(kShortestTime, kLongestTime);
    // Starting value only; Event_Open replaces it with the stored level time.
    slider->setValue(int(SpellingSettings::kDefaultLevelTime));
    slider->setSingleStep(1);
    // A page step moves the thumb 20 seconds, e.g. from 180 to 200.
    slider->setPageStep(20);
    slider->setTickPosition(QSlider::NoTicks);
    slider->setTracking(true);   // the read-out follows the thumb while it is dragged
}

const QList<ControlSpec>& design()
{
    static const QList<ControlSpec> table = [] {
        using W = WordListWindow;
        // Close sits at 333, below the slider, which ends at 294 + 27 = 321; the heading label is
        // 168 wide.
        QList<ControlSpec> t = W::sharedDesign(333, "Added Spelling Words:", 168);
        // These controls follow the shared ones in the design. StaticText4 is the slider's
        // read-out and is rewritten by Slider1_ValueChanged.
        t << W::buttonSpec("PushButton4", {207, 156, 109, 22}, "Delete All")
          << W::labelSpec("StaticText3", {20, 270, 213, 20}, "Time per level (60 sec. - 5 min.)", W::kLeftAligned)
          << ControlSpec{.name = "Slider1", .kind = "Slider", .geometry = {20, 294, 296, 27}, .settings = sliderSettings}
          << W::labelSpec("StaticText4", {245, 270, 38, 20}, "180", W::kRightAligned)
          << W::buttonSpec("PushButton5", {207, 236, 109, 22}, "Clear High Score", 10)
          << W::labelSpec("StaticText5", {288, 270, 28, 20}, "secs.", W::kRightAligned);
        return t;
    }();
    return table;
}

// A chosen file the import must refuse outright: reading a device or a pipe may never end, and a
// file larger than a stored list may be could never be read back.
bool refusedForImport(const QString& path)
{
    const QFileInfo info(path);
    // A path that does not exist is not refused here. A file of exactly kWordListCap bytes passes,
    // and one byte more is refused.
    return info.exists() && (!info.isFile() || info.size() > StoredFile::kWordListCap);
}

} // namespace

frmSpellingList::frmSpellingList() : WordListWindow(QSize(336, 375), QColor(0x850040))
{
    Layout();
    CreateControls();
    // Binds Import Word List to this window, replacing any earlier window's binding in the shared
    // menu bar.
    AddMenuHandlers(this);
}

void frmSpellingList::Layout()
{
    // The bar belongs to this window, but the menus it shows belong to the shared mbSpelling;
    // attachTo clears the bar before adding them.
    auto* bar = new QMenuBar(this);
    mbSpelling::instance().attachTo(bar);
    setOwnMenuBar(bar);
    setWindowTitle(QStringLiteral("Spelling Word List"));
}

void frmSpellingList::CreateControls()
{
    _CreateControls0();
}

void frmSpellingList::_CreateControls0()
{
    // Only the three controls of this window are connected here, because buildEditorControls has
    // already attached the shared ones. Any other name passes through unconnected.
    buildEditorControls(design(), [this](const QString& name, QObject* control) {
        if (name == QLatin1String("PushButton4"))
            onPress(control, &frmSpellingList::PushButton4_Action);
        else if (name == QLatin1String("Slider1"))
            connect(static_cast<QSlider*>(control), &QSlider::valueChanged, this, &frmSpellingList::Slider1_ValueChanged);
        else if (name == QLatin1String("PushButton5"))
            onPress(control, &frmSpellingList::PushButton5_Action);
    });
}

QPushButton* frmSpellingList::PushButton4() const { return control<QPushButton>("PushButton4"); }
QLabel* frmSpellingList::StaticText3() const { return control<QLabel>("StaticText3"); }
QSlider* frmSpellingList::Slider1() const { return control<QSlider>("Slider1"); }
QLabel* frmSpellingList::StaticText4() const { return control<QLabel>("StaticText4"); }
QPushButton* frmSpellingList::PushButton5() const { return control<QPushButton>("PushButton5"); }
QLabel* frmSpellingList::StaticText5() const { return control<QLabel>("StaticText5"); }

// Each menu item is looked up by name in the shared bar, so an accessor returns nullptr for a name
// the bar does not hold.
QAction* frmSpellingList::EditMenu() const { return mbSpelling::instance().item(QStringLiteral("EditMenu")); }
QAction* frmSpellingList::EditSelectAll() const { return mbSpelling::instance().item(QStringLiteral("EditSelectAll")); }
QAction* frmSpellingList::EditSeparator2() const { return mbSpelling::instance().item(QStringLiteral("EditSeparator2")); }
QAction* frmSpellingList::EditClear() const { return mbSpelling::instance().item(QStringLiteral("EditClear")); }
QAction* frmSpellingList::EditPaste() const { return mbSpelling::instance().item(QStringLiteral("EditPaste")); }
QAction* frmSpellingList::EditCopy() const { return mbSpelling::instance().item(QStringLiteral("EditCopy")); }
QAction* frmSpellingList::EditCut() const { return mbSpelling::instance().item(QStringLiteral("EditCut")); }
QAction* frmSpellingList::EditSeparator1() const { return mbSpelling::instance().item(QStringLiteral("EditSeparator1")); }
QAction* frmSpellingList::EditUndo() const { return mbSpelling::instance().item(QStringLiteral("EditUndo")); }
QAction* frmSpellingList::FileMenu() const { return mbSpelling::instance().item(QStringLiteral("FileMenu")); }
QAction* frmSpellingList::mnuOpenWordList() const { return mbSpelling::instance().item(QStringLiteral("mnuOpenWordList")); }

void frmSpellingList::AddMenuHandlers(frmSpellingList* window)
{
    // The lambda holds the raw window pointer. This is safe to call because the binding keeps the
    // window in a QPointer and run skips the command once that window is destroyed.
    mbSpelling::instance().bind(QStringLiteral("mnuOpenWordList"), window,
                                [window] { return window->_mnuOpenWordList_Action(); });
}

wordlists::AddWordRules frmSpellingList::addWordRules() const
{
    return wordlists::spellingListRules();
}

void frmSpellingList::PushButton4_Action()
{
    const DialogButton choice = Module1::Confirm(QStringLiteral("Delete the current spelling list?"),
                                                 QStringLiteral("Delete Words"), QStringLiteral("Keep Words"));
    // Only the Delete Words choice clears the rows; the stored file changes only when the window
    // closes.
    if (choice == DialogButton::Action)
        ListBox1()->clear();
}

void frmSpellingList::Slider1_ValueChanged()
{
    // Shows the slider's value in seconds, e.g. 240 while the thumb is at 240. Because tracking is
    // on, this runs during a drag.
    StaticText4()->setText(QString::number(Slider1()->value()));
}

void frmSpellingList::PushButton5_Action()
{
    const DialogButton choice = Module1::Confirm(QStringLiteral("Delete the spelling high score?"),
                                                 QStringLiteral("Delete High Score"), QStringLiteral("Keep High Score"));
    // Only the in-memory record is zeroed here. It is saved with the other spelling settings when
    // the window closes.
    if (choice == DialogButton::Action)
        Module1::SpellingHighScore = 0;
}

void frmSpellingList::Event_Open()
{
    // The list is loaded before the slider is set. A stored time outside 60–300 is clamped, e.g.
    // 30 shows as 60 and 900 as 300, and closing writes the clamped value back.
    loadList(Module1::DataFile(Module1::datafile::kSpellingList),
             QStringLiteral("Your saved spelling list could not be read. It is left as it is, and changes made "
                            "here last only until you quit."));
    // A hand-edited time outside the slider's range shows as its nearest end.
    Slider1()->setValue(int(std::clamp<qint64>(Module1::SpellingLevelTime, kShortestTime, kLongestTime)));
}

void frmSpellingList::Event_Close()
{
    const QStringList words = rows();
    // SpellingList takes the rows before they are stored, so the game uses them for this run
    // whatever storeList returns.
    Module1::SpellingList = words;
    const Stored list = storeList(Module1::DataFile(Module1::datafile::kSpellingList), words);
    // The slider's value becomes the level time, which SaveSpellingSettings then stores along with
    // the record.
    Module1::SpellingLevelTime = Slider1()->value();
    const bool settingsStored = Module1::SaveSpellingSettings();
    // Each message names what was not saved.
    const bool listFailed = list == Stored::Failed;
    // TooLarge has its own message and is not counted as failed, so a settings failure still gets
    // its own message after it. Kept shows nothing.
    if (list == Stored::TooLarge)
        Module1::ShowMessageBox(QStringLiteral("Your spelling list is too large to save: a word list may take up to "
                                               "%1 when saved. Your changes last only until you quit.")
                                    .arg(wordlists::listCapText()),
                                1);
    // A Failed list and failed settings together get a single message naming both.
    if (listFailed && !settingsStored)
        Module1::ShowMessageBox(QStringLiteral("Your spelling list, time per level and spelling record could not be "
                                               "saved. Your changes last only until you quit."), 1);
    else if (listFailed)
        Module1::ShowMessageBox(QStringLiteral("Your spelling list could not be saved. Your changes last only "
                                               "until you quit."), 1);
    else if (!settingsStored)
        Module1::ShowMessageBox(QStringLiteral("Your time per level and spelling record could not be saved. They "
                                               "last only until you quit."), 1);
}

bool frmSpellingList::_mnuOpenWordList_Action()
{
    // An empty path ends the import with nothing changed. Every way out of this handler returns
    // true.
    const QString path = services().openFileName(this, QStringLiteral("Import Word List"), QString());
    if (path.isEmpty())
        return true;
    const WordListFile::Text file = WordListFile::readText(path);
    // A file that could not be read is reported only when refusedForImport matches it, meaning it
    // is not a regular file or is over the cap. Other read failures end silently.
    if (!file.ok()) {
        if (refusedForImport(path))
            Module1::ShowMessageBox(QStringLiteral("This file cannot be imported: choose a text file of at most %1 MB.")
                                        .arg(StoredFile::kWordListCap >> 20), 1);
        return true;
    }
    const QStringList imported = wordlists::importedRows(file.text);
    // The whole import is refused if the current rows plus the imported ones would not fit; none
    // of them is appended.
    if (!wordlists::listHasRoom(rows(), imported)) {
        Module1::ShowMessageBox(wordlists::listFullMessage(), 1);
        return true;
    }
    appendRows(imported);
    return true;
}

void frmSpellingList::onClosing()
{
    // Unbinding first stops the shared menu from running this window's import after it has closed.
    // unbind also drops bindings of windows already destroyed.
    mbSpelling::instance().unbind(this);
    WordListWindow::onClosing();
}
