#pragma once
#include "app/SharedInstance.h"

#include <QDialog>

class frmAbout : public QDialog {
    Q_OBJECT
public:
    static constexpr bool kVisibleWhenCreated = false;
    frmAbout();
    void Event_Open();

protected:
    void done(int r) override;
};
