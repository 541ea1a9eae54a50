#include "scores/frmShowHigh.h"

frmShowHigh::frmShowHigh() = default;

void frmShowHigh::Event_Open() {}

void frmShowHigh::done(int r)
{
    SharedInstance<frmShowHigh>::release(this);
    QDialog::done(r);
}
