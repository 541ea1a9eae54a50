#include "windows/frmPrefs.h"

#include "app/Application.h"
#include "app/DesignTable.h"
#include "app/Module1.h"
#include "app/QuillWindow.h"
#include "app/iniClass.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>

namespace {

// Places a control inside GroupBox1; the design gives its position in window coordinates.
void inGroupBox(QObject* control)
{
    auto* w = static_cast<QWidget*>(control);
    auto* group = w->parentWidget()->findChild<QGroupBox*>(QStringLiteral("GroupBox1"));
    const QRect inWindow = w->geometry();
    w->setParent(group);
    w->setGeometry(inWindow.translated(-group->pos()));
    w->show();
}

const QList<ControlSpec>& design()
{
    static const QList<ControlSpec> table{
        {.name = "PushButton2", .kind = "PushButton", .geometry = {53, 105, 120, 22}, .caption = "Save && Close",
         .textColor = {}, .settings = [](QObject* b) {
             // Neither the default nor the cancel button: Return and Escape never press it.
             static_cast<QPushButton*>(b)->setAutoDefault(false);
         }},
        {.name = "GroupBox1", .kind = "GroupBox", .geometry = {20, 14, 187, 79}, .caption = {}, .textColor = {},
         .settings = {}},
        {.name = "CheckBox1", .kind = "CheckBox", .geometry = {37, 30, 163, 20}, .caption = "Show Available Plays",
         .fontSize = 12, .textColor = {}, .settings = inGroupBox},
        {.name = "CheckBox2", .kind = "CheckBox", .geometry = {37, 55, 163, 20}, .caption = "Flash Selected Tile",
         .fontSize = 12, .textColor = {}, .settings = inGroupBox},
    };
    return table;
}

} // namespace

// Opened from a main window, it stands centred over that window.
frmPrefs::frmPrefs() : QuillDialog(QuillWindow::front())
{
    Layout();
    CreateControls();
}

void frmPrefs::Layout()
{
    setWindowTitle(QStringLiteral("Preferences"));
    setWindowFlags(kTitleBarOnly);
    setFixedSize(227, 142);
}

void frmPrefs::CreateControls()
{
    _CreateControls0();
}

void frmPrefs::_CreateControls0()
{
    buildControls(this, design(), [this](const QString& name, QObject* control) {
        if (name == QLatin1String("PushButton2"))
            connect(static_cast<QPushButton*>(control), &QPushButton::clicked, this, &frmPrefs::PushButton2_Action);
    });
}

QPushButton* frmPrefs::PushButton2() const { return findChild<QPushButton*>(QStringLiteral("PushButton2")); }
QGroupBox* frmPrefs::GroupBox1() const { return findChild<QGroupBox*>(QStringLiteral("GroupBox1")); }
QCheckBox* frmPrefs::CheckBox1() const { return findChild<QCheckBox*>(QStringLiteral("CheckBox1")); }
QCheckBox* frmPrefs::CheckBox2() const { return findChild<QCheckBox*>(QStringLiteral("CheckBox2")); }

void frmPrefs::Event_Open()
{
    CheckBox1()->setChecked(Module1::ShowPlays);
    CheckBox2()->setChecked(Module1::ShowFlash);
}

void frmPrefs::PushButton2_Action()
{
    const auto bit = [](bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); };
    // The button is the window's only way out, so a file that cannot be written is reported and the
    // window closes all the same; what was set before the failure stays set.
    try {
        Module1::ShowPlays = CheckBox1()->isChecked();
        App().myINI->SetPreference(prefs::kOptions, prefs::kShowPlays, bit(Module1::ShowPlays));
        Module1::ShowFlash = CheckBox2()->isChecked();
        App().myINI->SetPreference(prefs::kOptions, prefs::kShowFlash, bit(Module1::ShowFlash));
    } catch (const PreferenceFileError& e) {
        Application::reportException(e.what());
    }
    accept();
}
