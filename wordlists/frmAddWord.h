#pragma once
#include "app/SharedInstance.h"

#include <QDialog>

class frmAddWord : public QDialog {
    Q_OBJECT
public:
    static constexpr bool kVisibleWhenCreated = false;
    frmAddWord();
    void Event_Open();

protected:
    void done(int r) override;
};
