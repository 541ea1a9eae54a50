#pragma once
#include "app/SharedInstance.h"

#include <QDialog>

class frmPrefs : public QDialog {
    Q_OBJECT
public:
    static constexpr bool kVisibleWhenCreated = false;
    frmPrefs();
    void Event_Open();

protected:
    void done(int r) override;
};
