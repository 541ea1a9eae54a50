#include "boards/frmProgress.h"

#include "app/DesignTable.h"
#include "app/QuillWindow.h"
#include "boards/SpellingLevel.h"

#include <QProgressBar>

namespace {

constexpr QSize kSize(311, 20);

const QList<ControlSpec>& design()
{
    static const QList<ControlSpec> table{
        ControlSpec{.name = "ProgressBar1", .kind = "ProgressBar", .geometry = {QPoint(0, 0), kSize},
                    .settings = [](QObject* control) {
                        auto* bar = static_cast<QProgressBar*>(control);
                        bar->setRange(0, int(spelling::kProgressMaximum));
                        bar->setValue(0);
                        bar->setTextVisible(false);
                    }},
    };
    return table;
}

} // namespace

frmProgress::frmProgress()
{
    setProgramMayClose(true);
    Layout();
    CreateControls();
}

void frmProgress::Layout()
{
    setWindowTitle(QString());
    // No title bar and no boxes; it never takes the focus from the game window.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(kSize);
    setBackColor(QColor(0x804000));
    // Centred over the main window in front, as the other secondary windows are over theirs; the game
    // window being opened takes the welcome window's place, so that is where it will stand too.
    if (const QuillWindow* front = QuillWindow::front())
        move(front->frameGeometry().center() - QPoint(kSize.width() / 2, kSize.height() / 2));
}

void frmProgress::CreateControls()
{
    _CreateControls0();
}

void frmProgress::_CreateControls0()
{
    buildControls(this, design());
}

QProgressBar* frmProgress::ProgressBar1() const
{
    return findChild<QProgressBar*>(QStringLiteral("ProgressBar1"));
}
