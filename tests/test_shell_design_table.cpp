// The design-table builder: each row becomes its control, registered under its name, with the row's
// settings applied before the window attaches a handler, so no setting runs one.
#include "app/Controls.h"
#include "app/DesignTable.h"
#include "app/GameTimer.h"
#include "app/Vocabulary.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// A kind of the tests' own, whose caption is a property as a custom control's is.
class CaptionedWidget : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString Caption MEMBER Caption)
public:
    using QWidget::QWidget;
    // Filled by the builder through the Caption property, because this kind has no text or title
    // of its own to set.
    QString Caption;
};

// Adds a kind that the builder does not know by itself, with a factory that makes the control
// under the parent it is given. This tests the registry and the property path for captions.
void registerCaptioned()
{
    registerControlKind(QStringLiteral("Captioned"), [](QWidget* p) -> QObject* { return new CaptionedWidget(p); });
}

// Used by the case table: true when the control is a T or derives from one.
template <class T>
bool isA(QObject* o) { return qobject_cast<T*>(o) != nullptr; }

TEST(DesignTable, EachKindMakesItsControlUnderItsName)
{
    registerCaptioned();
    struct Case { const char* kind; bool (*made)(QObject*); };
    // Each kind name is paired with the class it must produce; the last entry goes through the
    // registered factory.
    const Case cases[] = {
        {"Label", isA<QLabel>},           {"Canvas", isA<Canvas>},           {"ListBox", isA<ListBox>},
        {"Slider", isA<QSlider>},         {"PopupMenu", isA<QComboBox>},     {"PushButton", isA<QPushButton>},
        {"BevelButton", isA<QToolButton>}, {"CheckBox", isA<QCheckBox>},     {"TextField", isA<QLineEdit>},
        {"GroupBox", isA<QGroupBox>},     {"TabPanel", isA<QTabWidget>},     {"ProgressBar", isA<QProgressBar>},
        {"Captioned", isA<CaptionedWidget>},
    };
    QWidget window;
    for (const Case& c : cases) {
        // For example "Label" gives "TheLabel", so every control gets its own object name.
        const QString name = QStringLiteral("The%1").arg(QLatin1String(c.kind));
        QObject* control = buildControl(&window, {.name = name, .kind = c.kind, .geometry = {1, 2, 30, 20}});
        EXPECT_TRUE(c.made(control)) << c.kind;
        // The control is parented directly to the window, and looking it up by name finds it,
        // which shows the row's name became its object name.
        EXPECT_EQ(control->parent(), &window) << c.kind;
        EXPECT_EQ(window.findChild<QObject*>(name), control) << c.kind;
    }
    // No orientation is given in the row, yet the only slider built comes out horizontal.
    EXPECT_EQ(window.findChild<QSlider*>()->orientation(), Qt::Horizontal);
}

TEST(DesignTable, TimersBelongToTheWindowAndTakePeriodAndMode)
{
    QWidget window;
    // The timer row is built under a child widget to check where timers end up.
    auto* inner = new QWidget(&window);
    QObject* control =
        buildControl(inner, {.name = "Timer1", .kind = "Timer", .period = 250, .mode = timermode::Repeating});
    auto* timer = qobject_cast<GameTimer*>(control);
    ASSERT_NE(timer, nullptr);
    // The timer is owned by the outer window, not by the widget it was built under.
    EXPECT_EQ(timer->parent(), &window);
    EXPECT_EQ(timer->Period(), 250);
    EXPECT_EQ(timer->Mode(), timermode::Repeating);
    timer->setMode(timermode::Off);
}

TEST(DesignTable, CommonSettings)
{
    QWidget window;
    // Every common setting is given at once, and each is checked below.
    auto* label = static_cast<QLabel*>(buildControl(
        &window, {.name = "StaticText1", .kind = "Label", .geometry = {10, 20, 150, 30}, .caption = "Hello",
                  .font = "Arial", .fontSize = 24, .bold = true, .italic = true, .underline = true,
                  .textColor = QColor(1, 2, 3), .alignment = Qt::AlignRight | Qt::AlignTop, .visible = false,
                  .enabled = false, .mouseThrough = true}));
    EXPECT_EQ(label->geometry(), QRect(10, 20, 150, 30));
    EXPECT_EQ(label->text(), QStringLiteral("Hello"));
    EXPECT_EQ(label->font().family(), QStringLiteral("Arial"));
    // The font size is applied in pixels, not points.
    EXPECT_EQ(label->font().pixelSize(), 24);
    EXPECT_TRUE(label->font().bold());
    EXPECT_TRUE(label->font().italic());
    EXPECT_TRUE(label->font().underline());
    // The text colour is set on all three roles, so it shows whichever role a kind paints its text
    // with.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        EXPECT_EQ(label->palette().color(role), QColor(1, 2, 3)) << role;
    EXPECT_EQ(label->alignment(), Qt::AlignRight | Qt::AlignTop);
    // isHidden rather than isVisible, because the window is never shown and isVisible would be
    // false either way.
    EXPECT_TRUE(label->isHidden());
    EXPECT_FALSE(label->isEnabled());
    EXPECT_TRUE(label->testAttribute(Qt::WA_TransparentForMouseEvents));

    // "System", size 0 and no colour: the application's font and the style's colours.
    auto* plain = static_cast<QLabel*>(buildControl(&window, {.name = "StaticText2", .kind = "Label"}));
    // A row that gives nothing keeps the application's font and inherits the window's colours,
    // stays shown and enabled, and still takes mouse events.
    EXPECT_EQ(plain->font(), QApplication::font());
    EXPECT_EQ(plain->palette().color(QPalette::WindowText), window.palette().color(QPalette::WindowText));
    EXPECT_FALSE(plain->isHidden());
    EXPECT_TRUE(plain->isEnabled());
    EXPECT_FALSE(plain->testAttribute(Qt::WA_TransparentForMouseEvents));
    // "System" means the application font, but a non-zero size is still applied as pixels; a size
    // of 0 keeps the application font's point size whatever the family.
    EXPECT_EQ(designFont(QStringLiteral("System"), 13, false, false).pixelSize(), 13);
    EXPECT_EQ(designFont(QStringLiteral("Arial"), 0, false, false).pointSizeF(), QApplication::font().pointSizeF());
}

