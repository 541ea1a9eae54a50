#pragma once
#include "app/SharedInstance.h"

#include <QDialog>

class frmNewHigh : public QDialog {
    Q_OBJECT
public:
    static constexpr bool kVisibleWhenCreated = false;
    frmNewHigh();
    void Event_Open();

protected:
    void done(int r) override;
};
