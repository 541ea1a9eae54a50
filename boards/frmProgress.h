#pragma once
// The progress strip: a title-less brown strip filled by one bar (0 to spelling::kProgressMaximum),
// shown without blocking while a spelling-list board is generated. It has no code of its own beyond
// its construction; the generation sets the bar and closes the strip.

#include "app/QuillDialog.h"
#include "app/SharedInstance.h"

class QProgressBar;

class frmProgress : public QuillDialog {
    Q_OBJECT
public:
    static constexpr bool kVisibleWhenCreated = true;

    frmProgress();

    void Layout();
    void CreateControls();
    void _CreateControls0();
    QProgressBar* ProgressBar1() const;

protected:
    // Only the program closes the strip, with close(); Escape does nothing.
    void reject() override {}
};