TEST(DesignTable, CaptionGoesWhereEachKindShowsIt)
{
    registerCaptioned();
    QWidget window;
    // The kind name doubles as the control name, so each call makes a separate control.
    auto build = [&window](const char* kind) {
        return buildControl(&window, {.name = kind, .kind = kind, .caption = "Words"});
    };
    EXPECT_EQ(static_cast<QLabel*>(build("Label"))->text(), QStringLiteral("Words"));
    EXPECT_EQ(static_cast<QPushButton*>(build("PushButton"))->text(), QStringLiteral("Words"));
    EXPECT_EQ(static_cast<QCheckBox*>(build("CheckBox"))->text(), QStringLiteral("Words"));
    // A text field shows its caption as its initial text, and a group box shows it as its title.
    EXPECT_EQ(static_cast<QLineEdit*>(build("TextField"))->text(), QStringLiteral("Words"));
    EXPECT_EQ(static_cast<QGroupBox*>(build("GroupBox"))->title(), QStringLiteral("Words"));
    EXPECT_EQ(static_cast<CaptionedWidget*>(build("Captioned"))->Caption, QStringLiteral("Words"));
}

// Settings come after the common ones; a window's handler is attached right after its control's
// settings, before the next row is built, and no setting reaches it.
TEST(DesignTable, HandlersAttachOnlyAfterTheSettings)
{
    QWidget window;
    QStringList steps;
    int sliderChanges = 0;
    int boxToggles = 0;
    // Each row's settings lambda runs against its built control and records when it ran.
    const QList<ControlSpec> table{
        {.name = "Slider1", .kind = "Slider", .geometry = {0, 0, 100, 16}, .settings = [&steps](QObject* c) {
             auto* slider = static_cast<QSlider*>(c);
             // Recording the width shows that the row's geometry is applied before its settings
             // run: the row's 0, 0, 100, 16 gives 100.
             steps << QStringLiteral("settings %1 %2").arg(c->objectName()).arg(slider->width());
             slider->setRange(0, 250);
             slider->setValue(40);
         }},
        {.name = "CheckBox1", .kind = "CheckBox", .caption = "Tick", .settings = [&steps](QObject* c) {
             auto* box = static_cast<QCheckBox*>(c);
             steps << QStringLiteral("settings %1 %2").arg(c->objectName(), box->text());
             box->setChecked(true);
         }},
    };
    // The third argument is called once per row with that row's name and control; the window would
    // connect its handlers there.
    buildControls(&window, table, [&](const QString& name, QObject* control) {
        // If a checkbox already exists while a row other than the checkbox's own is being
        // attached, the next row was built too early and the step is marked so.
        const bool nextBuilt = window.findChild<QCheckBox*>() && name != QLatin1String("CheckBox1");
        steps << QStringLiteral("attach %1%2").arg(name, nextBuilt ? QStringLiteral(" too late") : QString());
        if (auto* slider = qobject_cast<QSlider*>(control))
            QObject::connect(slider, &QSlider::valueChanged, [&sliderChanges] { ++sliderChanges; });
        if (auto* box = qobject_cast<QCheckBox*>(control))
            QObject::connect(box, &QCheckBox::toggled, [&boxToggles] { ++boxToggles; });
    });

    EXPECT_EQ(steps, (QStringList{"settings Slider1 100", "attach Slider1", "settings CheckBox1 Tick",
                                  "attach CheckBox1"}));
    // Both counts stay at zero although the settings changed the value and the check state, so
    // those changes came before the connections.
    EXPECT_EQ(sliderChanges, 0);
    EXPECT_EQ(boxToggles, 0);
    EXPECT_EQ(window.findChild<QSlider*>()->value(), 40);
    EXPECT_TRUE(window.findChild<QCheckBox*>()->isChecked());

    // Changing each control afterwards raises exactly one signal, which shows the handlers were
    // connected.
    window.findChild<QSlider*>()->setValue(41);
    window.findChild<QCheckBox*>()->setChecked(false);
    EXPECT_EQ(sliderChanges, 1);
    EXPECT_EQ(boxToggles, 1);
}

} // namespace

#include "test_shell_design_table.moc"
