#include "wordlists/frmSpellingList.h"

frmSpellingList::frmSpellingList() = default;

void frmSpellingList::Event_Open() {}

void frmSpellingList::done(int r)
{
    SharedInstance<frmSpellingList>::release(this);
    QDialog::done(r);
}
