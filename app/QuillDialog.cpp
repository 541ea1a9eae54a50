#include "app/QuillDialog.h"

#include <QCloseEvent>

QuillDialog::QuillDialog(QWidget* parent) : QDialog(parent) {}

void QuillDialog::setBackColor(const QColor& colour)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, colour);
    setPalette(pal);
    setAutoFillBackground(true);
}

void QuillDialog::done(int r)
{
    runClosing();
    QDialog::done(r);
}

void QuillDialog::closeEvent(QCloseEvent* e)
{
    if (!programMayClose_ || e->spontaneous()) {
        e->ignore();
        return;
    }
    runClosing();
    // QDialog's own close handling would go through reject(), which these dialogs refuse or redirect.
    e->accept();
}

void QuillDialog::runClosing()
{
    if (closing_)
        return;
    closing_ = true;
    emit closing();
    onClosing();
}
