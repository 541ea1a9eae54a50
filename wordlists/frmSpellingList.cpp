#include "wordlists/frmSpellingList.h"

#include "app/QuillWindow.h"

#include <QPushButton>

// Until the editor itself is built, the window only opens and closes.
frmSpellingList::frmSpellingList() : QDialog(QuillWindow::front())
{
    setWindowTitle(QStringLiteral("Spelling Word List"));
    setFixedSize(336, 375);
    auto* close = new QPushButton(QStringLiteral("Close"), this);
    close->move(width() - close->sizeHint().width() - 20, height() - close->sizeHint().height() - 20);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
}

void frmSpellingList::Event_Open() {}

void frmSpellingList::done(int r)
{
    SharedInstance<frmSpellingList>::release(this);
    QDialog::done(r);
}
