#pragma once
// The welcome window: the game-style chooser, "Play Game", "View High Scores" and the menu commands
// answered while it is in front. It and the game window replace each other at the same place.

#include "app/QuillWindow.h"
#include "app/SharedInstance.h"

#include <QImage>

class Canvas;
class QLabel;
class QToolButton;

class frmMain : public QuillWindow {
    Q_OBJECT
public:
    static constexpr bool kVisibleWhenCreated = true;

    frmMain();

    QImage myBack;   // the composed backdrop, made when the window opens

    void Layout();
    void CreateControls();
    void _CreateControls0();

    QToolButton* BevelButton1() const;
    QToolButton* BevelButton2() const;
    QLabel* StaticText1() const;
    Canvas* Canvas1() const;
    QToolButton* BevelButton5() const;

    void BevelButton1_Open();
    void BevelButton1_Action();
    void BevelButton2_Open();
    void BevelButton2_Action();
    void BevelButton5_Open();
    void BevelButton5_Action();

    void AddMenuHandlers(frmMain* window);
    void Event_Open();

    bool _mnuAbout_Action();
    bool _mnuNewGame_Action();
    bool _mnuShowHelp_Action();
    bool _mnuSounds_Action();
    bool _mnuBackMusic_Action();
    bool _FileQuit_Action();
    bool _mnuClearHighs_Action();
    bool _mnuAddWord_Action();
    bool _mnuSpellingList_Action();
    bool _mnuPrefs_Action();

    // The style chooser's pop-up rows: the chosen row (MenuValue) and a row's text (List).
    qint64 MenuValue() const;
    void setMenuValue(qint64 row);
    QString List(qint64 row) const;

private:
    void showChosenStyle();
    void setBevelButtonsEnabled(bool enabled);
    void openGameHere();
};
