// The game flow's hot paths: scoring a word, and one clock tick on a board full of change and
// dissolve tiles (the tick at 2:30 runs both the change and the dissolve pass).
#include "app/GameTimer.h"
#include "app/Module1.h"
#include "app/SharedInstance.h"
#include "game/TileKinds.h"
#include "game/frmGame.h"

#include <QLabel>
#include <benchmark/benchmark.h>

namespace {

frmGame* openGame()
{
    Module1::r = std::make_unique<StdRandomSource>(2026);
    frmGame* w = SharedInstance<frmGame>::get();
    w->Timer1()->setMode(timermode::Off);
    return w;
}

// Every playable square a lettered special tile: change and dissolve tiles in a checkerboard.
void fillWithSpecialTiles(frmGame& w)
{
    for (int s = board::kFirstPlayable; s <= board::kLastPlayable; ++s) {
        if (!board::isPlayable(s))
            continue;
        w.myLetters[s]->Caption = QString(QChar(u'A' + s % 26));
        w.myTileLetters[s] = s % 26;
        w.myTileTypes[s] = (board::rowOf(s) + board::colOf(s)) % 2 ? tilekind::Change : tilekind::Dissolve;
    }
}

void BM_ScoreWord(benchmark::State& state)
{
    frmGame* w = openGame();
    fillWithSpecialTiles(*w);
    // A ten-letter word along the top edge, beside the ring's holes.
    QString word;
    for (int s = 14; s <= 23; ++s) {
        w->UsedLetter[s] = true;
        word += w->myLetters[s]->Caption;
    }
    w->StaticText3()->setText(word);
    w->myLevel = 7;
    for (auto _ : state)
        benchmark::DoNotOptimize(w->ScoreWord());
}
BENCHMARK(BM_ScoreWord)->Unit(benchmark::kMicrosecond);

void BM_ShowTimeTick(benchmark::State& state)
{
    frmGame* w = openGame();
    Module1::UseSounds = true;
    for (auto _ : state) {
        state.PauseTiming();
        fillWithSpecialTiles(*w);
        w->myTime = 150;
        state.ResumeTiming();
        w->ShowTime();
    }
}
BENCHMARK(BM_ShowTimeTick)->Unit(benchmark::kMicrosecond);

} // namespace
