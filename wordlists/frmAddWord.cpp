#include "wordlists/frmAddWord.h"

#include "app/QuillWindow.h"

#include <QPushButton>

// Until the editor itself is built, the window only opens and closes.
frmAddWord::frmAddWord() : QDialog(QuillWindow::front())
{
    setWindowTitle(QStringLiteral("Add Word"));
    setFixedSize(336, 305);
    auto* close = new QPushButton(QStringLiteral("Close"), this);
    close->move(width() - close->sizeHint().width() - 20, height() - close->sizeHint().height() - 20);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
}

void frmAddWord::Event_Open() {}

void frmAddWord::done(int r)
{
    SharedInstance<frmAddWord>::release(this);
    QDialog::done(r);
}
