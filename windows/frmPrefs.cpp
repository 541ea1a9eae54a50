#include "windows/frmPrefs.h"

frmPrefs::frmPrefs() = default;

void frmPrefs::Event_Open() {}

void frmPrefs::done(int r)
{
    SharedInstance<frmPrefs>::release(this);
    QDialog::done(r);
}
