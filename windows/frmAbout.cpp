#include "windows/frmAbout.h"

frmAbout::frmAbout() = default;

void frmAbout::Event_Open() {}

void frmAbout::done(int r)
{
    SharedInstance<frmAbout>::release(this);
    QDialog::done(r);
}
