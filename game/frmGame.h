#pragma once
// The game window: the whole of a game in play. Its methods are spread over several files by concern:
// frmGame.cpp (frame: layout, controls, painting), frmGameEntry.cpp (word entry and tile drawing),
// frmGameFlow.cpp (scoring, clock, levels, menu commands), frmGameBoards.cpp (board set-ups)
// and frmGameHighScore.cpp (the game-over high-score check).

#include "app/LetterClass.h"
#include "app/QuillWindow.h"
#include "app/SharedInstance.h"
#include "boards/BoardGeometry.h"
#include "game/cStar.h"

#include <QImage>
#include <QStringList>
#include <array>
#include <memory>
#include <vector>

class QAction;
class QComboBox;
class QLabel;
class QSlider;
class Canvas;
class GameTimer;
class ListBox;
class cWoodButton;

class frmGame : public QuillWindow {
    Q_OBJECT
public:
    static constexpr bool kVisibleWhenCreated = true;

    frmGame();
    ~frmGame() override;

    // ---- State (read by sibling windows and by tests) ----
    std::array<bool, board::kSlots> UsedLetter{};
    qint64 myLastLetterIndex = 0;
    qint64 myTime = 0;
    QStringList ratioLetters{QString()};
    qint64 myScore = 0;
    qint64 myLevel = 0;
    qint64 myLevelScore = 0;
    QImage ProgressImage;
    qint64 myLevelRequirement = 0;
    bool HadError = false;
    QString LetterStringIndexes;
    bool GameIsOver = false;
    qint64 myLevelBonus = 0;
    bool LevelIsOver = false;
    QImage myBoard;
    QImage myBoardBack;
    std::array<qint64, board::kSlots> myTileTypes{};
    std::array<qint64, board::kSlots> myTileLetters{};
    qint64 myLastSquareIndex = 0;
    std::vector<std::unique_ptr<LetterClass>> myLetters;   // slot 0 holds no square
    std::vector<std::unique_ptr<cStar>> mystars;

    // ---- Frame: layout, controls, menu wiring (frmGame.cpp) ----
    void Layout();
    void CreateControls();
    void _CreateControls0();
    void AddMenuHandlers(frmGame* window);

    Canvas* Canvas1() const;
    ListBox* ListBox1() const;
    GameTimer* Timer1() const;
    QLabel* StaticText4() const;
    QLabel* StaticText5() const;
    QLabel* StaticText3() const;
    cWoodButton* cWoodButton1() const;
    cWoodButton* cWoodButton2() const;
    Canvas* Canvas7() const;
    QSlider* Slider1() const;
    QComboBox* PopupMenu1() const;
    GameTimer* Timer2() const;
    QLabel* StaticText1() const;
    GameTimer* Timer3() const;
    GameTimer* Timer4() const;
    GameTimer* Timer5() const;

    // Menu-item accessors: the item of that name in the shared menu bar.
    QAction* menuItem(const QString& name) const;
    QAction* mnuPause() const;

    // Control handlers (frmGame.cpp unless noted)
    void Canvas1_Paint(QPainter& g, const QRect& area);
    bool ListBox1_CellTextPaint(QPainter& g, int row, int column, int x, int y);
    bool ListBox1_CellBackgroundPaint(QPainter& g, int row, int column, const QRect& cell);
    void Timer1_Action();
    void StaticText3_Open();
    void Canvas7_Paint(QPainter& g, const QRect& area);
    void Slider1_ValueChanged();
    void PopupMenu1_Change();
    void Timer3_Action();
    void Timer5_Action();
    void cWoodButton1_Click();   // frmGameEntry.cpp
    void cWoodButton2_Click();   // frmGameEntry.cpp
    void Timer2_Action();        // frmGameFlow.cpp
    void Timer4_Action();        // frmGameEntry.cpp

    // ---- Window events ----
    void Event_Open();                                // frmGameFlow.cpp
    void Event_MouseMove(qint64 X, qint64 Y);         // frmGameEntry.cpp
    bool Event_MouseDown(qint64 X, qint64 Y);         // frmGameEntry.cpp
    bool Event_KeyDown(const QString& key);           // frmGameEntry.cpp

    // ---- Menu commands (frmGameFlow.cpp) ----
    bool _mnuPause_Action();
    bool _mnuAbout_Action();
    bool _mnuMainForm_Action();
    bool _mnuShowHelp_Action();
    bool _mnuNewGame_Action();
    bool _mnuSounds_Action();
    bool _mnuBackMusic_Action();
    bool _FileQuit_Action();
    bool _mnuPrefs_Action();

    // ---- Word entry and tile drawing (frmGameEntry.cpp) ----
    void unSelectLetters();
    void SelectLetter(qint64 square);
    void RemoveLastLetter();
    const QImage* ReturnTile(qint64 square) const;
    qint64 GetSquareFromXY(qint64 X, qint64 Y) const;
    void newMouseEnter(qint64 square);
    void DrawTile(qint64 square, bool refresh);
    bool Check4Nearby(qint64 square) const;
    void DrawNearby(qint64 square, bool on);

    // ---- Scoring and game flow (frmGameFlow.cpp) ----
    void FillLetterRatios();
    qint64 ScoreWord();
    void SetupBoard();
    bool Check4LevelComplete() const;
    void NextLevel();
    void ShowTime();
    void DoLevelBonus();
    void NewGame();
    void Check4UseOnceTiles();

    // ---- Board set-ups (frmGameBoards.cpp) ----
    void SetupStyle1();
    void SetupStyle2();
    void SetupStyle3();
    bool FindAllSpellingWords(qint64 steps);

    // ---- High scores (frmGameHighScore.cpp) ----
    void Check4NewHighScore();

    // Redraws the progress bar from the level score and requirement, whatever Slider1 held.
    void redrawProgressBar();

    // Repaints one square's area, or the whole board, of Canvas1 from myBoard.
    void refreshBoard(const QRect& boardArea = QRect());

    void contentMousePress(QMouseEvent* e) override;
    void contentMouseMove(QMouseEvent* e) override;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void onClosing() override;

private:
    template <class T> T* control(const char* name) const;
};
