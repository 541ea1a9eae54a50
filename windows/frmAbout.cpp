/*
 * Builds the About dialog from a static design table, then wires it: the Close button accepts, the
 * tab panel's current page decides which tagged labels and canvases show, and the web label opens
 * its own text as a link through the window's event filter. Page controls are siblings laid over
 * the tab panel rather than children of its pages, so switching tabs is done by toggling their
 * visibility. Escape and other rejects are routed through the Close button.
 */
#include "windows/frmAbout.h"

#include "app/Application.h"

#include "app/Assets.h"
#include "app/Controls.h"
#include "app/DesignTable.h"
#include "app/Seams.h"
#include "windows/WindowParts.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QUrl>

namespace {

// showTabPage shows a tagged control when this value equals the tab index plus one; untagged
// controls are never shown or hidden by it.
constexpr auto kPage = "tabPage";   // 1 "About", 2 "Contact"; controls without it lie on the window

// A control that lies on a page of the tab panel; its position stays in window coordinates.
auto onPage(int page, std::function<void(QObject*)> more = {})
{
    // The tag is set first, so any extra settings run on a control that already carries it.
    return [page, more](QObject* control) {
        control->setProperty(kPage, page);
        if (more)
            more(control);
    };
}

// The six credit labels lie below the window's bottom edge and are never seen.
auto credit(const char* name, QRect geometry, const char* text, bool bold)
{
    // These have no kPage tag, so tab switches leave them alone; auto-fill paints each label's
    // background behind its text.
    return ControlSpec{.name = name, .kind = "Label", .geometry = geometry, .caption = text, .fontSize = 12,
                       .bold = bold, .textColor = Qt::black, .alignment = parts::labelAlignment(0),
                       .settings = [](QObject* l) { static_cast<QLabel*>(l)->setAutoFillBackground(true); }};
}

const QList<ControlSpec>& design()
{
    // Built once on first call and kept for the whole run; each entry's settings run on its
    // control as that control is built.
    static const QList<ControlSpec> table{
        {.name = "PushButton1", .kind = "PushButton", .geometry = {201, 263, 69, 22}, .caption = "Close",
         .textColor = {}, .settings = [](QObject* b) { static_cast<QPushButton*>(b)->setDefault(true); }},
        {.name = "TabPanel1", .kind = "TabPanel", .geometry = {20, 13, 437, 238}, .caption = {}, .fontSize = 12,
         .textColor = {}, .settings = [](QObject* t) {
             // The two pages stay empty: their contents are window-level controls tagged with
             // kPage.
             auto* tabs = static_cast<QTabWidget*>(t);
             tabs->addTab(new QWidget, QStringLiteral("About"));
             tabs->addTab(new QWidget, QStringLiteral("Contact"));
             // Index 0 makes page 1, About, the page that _CreateControls0 shows first.
             tabs->setCurrentIndex(0);
         }},
        {.name = "lblCopyright", .kind = "Label", .geometry = {30, 223, 411, 15}, .caption = "(c)", .fontSize = 12,
         .textColor = Qt::black, .alignment = parts::labelAlignment(1), .settings = onPage(1)},
        {.name = "StaticText2", .kind = "Label", .geometry = {170, 75, 271, 20}, .caption = "Version", .fontSize = 12,
         .textColor = Qt::black, .alignment = parts::labelAlignment(1), .settings = onPage(1)},
        {.name = "StaticText3", .kind = "Label", .geometry = {30, 67, 289, 15}, .caption = "support@example.org",
         .fontSize = 12, .textColor = Qt::black, .alignment = parts::labelAlignment(0),
         .settings = onPage(2, [](QObject* l) { static_cast<QLabel*>(l)->setWordWrap(true); })},
        {.name = "StaticText4", .kind = "Label", .geometry = {30, 127, 309, 17},
         .caption = "https://www.example.org/quillmere/", .fontSize = 12, .underline = true,
         .textColor = QColor(0x0000FF), .alignment = parts::labelAlignment(0), .settings = onPage(2)},
        {.name = "StaticText7", .kind = "Label", .geometry = {30, 49, 100, 20}, .caption = "Email:", .fontSize = 12,
         .bold = true, .textColor = Qt::black, .alignment = parts::labelAlignment(0), .settings = onPage(2)},
        {.name = "Canvas1", .kind = "Canvas", .geometry = {30, 71, 128, 128}, .caption = {}, .textColor = {},
         .settings = onPage(1, parts::backdrop(Assets::pAbout))},
        {.name = "StaticText8", .kind = "Label", .geometry = {170, 46, 271, 28}, .caption = "Quillmere",
         .font = "Arial", .fontSize = 24, .bold = true, .textColor = Qt::black,
         .alignment = parts::labelAlignment(1), .settings = onPage(1)},
        {.name = "Canvas2", .kind = "Canvas", .geometry = {235, 117, 140, 36}, .caption = {}, .textColor = {},
         .settings = onPage(1, parts::backdrop(Assets::QuorlLogo2x1))},
        {.name = "Canvas3", .kind = "Canvas", .geometry = {301, 49, 140, 36}, .caption = {}, .textColor = {},
         .settings = onPage(2, parts::backdrop(Assets::QuorlLogo2x1))},
        {.name = "StaticText15", .kind = "Label", .geometry = {30, 105, 100, 20}, .caption = "Web:", .fontSize = 12,
         .bold = true, .textColor = Qt::black, .alignment = parts::labelAlignment(0), .settings = onPage(2)},
        credit("StaticText14", {269, 425, 100, 20}, "The Quillmere team", false),
        credit("StaticText13", {269, 410, 100, 20}, "Music:", true),
        credit("StaticText12", {98, 470, 206, 35}, "The Quillmere team\nOur playtesters", false),
        credit("StaticText11", {98, 451, 100, 20}, "Game Design:", true),
        credit("StaticText10", {98, 425, 100, 20}, "The Quillmere team", false),
        credit("StaticText9", {98, 410, 100, 20}, "Programming:", true),
    };
    return table;
}

} // namespace

