/*
 * Gives each main window a fixed content area that draws a backdrop and passes its mouse events to
 * the window's virtual hooks. A static list holds the open windows in the order they were last
 * shown or activated. The window in front, taken from the active window or from that list, decides
 * which menu items are enabled and which bound command a menu item runs. A close runs its work
 * once.
 */
#include "app/QuillWindow.h"

#include "app/MenuBar1.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLayout>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

namespace {
QList<QPointer<QuillWindow>>& openWindows()
{
    // Oldest first, so the newest front candidate is last; an entry becomes null when its window
    // is deleted.
    static QList<QPointer<QuillWindow>> windows;
    return windows;
}

void bringToFront(QuillWindow* w)
{
    auto& list = openWindows();
    // Removing before appending keeps each window in the list once, at its newest place.
    list.removeAll(w);
    list.removeAll(nullptr);
    list.append(w);
    QuillWindow::enableFrontItems();
}
} // namespace

ContentArea::ContentArea(QuillWindow* owner) : QWidget(owner), owner_(owner)
{
    setFixedSize(QuillWindow::kWidth, QuillWindow::kHeight);
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
}

void ContentArea::setBackdrop(const QImage& image)
{
    backdrop_ = image;
    update();
}

void ContentArea::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!backdrop_.isNull())
        p.drawImage(0, 0, backdrop_);
}

void ContentArea::mousePressEvent(QMouseEvent* e) { owner_->contentMousePress(e); }
void ContentArea::mouseMoveEvent(QMouseEvent* e) { owner_->contentMouseMove(e); }
void ContentArea::mouseReleaseEvent(QMouseEvent* e) { owner_->contentMouseRelease(e); }

QuillWindow::QuillWindow(QWidget* parent) : QMainWindow(parent), content_(new ContentArea(this))
{
    setCentralWidget(content_);
    auto pal = palette();
    pal.setColor(QPalette::Window, QColor(128, 64, 0));
    setPalette(pal);
    setAutoFillBackground(true);
    menuBar1().attachTo(menuBar());
    styleMenuBar(menuBar());
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

QuillWindow::~QuillWindow()
{
    openWindows().removeAll(this);
}

void QuillWindow::bindMenu(const QString& itemName, std::function<bool()> command)
{
    bindings_.insert(itemName, std::move(command));
    if (front() == this)
        enableFrontItems();
}

bool QuillWindow::runMenuCommand(const QString& itemName)
{
    auto it = bindings_.find(itemName);
    if (it == bindings_.end())
        return false;
    return it.value()();
}

QuillWindow* QuillWindow::front()
{
    auto& list = openWindows();
    // The active window wins over the list order; a closing window is skipped because it may still
    // be active while its close runs.
    if (auto* active = qobject_cast<QuillWindow*>(QApplication::activeWindow()); active && !active->closing_)
        return active;
    for (auto it = list.crbegin(); it != list.crend(); ++it)
        if (*it && !(*it)->closing_)
            return *it;
    return nullptr;
}

void QuillWindow::enableFrontItems()
{
    const QuillWindow* w = front();
    menuBar1().enableItems([w](const QString& name) { return w && w->hasBinding(name); });
}

bool QuillWindow::runFrontCommand(const QString& itemName)
{
    if (QuillWindow* w = front())
        return w->runMenuCommand(itemName);
    return false;
}

int QuillWindow::Left() const { return content_->mapToGlobal(QPoint(0, 0)).x(); }
int QuillWindow::Top() const { return content_->mapToGlobal(QPoint(0, 0)).y(); }

void QuillWindow::setLeftTop(int left, int top)
{
    // The offset is the frame and menu bar above and to the left of the content: with pos
    // (100,100) and content at (108,140), setLeftTop(200,200) moves the window to (192,160).
    const QPoint offset = content_->mapToGlobal(QPoint(0, 0)) - pos();
    move(left - offset.x(), top - offset.y());
}

void QuillWindow::closeByProgram()
{
    programClose_ = true;
    close();
}

void QuillWindow::closeEvent(QCloseEvent* e)
{
    if (!programClose_ && !acceptsWindowClose_) {
        e->ignore();
        return;
    }
    e->accept();
    // closing_ is set before enableFrontItems, so front() already passes over this window and the
    // menu shows the next window's items.
    if (!closing_) {
        closing_ = true;
        openWindows().removeAll(this);
        enableFrontItems();
        emit closing();
        onClosing();
    }
}

void QuillWindow::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && !closing_)
        bringToFront(this);
    QMainWindow::changeEvent(e);
}

void QuillWindow::showEvent(QShowEvent* e)
{
    if (!closing_)
        bringToFront(this);
    QMainWindow::showEvent(e);
}
