#include "wordlists/frmAddWord.h"

frmAddWord::frmAddWord() = default;

void frmAddWord::Event_Open() {}

void frmAddWord::done(int r)
{
    SharedInstance<frmAddWord>::release(this);
    QDialog::done(r);
}