frmAbout::frmAbout()
{
    Layout();
    CreateControls();
}

void frmAbout::Layout()
{
    setWindowTitle(QStringLiteral("About Quillmere"));
    setWindowFlags(kTitleBarOnly);
    // At 305 pixels tall the window ends above the credit labels, which start at 410.
    setFixedSize(477, 305);
}

void frmAbout::CreateControls()
{
    _CreateControls0();
}

void frmAbout::_CreateControls0()
{
    // The callback runs once per built control, by its design name; only the Close button and the
    // web label get wiring here.
    buildControls(this, design(), [this](const QString& name, QObject* control) {
        if (name == QLatin1String("PushButton1"))
            connect(static_cast<QPushButton*>(control), &QPushButton::clicked, this, &frmAbout::PushButton1_Action);
        else if (name == QLatin1String("StaticText4"))
            control->installEventFilter(this);
    });
    // Connected before the first showTabPage call, so the start-up page and every later tab change
    // go through the same visibility rule.
    connect(TabPanel1(), &QTabWidget::currentChanged, this, &frmAbout::showTabPage);
    showTabPage(TabPanel1()->currentIndex());
    // Keyboard focus: the Close button, then the tab panel.
    setTabOrder(PushButton1(), TabPanel1());
}

// The controls of the selected tab show; those of the other tab hide.
void frmAbout::showTabPage(int index)
{
    // Only direct children are checked, so a tagged control must be built as a child of the window
    // itself; for index 1 (Contact) a control tagged 2 shows and one tagged 1 hides.
    for (QWidget* w : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        const QVariant page = w->property(kPage);
        if (page.isValid())
            w->setVisible(page.toInt() == index + 1);
    }
}

