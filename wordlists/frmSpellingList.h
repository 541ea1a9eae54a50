#pragma once
// The spelling-list editor: the words of the "Spelling List" style, its seconds per level and its
// record score, under its own menu bar (File: "Import Word List"; Edit). It loads the stored list
// when it opens and commits everything when it closes.

#include "app/SharedInstance.h"
#include "wordlists/WordListWindow.h"

class ListBox;
class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;

class frmSpellingList : public WordListWindow {
    Q_OBJECT
public:
    static constexpr bool kVisibleWhenCreated = false;
    frmSpellingList();

    void Layout();
    void CreateControls();
    void _CreateControls0();

    QPushButton* PushButton4() const;
    QLabel* StaticText3() const;
    QSlider* Slider1() const;
    QLabel* StaticText4() const;
    QPushButton* PushButton5() const;
    QLabel* StaticText5() const;

    void PushButton4_Action();
    void Slider1_ValueChanged();
    void PushButton5_Action();

    QAction* EditMenu() const;
    QAction* EditSelectAll() const;
    QAction* EditSeparator2() const;
    QAction* EditClear() const;
    QAction* EditPaste() const;
    QAction* EditCopy() const;
    QAction* EditCut() const;
    QAction* EditSeparator1() const;
    QAction* EditUndo() const;
    QAction* FileMenu() const;
    QAction* mnuOpenWordList() const;

    void AddMenuHandlers(frmSpellingList* window);
    void Event_Open();
    void Event_Close() override;
    bool _mnuOpenWordList_Action();

protected:
    void onClosing() override;
    wordlists::AddWordRules addWordRules() const override;
};
