#pragma once
// The base of the two main windows (welcome and game): a fixed 775 x 540 content area under the
// shared menu bar, a backdrop picture, mouse events in content coordinates, menu commands bound by
// item name, and a close that only the program itself can make.

#include <QHash>
#include <QImage>
#include <QMainWindow>
#include <functional>

class QuillWindow;

class ContentArea : public QWidget {
    Q_OBJECT
public:
    explicit ContentArea(QuillWindow* owner);
    void setBackdrop(const QImage& image);
    const QImage& backdrop() const { return backdrop_; }

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    QuillWindow* owner_;
    QImage backdrop_;
};

class QuillWindow : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int kWidth = 775;
    static constexpr int kHeight = 540;

    explicit QuillWindow(QWidget* parent = nullptr);
    ~QuillWindow() override;

    ContentArea* content() const { return content_; }

    // Menu commands, bound by item name while this window is in front.
    void bindMenu(const QString& itemName, std::function<bool()> command);
    bool hasBinding(const QString& itemName) const { return bindings_.contains(itemName); }
    // Runs the command bound to the item; false when none is bound.
    bool runMenuCommand(const QString& itemName);

    // The main window in front: the last one activated or shown that is still open.
    static QuillWindow* front();
    static bool runFrontCommand(const QString& itemName);
    // Enables exactly the menu items the window in front binds, so an item that would do nothing
    // there is greyed out and its shortcut does nothing. Runs whenever the front window or its
    // bindings change.
    static void enableFrontItems();

    // Position of the content area's top-left corner on the screen.
    int Left() const;
    int Top() const;
    void setLeftTop(int left, int top);

    // Closes the window on the program's behalf: a window-manager close request is ignored unless
    // the window allows it.
    void closeByProgram();
    bool isClosing() const { return closing_; }

    // Content-area mouse events, in content coordinates.
    virtual void contentMousePress(QMouseEvent*) {}
    virtual void contentMouseMove(QMouseEvent*) {}
    virtual void contentMouseRelease(QMouseEvent*) {}

signals:
    // Emitted once when the window really closes, before onClosing().
    void closing();

protected:
    // Whether a window-manager close request closes this window.
    void setAcceptsWindowClose(bool accepts) { acceptsWindowClose_ = accepts; }
    // Runs once when the window really closes (by the program, or an accepted close request), after
    // `closing`.
    virtual void onClosing() {}

    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    ContentArea* content_;
    QHash<QString, std::function<bool()>> bindings_;
    bool acceptsWindowClose_ = true;
    bool programClose_ = false;
    bool closing_ = false;
};
