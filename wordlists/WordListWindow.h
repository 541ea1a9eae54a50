#pragma once
// What the two word-list editors share: a fixed content area in the window's colour (under the
// window's own menu bar where it has one), the list `ListBox1` and the field `EditField1` with Add
// Word and Delete Word, the painting of the list's rows, loading the stored list when the window
// opens and storing it when it closes. Every way out commits once (Event_Close); Escape presses
// Close.

#include "app/DesignTable.h"
#include "app/QuillDialog.h"
#include "wordlists/WordListRules.h"

#include <QPushButton>
#include <functional>

class ListBox;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPainter;

class WordListWindow : public QuillDialog {
    Q_OBJECT
public:
    QWidget* content() const { return content_; }
    // The controls both editors have, by their design names.
    QLineEdit* EditField1() const;
    QPushButton* PushButton1() const;
    QPushButton* PushButton2() const;
    QPushButton* PushButton3() const;
    ListBox* ListBox1() const;
    QLabel* StaticText1() const;
    QLabel* StaticText2() const;

    // Add Word, with the window's own checks.
    void PushButton1_Action();
    // Delete Word.
    void PushButton2_Action();
    // Close.
    void PushButton3_Action();
    // The background of a list cell: the wood grain and its outline on rows that hold a word.
    bool ListBox1_CellBackgroundPaint(QPainter& g, int row, int column, const QRect& cell);

    // The rows of the list as they stand.
    QStringList rows() const;

    // The window's Close event: commits the rows. Runs once, however the window closes.
    virtual void Event_Close() = 0;

    // The controls both editors have, in creation order: EditField1, PushButton1 "Add Word",
    // PushButton2 "Delete Word", PushButton3 "Close" (at closeTop), ListBox1 and the labels
    // StaticText1 (the list's heading) and StaticText2 "New Word:".
    static QList<ControlSpec> sharedDesign(int closeTop, const char* heading, int headingWidth);
    // A white label of the editors' designs, in the system font of 12 pixels. A label whose text
    // needs more room than its design box grows away from the edge it is aligned to, so no font
    // clips it.
    static ControlSpec labelSpec(const char* name, QRect geometry, const char* text, Qt::Alignment alignment);
    // A push button that is neither the default nor the cancel button: Return never presses it.
    static ControlSpec buttonSpec(const char* name, QRect geometry, const char* text, int fontSize = 0);
    static constexpr Qt::Alignment kLeftAligned = Qt::AlignLeft | Qt::AlignVCenter;
    static constexpr Qt::Alignment kRightAligned = Qt::AlignRight | Qt::AlignVCenter;

protected:
    WordListWindow(QSize contentSize, QColor backColor);
    void setOwnMenuBar(QMenuBar* bar);
    // Add Word's checks for this window's list, as they stand when the button is pressed.
    virtual wordlists::AddWordRules addWordRules() const = 0;

    using AttachHandler = std::function<void(const QString& name, QObject* control)>;
    // Builds the design in the content area and attaches the shared controls' events; every control
    // then goes to attachOwn, for the window's own.
    void buildEditorControls(const QList<ControlSpec>& design, const AttachHandler& attachOwn = {});
    // A handler that runs when the button is pressed.
    template <class Window>
    void onPress(QObject* button, void (Window::*handler)())
    {
        connect(static_cast<QPushButton*>(button), &QPushButton::clicked, static_cast<Window*>(this), handler);
    }

    // The window's control of that name.
    template <class T>
    T* control(const char* name) const
    {
        return findChild<T*>(QString::fromLatin1(name));
    }

    // Fills the list from the stored file. A file that exists but cannot be read is kept as it is
    // for the rest of the run: `unreadable` tells the player once, and storeList leaves it alone.
    void loadList(const QString& path, const QString& unreadable);
    // What storeList did with the rows.
    enum class Stored {
        Written,
        Kept,       // the stored file could not be read and is kept; the player was told when it was found
        TooLarge,   // the rows would make a list too long to read back: the old file stays
        Failed,     // the file could not be written
    };
    // Stores the rows. Rows that were not stored come back at the next opening in this run.
    Stored storeList(const QString& path, const QStringList& words);
    // Appends the rows and scrolls the first of them into view.
    void appendRows(const QStringList& words);

    void onClosing() override { Event_Close(); }
    void reject() override;

private:
    QWidget* content_;
    bool keepStoredFile_ = false;   // the stored file could not be read: it is kept as it is
};
