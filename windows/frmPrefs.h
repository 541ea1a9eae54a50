#pragma once
// The preferences window: the two display options as check boxes, stored by "Save & Close", which is
// the only way out.

#include "app/SharedInstance.h"

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QPushButton;

class frmPrefs : public QDialog {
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

    void done(int r) override;

protected:
    // Escape and a window-manager close would leave without saving: both are refused.
    void reject() override {}
};
