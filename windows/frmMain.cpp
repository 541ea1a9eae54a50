#include "windows/frmMain.h"

frmMain::frmMain()
{
    setWindowTitle(QStringLiteral("Quillmere"));
}

void frmMain::Event_Open() {}

void frmMain::onClosing()
{
    SharedInstance<frmMain>::release(this);
}
