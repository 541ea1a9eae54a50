#pragma once
// The base of the program's dialogs. A dialog closes through done() (accept, reject, or a button's
// own result), or, where the program may close it, through close(). Either way it signals `closing`
// once, so that its shared instance lets go of it before Qt deletes it, and then runs onClosing().
// These windows have no close box: a close request from the window manager is refused.

#include <QDialog>

class QuillDialog : public QDialog {
    Q_OBJECT
public:
    // The two frames the dialogs have: a title bar with no close, minimise or maximise box, or none.
    static constexpr Qt::WindowFlags kTitleBarOnly = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    static constexpr Qt::WindowFlags kNoTitleBar = Qt::Dialog | Qt::FramelessWindowHint;

    explicit QuillDialog(QWidget* parent = nullptr);

    void done(int r) override;

signals:
    void closing();

protected:
    // Lets close() from the program close the dialog; only a spontaneous close request (the window
    // manager's) is refused then. Without it every close request is refused and only done() closes.
    void setProgramMayClose(bool may) { programMayClose_ = may; }
    // The window's colour behind its controls.
    void setBackColor(const QColor& colour);
    // Runs once when the dialog closes, after `closing`.
    virtual void onClosing() {}

    void closeEvent(QCloseEvent* e) override;

private:
    void runClosing();

    bool programMayClose_ = false;
    bool closing_ = false;
};
