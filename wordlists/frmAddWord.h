#pragma once
// The added-words editor: the player's own words, which join the dictionary of Game A and Game B.
// It loads the stored words when it opens; when it closes it stores them and rebuilds the
// dictionary string from the dictionary text and its rows.

#include "app/SharedInstance.h"
#include "wordlists/WordListWindow.h"

class ListBox;
class QLabel;
class QLineEdit;
class QPushButton;

class frmAddWord : public WordListWindow {
    Q_OBJECT
public:
    static constexpr bool kVisibleWhenCreated = false;
    frmAddWord();

    void Layout();
    void CreateControls();
    void _CreateControls0();

    QLineEdit* EditField1() const;
    QPushButton* PushButton1() const;
    QPushButton* PushButton2() const;
    QPushButton* PushButton3() const;
    ListBox* ListBox1() const;
    QLabel* StaticText1() const;
    QLabel* StaticText2() const;

    void PushButton1_Action();
    void PushButton2_Action();
    void PushButton3_Action();
    bool ListBox1_CellBackgroundPaint(QPainter& g, int row, int column, const QRect& cell);

    void Event_Open();
    void Event_Close() override;
};
