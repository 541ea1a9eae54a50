#pragma once
// The welcome window.

#include "app/QuillWindow.h"
#include "app/SharedInstance.h"

class frmMain : public QuillWindow {
    Q_OBJECT
public:
    static constexpr bool kVisibleWhenCreated = false;

    frmMain();
    void Event_Open();

protected:
    void onClosing() override;
};
