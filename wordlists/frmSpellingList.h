#pragma once
#include "app/SharedInstance.h"

#include <QDialog>

class frmSpellingList : public QDialog {
    Q_OBJECT
public:
    static constexpr bool kVisibleWhenCreated = false;
    frmSpellingList();
    void Event_Open();

protected:
    void done(int r) override;
};
