#pragma once
#include "app/SharedInstance.h"

#include <QDialog>

class frmWild : public QDialog {
    Q_OBJECT
public:
    static constexpr bool kVisibleWhenCreated = false;
    frmWild();
    void Event_Open();

protected:
    void done(int r) override;
};
