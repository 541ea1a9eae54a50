#include "game/frmWild.h"

frmWild::frmWild() = default;

void frmWild::Event_Open() {}

void frmWild::done(int r)
{
    SharedInstance<frmWild>::release(this);
    QDialog::done(r);
}
