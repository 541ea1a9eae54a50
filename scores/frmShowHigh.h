#pragma once
#include "app/SharedInstance.h"

#include <QDialog>

class frmShowHigh : public QDialog {
    Q_OBJECT
public:
    static constexpr bool kVisibleWhenCreated = false;
    frmShowHigh();
    void Event_Open();

protected:
    void done(int r) override;
};