// Each accessor searches the children by object name at every call and returns null if the design
// table has no control of that name.
QPushButton* frmAbout::PushButton1() const { return findChild<QPushButton*>(QStringLiteral("PushButton1")); }
QTabWidget* frmAbout::TabPanel1() const { return findChild<QTabWidget*>(QStringLiteral("TabPanel1")); }
QLabel* frmAbout::lblCopyright() const { return findChild<QLabel*>(QStringLiteral("lblCopyright")); }
QLabel* frmAbout::StaticText2() const { return findChild<QLabel*>(QStringLiteral("StaticText2")); }
QLabel* frmAbout::StaticText3() const { return findChild<QLabel*>(QStringLiteral("StaticText3")); }
QLabel* frmAbout::StaticText4() const { return findChild<QLabel*>(QStringLiteral("StaticText4")); }
QLabel* frmAbout::StaticText7() const { return findChild<QLabel*>(QStringLiteral("StaticText7")); }
Canvas* frmAbout::Canvas1() const { return findChild<Canvas*>(QStringLiteral("Canvas1")); }
QLabel* frmAbout::StaticText8() const { return findChild<QLabel*>(QStringLiteral("StaticText8")); }
Canvas* frmAbout::Canvas2() const { return findChild<Canvas*>(QStringLiteral("Canvas2")); }
Canvas* frmAbout::Canvas3() const { return findChild<Canvas*>(QStringLiteral("Canvas3")); }
QLabel* frmAbout::StaticText15() const { return findChild<QLabel*>(QStringLiteral("StaticText15")); }
QLabel* frmAbout::StaticText14() const { return findChild<QLabel*>(QStringLiteral("StaticText14")); }
QLabel* frmAbout::StaticText13() const { return findChild<QLabel*>(QStringLiteral("StaticText13")); }
QLabel* frmAbout::StaticText12() const { return findChild<QLabel*>(QStringLiteral("StaticText12")); }
QLabel* frmAbout::StaticText11() const { return findChild<QLabel*>(QStringLiteral("StaticText11")); }
QLabel* frmAbout::StaticText10() const { return findChild<QLabel*>(QStringLiteral("StaticText10")); }
QLabel* frmAbout::StaticText9() const { return findChild<QLabel*>(QStringLiteral("StaticText9")); }

// Both texts come from the build: the short version, and the long version as the copyright line.
void frmAbout::Event_Open()
{
    // Until this runs, the two labels show their design captions, "Version" and "(c)".
    StaticText2()->setText(App().ShortVersion());
    lblCopyright()->setText(App().Copyright());
}

void frmAbout::PushButton1_Action()
{
    // The result is Accepted whether the dialog closes by the button or through reject.
    accept();
}

void frmAbout::StaticText4_MouseEnter()
{
    StaticText4()->setCursor(Qt::PointingHandCursor);
}

bool frmAbout::StaticText4_MouseDown(qint64, qint64)
{
    // Returning true makes the event filter consume the press, so the label itself never handles
    // it.
    return true;
}

// Opens the label's own text wherever the press is released.
void frmAbout::StaticText4_MouseUp(qint64, qint64)
{
    // The link target is the label's visible text, so changing StaticText4's caption changes where
    // it points.
    services().openUrl(QUrl(StaticText4()->text()));
}

bool frmAbout::eventFilter(QObject* watched, QEvent* event)
{
    // Events for every other watched object pass to the base filter untouched.
    if (watched != StaticText4())
        return QuillDialog::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Enter:
        // After the cursor is set, the enter event still reaches the base filter below.
        StaticText4_MouseEnter();
        break;
    case QEvent::MouseButtonPress: {
        const QPoint p = static_cast<QMouseEvent*>(event)->position().toPoint();
        return StaticText4_MouseDown(p.x(), p.y());
    }
    case QEvent::MouseButtonRelease: {
        const QPoint p = static_cast<QMouseEvent*>(event)->position().toPoint();
        StaticText4_MouseUp(p.x(), p.y());
        // The release is consumed after the link opens, as the press is.
        return true;
    }
    default:
        break;
    }
    return QuillDialog::eventFilter(watched, event);
}

void frmAbout::reject()
{
    // Escape and closing the window run through the Close button's click, so they end in the same
    // accept as the button does.
    PushButton1()->click();
}
