#pragma once
// The About window: the program's name, version, copyright and pictures on one tab, the maker's
// contact details on another; the web address opens in the browser.

#include "app/QuillDialog.h"
#include "app/SharedInstance.h"

class Canvas;
class QLabel;
class QPushButton;
class QTabWidget;

class frmAbout : public QuillDialog {
    Q_OBJECT
public:
    static constexpr bool kVisibleWhenCreated = false;
    frmAbout();

    void Layout();
    void CreateControls();
    void _CreateControls0();

    QPushButton* PushButton1() const;
    QTabWidget* TabPanel1() const;
    QLabel* lblCopyright() const;
    QLabel* StaticText2() const;
    QLabel* StaticText3() const;
    QLabel* StaticText4() const;
    QLabel* StaticText7() const;
    Canvas* Canvas1() const;
    QLabel* StaticText8() const;
    Canvas* Canvas2() const;
    Canvas* Canvas3() const;
    QLabel* StaticText15() const;
    QLabel* StaticText14() const;
    QLabel* StaticText13() const;
    QLabel* StaticText12() const;
    QLabel* StaticText11() const;
    QLabel* StaticText10() const;
    QLabel* StaticText9() const;

    void PushButton1_Action();
    void StaticText4_MouseUp(qint64 X, qint64 Y);
    bool StaticText4_MouseDown(qint64 X, qint64 Y);
    void StaticText4_MouseEnter();
    void Event_Open();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Escape presses "Close", the cancel button.
    void reject() override;

private:
    void showTabPage(int index);
};
