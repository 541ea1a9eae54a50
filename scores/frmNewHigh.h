#pragma once
// The new-high-score dialog: a black box without a title bar that asks for the player's name and
// records the entry. Its only way out is "OK" (also Return, Enter and Escape), with a name given.

#include "app/QuillDialog.h"
#include "app/SharedInstance.h"

class QLabel;
class QLineEdit;
class QPushButton;

class frmNewHigh : public QuillDialog {
    Q_OBJECT
public:
    static constexpr bool kVisibleWhenCreated = false;

    frmNewHigh();

    qint64 newHighIndex = 0;
    qint64 newScore = 0;

    void Layout();
    void CreateControls();
    void _CreateControls0();

    QLabel* StaticText1() const;
    QLabel* StaticText2() const;
    QLineEdit* EditField1() const;
    QPushButton* PushButton1() const;
    QLabel* StaticText3() const;

    void PushButton1_Action();
    void Event_Open();

protected:
    void reject() override;                 // Escape means OK
};
