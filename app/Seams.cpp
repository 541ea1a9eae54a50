/*
 * Builds the production table of services and keeps one copy in a function-local static, made on
 * the first call to services(); tests overwrite its members, and resetServices puts the whole
 * table back. Message boxes are real Qt dialogs, and the button that closed one is mapped back to
 * a DialogButton.
 */
#include "app/Seams.h"

#include "app/Assets.h"
#include "app/MusicOutput.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QSoundEffect>

namespace {

QMessageBox::Icon iconFor(int icon)
{
    switch (icon) {
    case 0: return QMessageBox::Information;
    case 1: return QMessageBox::Warning;
    case 2: return QMessageBox::Critical;
    case 3: return QMessageBox::Question;
    // Any icon code outside 0 to 3 shows no icon.
    default: return QMessageBox::NoIcon;
    }
}

// Qt's message box lets Escape press a cancel-role button; here Escape closes the box with no button.
class SeamMessageBox : public QMessageBox {
protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        if (e->matches(QKeySequence::Cancel))
            reject();
        else
            QMessageBox::keyPressEvent(e);
    }
    // Qt's message box reports its cancel-role button as clicked when the window is closed; here a
    // closed window picks no button.
    void closeEvent(QCloseEvent* e) override { QDialog::closeEvent(e); }
};

DialogButton realMessageBox(const MessageSpec& spec)
{
    SeamMessageBox box;
    box.setIcon(iconFor(spec.icon));
    box.setText(spec.message);
    QPushButton* action = box.addButton(spec.actionText, QMessageBox::AcceptRole);
    QPushButton* cancel = nullptr;
    QPushButton* alternate = nullptr;
    if (!spec.cancelText.isEmpty())
        cancel = box.addButton(spec.cancelText, QMessageBox::RejectRole);
    if (!spec.alternateText.isEmpty())
        alternate = box.addButton(spec.alternateText, QMessageBox::DestructiveRole);
    // Enter presses the action button.
    box.setDefaultButton(action);
    // Escape must never pick a button by itself: it reports Closed.
    box.setEscapeButton(static_cast<QAbstractButton*>(nullptr));
    box.exec();
    // clickedButton() is null when the box was rejected without a button, which falls through to
    // Closed.
    QAbstractButton* clicked = box.clickedButton();
    if (clicked == action) return DialogButton::Action;
    if (cancel && clicked == cancel) return DialogButton::Cancel;
    if (alternate && clicked == alternate) return DialogButton::Alternate;
    return DialogButton::Closed;
}

QElapsedTimer& monotonic()
{
    // The timer starts on the first call to monotonic(), which is the first ticks request, not
    // program start.
    static QElapsedTimer timer = [] { QElapsedTimer t; t.start(); return t; }();
    return timer;
}

Services productionServices()
{
    Services s;
    // Each call makes a new unseeded source.
    s.makeRandom = [] { return std::make_unique<StdRandomSource>(); };
    s.playSound = [](const QString& name) {
        // A name that Assets::sound cannot supply plays nothing.
        if (QSoundEffect* effect = Assets::sound(name))
            effect->play();
    };
    s.messageBox = realMessageBox;
    s.execDialog = [](QDialog& dialog) { return dialog.exec(); };
    s.openFileName = [](QWidget* parent, const QString& caption, const QString& filter) {
        return QFileDialog::getOpenFileName(parent, caption, QString(), filter);
    };
    // Milliseconds become sixtieths, rounding down: 1000 ms gives 60, 17 ms gives 1, and 16 ms
    // gives 0.
    s.ticks = [] { return monotonic().elapsed() * 60 / 1000; };
    s.today = [] { return QDate::currentDate(); };
    s.openUrl = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    s.playMusic = MusicOutput::play;
    s.stopMusic = MusicOutput::stop;
    return s;
}

} // namespace

Services& services()
{
    static Services s = productionServices();
    return s;
}

void resetServices()
{
    // Assignment replaces every member, undoing all of a test's overrides at once.
    services() = productionServices();
}
