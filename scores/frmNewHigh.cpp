#include "scores/frmNewHigh.h"

frmNewHigh::frmNewHigh() = default;

void frmNewHigh::Event_Open() {}

void frmNewHigh::done(int r)
{
    SharedInstance<frmNewHigh>::release(this);
    QDialog::done(r);
}
