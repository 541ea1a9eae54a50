#pragma once
// Window layouts are data: a table of controls applied by one builder. For each row the builder
// creates the control, registers it under its name (objectName), applies its settings, and only then
// lets the window attach its handlers, so applying a setting never runs a handler.

#include "app/Vocabulary.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QRect>
#include <QString>
#include <functional>

class QObject;
class QWidget;

struct ControlSpec {
    QString name{};
    QString kind{};            // "Label", "Canvas", "ListBox", "Slider", "PopupMenu", "Timer", "PushButton",
                               // "BevelButton", "CheckBox", "TextField", "GroupBox", "TabPanel",
                               // "ProgressBar", or a kind registered with registerControlKind()
    QRect geometry{};          // content coordinates; ignored for timers
    QString caption{};
    QString font = QStringLiteral("System");   // "System" or size 0: the application's default font
    int fontSize = 0;          // pixels
    bool bold = false;
    bool italic = false;
    bool underline = false;
    QColor textColor{};        // invalid: the style's own
    Qt::Alignment alignment = {};
    bool visible = true;
    bool enabled = true;
    bool mouseThrough = false; // mouse events go to the window beneath (board canvases, labels)
    int period = 0;            // timers: ms
    int mode = timermode::Off; // timers
    std::function<void(QObject*)> settings{}; // kind-specific settings, applied after the common ones
};

using ControlFactory = std::function<QObject*(QWidget* parent)>;
void registerControlKind(const QString& kind, ControlFactory factory);

// The font a design row asks for: "System" or size 0 is the application's default font.
QFont designFont(const QString& family, int pixelSize, bool bold, bool italic, bool underline = false);

// Settings several designs share: the dialog's default button, which Return and Enter press wherever
// the focus is.
void defaultButtonSettings(QObject* control);

// Builds every row in order under `parent`. `attach` runs for each control right after its settings.
void buildControls(QWidget* parent, const QList<ControlSpec>& table,
                   const std::function<void(const QString& name, QObject* control)>& attach = {});
QObject* buildControl(QWidget* parent, const ControlSpec& spec);
