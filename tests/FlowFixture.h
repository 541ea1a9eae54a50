/*
 * Puts the shared game window into a known state before each test: a seeded random source,
 * kBoard's letters on the non-ring squares, plain tiles, nothing selected and level 1. Tests may
 * swap in a scripted random source, retype squares and set a current word directly, then count the
 * draws the scripted source recorded. TearDown closes any game or welcome window and flushes
 * deferred deletions, so closed windows are deleted before the next test.
 */
#pragma once
// A game window for the game-flow tests, with a board loaded from rows of letters and the random
// source scripted per test. Timers are driven by calling their actions.

#include "app/Controls.h"
#include "app/GameTimer.h"
#include "app/Module1.h"
#include "app/Vocabulary.h"
#include "game/TileFaces.h"
#include "game/cWoodButton.h"
#include "game/frmGame.h"
#include "tests/support/TestEnv.h"
#include "windows/frmMain.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QSlider>
#include <gtest/gtest.h>

class FlowWindow : public ::testing::Test {
protected:
    // Letters only; QUIET on 52..56.
    static constexpr std::array<const char*, 10> kBoard{
        "ZOOABCDEFG", "HIJKLMNOPQ", "RSTUVWXYZA", "BCQUIETHIJ", "KLCATPQRST",
        "UVWXYZABCD", "EFGHIJKLMN", "OPQRSTUVWX", "YZABCDEFGH", "IJKLMNOPQR",
    };

    void SetUp() override
    {
        // A fixed seed makes draws that a test does not script repeat from run to run.
        Module1::r = std::make_unique<StdRandomSource>(7);
        w = SharedInstance<frmGame>::get();
        loadBoard();
    }

    void TearDown() override
    {
        if (frmGame* game = SharedInstance<frmGame>::existing())
            game->closeByProgram();
        if (frmMain* welcome = SharedInstance<frmMain>::existing())
            welcome->closeByProgram();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Replaces Module1::r. The returned reference is valid only until the source is replaced
    // again, for example by the next SetUp.
    ScriptedRandomSource& scriptRandom()
    {
        auto source = std::make_unique<ScriptedRandomSource>();
        ScriptedRandomSource& ref = *source;
        Module1::r = std::move(source);
        return ref;
    }

    // Every square as the rows give it, the ring holes; plain tiles, nothing selected, level 1.
    void loadBoard(const std::array<const char*, 10>& rows = kBoard)
    {
        for (int s = 1; s <= board::kSquares; ++s) {
            LetterClass& square = *w->myLetters[s];
            // Ring squares get the hole mark. Every other square takes the character at its row
            // and column, both counted from 1.
            square.Caption = board::isRing(s)
                ? marks::kHole
                : QString(QLatin1Char(rows[board::rowOf(s) - 1][board::colOf(s) - 1]));
            square.Type = displaystate::Normal;
            w->myTileTypes[s] = tilekind::Plain;
            // The letter index comes from the caption, as at a real set-up.
            w->myTileLetters[s] = tiles::letterIndexAtSetUp(square.Caption);
            w->UsedLetter[s] = false;
        }
        w->myLevel = 1;
        w->myTime = 180;
        w->GameIsOver = false;
        w->LevelIsOver = false;
        w->LetterStringIndexes.clear();
        // -1 stands for no previous letter until selectWord sets one.
        w->myLastLetterIndex = -1;
        w->StaticText3()->clear();
    }

    void setKind(std::initializer_list<int> squares, qint64 kind)
    {
        for (int s : squares)
            w->myTileTypes[s] = kind;
    }

    // The current word on these squares, in this order.
    void selectWord(std::initializer_list<int> squares)
    {
        QString text;
        for (int s : squares) {
            w->UsedLetter[s] = true;
            w->myLetters[s]->Type = displaystate::Selected;
            // Indexes form a comma-terminated list: squares 52 then 53 give "52,53,".
            w->LetterStringIndexes += QString::number(s) + QLatin1Char(',');
            w->myLastLetterIndex = s;
            text += w->myLetters[s]->Caption;
        }
        w->StaticText3()->setText(text);
    }

    static qsizetype countCalls(const ScriptedRandomSource& random, qint64 lo, qint64 hi)
    {
        // Counts only recorded draws with exactly this lo and hi.
        return std::count(random.calls().begin(), random.calls().end(), QPair<qint64, qint64>(lo, hi));
    }

    bool paused() const { return w->mnuPause()->isChecked(); }

    frmGame* w = nullptr;
};
