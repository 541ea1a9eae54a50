/*
 * Turns rows of design data into live controls. A kind name picks a factory from a shared table.
 * buildControl makes the control and names it, then applies either the timer settings or the
 * widget settings, then the row's own settings. buildControls does this for each row in order,
 * calling the window's attach after each control is complete.
 */
#include "app/DesignTable.h"

#include "app/Controls.h"
#include "app/GameTimer.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QToolButton>

namespace {

QHash<QString, ControlFactory>& factories()
{
    // Built on first use. A Timer is not a widget: it is owned by the parent's top-level window,
    // or by nothing when there is no parent.
    static QHash<QString, ControlFactory> table{
        {QStringLiteral("Label"), [](QWidget* p) -> QObject* { return new QLabel(p); }},
        {QStringLiteral("Canvas"), [](QWidget* p) -> QObject* { return new Canvas(p); }},
        {QStringLiteral("ListBox"), [](QWidget* p) -> QObject* { return new ListBox(p); }},
        {QStringLiteral("Slider"), [](QWidget* p) -> QObject* { return new QSlider(Qt::Horizontal, p); }},
        {QStringLiteral("PopupMenu"), [](QWidget* p) -> QObject* { return new QComboBox(p); }},
        {QStringLiteral("Timer"), [](QWidget* p) -> QObject* { return new GameTimer(p ? p->window() : nullptr); }},
        {QStringLiteral("PushButton"), [](QWidget* p) -> QObject* { return new QPushButton(p); }},
        {QStringLiteral("BevelButton"), [](QWidget* p) -> QObject* { return new QToolButton(p); }},
        {QStringLiteral("CheckBox"), [](QWidget* p) -> QObject* { return new QCheckBox(p); }},
        {QStringLiteral("TextField"), [](QWidget* p) -> QObject* { return new QLineEdit(p); }},
        {QStringLiteral("GroupBox"), [](QWidget* p) -> QObject* { return new QGroupBox(p); }},
        {QStringLiteral("TabPanel"), [](QWidget* p) -> QObject* { return new QTabWidget(p); }},
        {QStringLiteral("ProgressBar"), [](QWidget* p) -> QObject* { return new QProgressBar(p); }},
    };
    return table;
}

void applyCaption(QObject* obj, const QString& caption)
{
    // The first match wins. QAbstractButton covers push, bevel and check buttons. Any other kind
    // takes the caption only if it has a "Caption" property; otherwise the caption is dropped.
    if (auto* l = qobject_cast<QLabel*>(obj)) l->setText(caption);
    else if (auto* b = qobject_cast<QAbstractButton*>(obj)) b->setText(caption);
    else if (auto* e = qobject_cast<QLineEdit*>(obj)) e->setText(caption);
    else if (auto* g = qobject_cast<QGroupBox*>(obj)) g->setTitle(caption);
    else if (obj->metaObject()->indexOfProperty("Caption") >= 0) obj->setProperty("Caption", caption);
}

} // namespace

void registerControlKind(const QString& kind, ControlFactory factory)
{
    // A kind that is already known is replaced.
    factories().insert(kind, std::move(factory));
}

QFont designFont(const QString& family, int pixelSize, bool bold, bool italic, bool underline)
{
    QFont f = QApplication::font();
    // An empty family or "System" keeps the application's family, and a size of 0 or less keeps
    // its size. Bold, italic and underline are always set from the row.
    if (family != QLatin1String("System") && !family.isEmpty())
        f.setFamily(family);
    if (pixelSize > 0)
        f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setItalic(italic);
    f.setUnderline(underline);
    return f;
}

QObject* buildControl(QWidget* parent, const ControlSpec& spec)
{
    // An unknown kind gives an empty factory; the assert names that kind in debug builds.
    auto factory = factories().value(spec.kind);
    Q_ASSERT_X(factory, "buildControl", qPrintable(spec.kind));
    QObject* obj = factory(parent);
    // The name is set before any settings run, so the settings and attach can find the control by
    // objectName.
    obj->setObjectName(spec.name);

    // The period goes in before the mode, because setMode starts the timer with the period it
    // holds at that moment.
    if (auto* timer = qobject_cast<GameTimer*>(obj)) {
        timer->setPeriod(spec.period);
        timer->setMode(spec.mode);
    } else if (auto* w = qobject_cast<QWidget*>(obj)) {
        w->setGeometry(spec.geometry);
        w->setFont(designFont(spec.font, spec.fontSize, spec.bold, spec.italic, spec.underline));
        // The same colour is set for three roles so that labels, buttons and text fields all show
        // it.
        if (spec.textColor.isValid()) {
            QPalette pal = w->palette();
            pal.setColor(QPalette::WindowText, spec.textColor);
            pal.setColor(QPalette::ButtonText, spec.textColor);
            pal.setColor(QPalette::Text, spec.textColor);
            w->setPalette(pal);
        }
        // An alignment of 0 leaves the label's own alignment.
        if (auto* l = qobject_cast<QLabel*>(w); l && spec.alignment)
            l->setAlignment(spec.alignment);
        w->setEnabled(spec.enabled);
        // When mouseThrough is set, clicks reach the window beneath the control.
        w->setAttribute(Qt::WA_TransparentForMouseEvents, spec.mouseThrough);
        if (!spec.caption.isEmpty())
            applyCaption(obj, spec.caption);
        // Visibility is applied last, after the geometry, font and caption.
        w->setVisible(spec.visible);
    }
    // Runs for timers and widgets alike, after the common settings, so it can override them.
    if (spec.settings)
        spec.settings(obj);
    return obj;
}

void defaultButtonSettings(QObject* control)
{
    // The static cast expects a QPushButton, so only "PushButton" rows may use these settings.
    auto* button = static_cast<QPushButton*>(control);
    button->setDefault(true);
    button->setAutoDefault(true);
}

void buildControls(QWidget* parent, const QList<ControlSpec>& table,
                   const std::function<void(const QString& name, QObject* control)>& attach)
{
    // Controls are created in table order, so a later sibling lies above an earlier one.
    for (const ControlSpec& spec : table) {
        QObject* obj = buildControl(parent, spec);
        if (attach)
            attach(spec.name, obj);
    }
}
