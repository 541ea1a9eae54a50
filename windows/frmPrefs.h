#pragma once
// The preferences window: the two display options as check boxes, stored by "Save & Close", which is
// the only way out.

#include "app/QuillDialog.h"
#include "app/SharedInstance.h"

class QCheckBox;
class QGroupBox;
class QPushButton;

class frmPrefs : public QuillDialog {
    Q_OBJECT
public:
    static constexpr bool kVisibleWhenCreated = false;
    frmPrefs();

    void Layout();
    void CreateControls();
    void _CreateControls0();

    QPushButton* PushButton2() const;
    QGroupBox* GroupBox1() const;
    QCheckBox* CheckBox1() const;
    QCheckBox* CheckBox2() const;

    void PushButton2_Action();
    void Event_Open();

protected:
    // Escape would leave without saving: it is refused, as the window manager's close is.
    void reject() override {}
};
