#pragma once
// The high-score table window: a black box without a title bar showing the chosen style's table
// (or the spelling record) in three centred columns, closed by "OK", Return or Escape.

#include "app/QuillDialog.h"
#include "app/SharedInstance.h"

#include <QTableWidget>
#include <functional>

class QPushButton;

// A three-column list whose every cell position, rows below the last one included, gets the
// window's cell background.
class HighScoreList : public QTableWidget {
    Q_OBJECT
public:
    explicit HighScoreList(QWidget* parent = nullptr);
    int DefaultRowHeight = 18;
    std::function<bool(QPainter&, int row, int column, const QRect& cell)> CellBackgroundPaint;

protected:
    void paintEvent(QPaintEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
};

class frmShowHigh : public QuillDialog {
    Q_OBJECT
public:
    static constexpr bool kVisibleWhenCreated = false;

    frmShowHigh();

    void Layout();
    void CreateControls();
    void _CreateControls0();
    HighScoreList* ListBox1() const;
    QPushButton* PushButton1() const;

    bool ListBox1_CellBackgroundPaint(QPainter& g, int row, int column, const QRect& cell);
    void ListBox1_Open();
    void PushButton1_Action();
    void Event_Open();

protected:
    void reject() override;   // Escape means OK
};
