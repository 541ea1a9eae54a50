// Word entry costs that fall inside one frame: a pointer move over the board, one flash-timer tick
// with ten flashes running, and judging a submitted word against the whole dictionary.
#include "app/Assets.h"
#include "app/GameTimer.h"
#include "app/Module1.h"
#include "app/Vocabulary.h"
#include "game/TileFaces.h"
#include "game/WordRules.h"
#include "game/frmGame.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

const QStringList kFaces{"tile2", "questiontile", "changetile", "desolvetile2", "oneusetile", "usechangetile",
                         "timetile", "selectedtile", "goodtile", "badtile", "yellowtile"};

// Drawing costs the same whatever the pictures hold; where the package lacks them, plain pictures of
// the same sizes stand in, so the benchmark measures real drawing.
void ensurePictures()
{
    if (Assets::tile2())
        return;
    static QTemporaryDir dir;
    const QString resources = dir.path() + QStringLiteral("/Resources");
    QDir().mkpath(resources);
    for (const QString& name : kFaces) {
        QImage face(35, 35, QImage::Format_ARGB32);
        face.fill(QColor(40 + 15 * int(kFaces.indexOf(name)), 90, 60));
        face.save(resources + QLatin1Char('/') + name + QStringLiteral(".png"));
    }
    QImage back(775, 540, QImage::Format_ARGB32);
    back.fill(QColor(120, 80, 20));
    back.save(resources + QStringLiteral("/background2.png"));
    QFile::copy(Assets::resourcesDir() + QStringLiteral("/words310.txt"), resources + QStringLiteral("/words310.txt"));
    Assets::setPackageDir(dir.path());
    if (Module1::mypLetters.isNull()) {
        Module1::mypLetters = QImage(945, 35, QImage::Format_ARGB32_Premultiplied);
        Module1::mypLetters.fill(Qt::transparent);
    }
    for (int frame = 0; frame < 9; ++frame)
        if (Module1::aniStar[frame].isNull()) {
            Module1::aniStar[frame] = QImage(75, 75, QImage::Format_ARGB32_Premultiplied);
            Module1::aniStar[frame].fill(QColor(250, 220, 40, 160));
        }
}

// A running game on a full board of letters, its timers stopped so nothing else draws.
frmGame& openBoard()
{
    ensurePictures();
    if (!Module1::r)
        Module1::r = services().makeRandom();
    frmGame& game = *SharedInstance<frmGame>::get();
    for (GameTimer* timer : game.findChildren<GameTimer*>())
        timer->setMode(timermode::Off);
    for (qint64 s = 1; s <= board::kSquares; ++s) {
        const bool playable = board::isPlayable(int(s));
        const QChar letter = QChar('A' + int(s % 26));
        game.myLetters[size_t(s)]->Caption = playable ? QString(letter) : marks::kHole;
        game.myLetters[size_t(s)]->Type = displaystate::Normal;
        game.myTileTypes[size_t(s)] = tilekind::Plain;
        game.myTileLetters[size_t(s)] = tiles::letterIndexAtSetUp(game.myLetters[size_t(s)]->Caption);
    }
    game.GameIsOver = game.LevelIsOver = false;
    game.mnuPause()->setChecked(false);
    game.unSelectLetters();
    game.myLastSquareIndex = -1;
    game.myBoard = game.myBoardBack.isNull() ? QImage(350, 350, QImage::Format_ARGB32_Premultiplied) : game.myBoardBack;
    for (qint64 s = 1; s <= board::kSquares; ++s)
        game.DrawTile(s, false);
    return game;
}

QPoint centre(qint64 square)
{
    return QPoint(board::squareLeft(int(square)) + 17, board::squareTop(int(square)) + 17);
}

} // namespace

// One pointer move onto another square with a word in progress and hints on: the square left takes
// its hint look back, the square entered its hover look, each redrawn with its own refresh. With
// argument 1 the repaint that follows on the event loop is counted too.
static void BM_MouseMoveOverBoard(benchmark::State& state)
{
    frmGame& game = openBoard();
    Module1::ShowPlays = true;
    Module1::ShowFlash = false;
    for (qint64 s : {64, 65, 66})
        game.SelectLetter(s);
    const QPoint a = centre(67), b = centre(68);   // a neighbour of the last square, and a square beyond
    bool toA = true;
    for (auto _ : state) {
        const QPoint p = toA ? a : b;
        game.Event_MouseMove(p.x(), p.y());
        if (state.range(0))
            QCoreApplication::processEvents();
        toA = !toA;
    }
    game.unSelectLetters();
}
BENCHMARK(BM_MouseMoveOverBoard)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// One flash-timer tick with ten flashes running; every ninth tick also ends and erases all ten.
static void BM_Timer4TickTenFlashes(benchmark::State& state)
{
    frmGame& game = openBoard();
    const qint64 tiles[10] = {14, 27, 40, 53, 66, 79, 92, 105, 118, 131};
    auto refill = [&] {
        game.mystars.clear();
        for (qint64 tile : tiles) {
            auto star = std::make_unique<cStar>();
            star->Tile = tile;
            game.mystars.push_back(std::move(star));
        }
    };
    refill();
    for (auto _ : state) {
        if (game.mystars.empty()) {
            state.PauseTiming();
            refill();
            state.ResumeTiming();
        }
        game.Timer4_Action();
        if (state.range(0))
            QCoreApplication::processEvents();
    }
    game.mystars.clear();
}
BENCHMARK(BM_Timer4TickTenFlashes)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

namespace {

// The full dictionary plus 500 added words, as "Play Game" builds it.
const QString& fullDictionary()
{
    static const QString words = [] {
        ensurePictures();
        QString text = dict::framed(Assets::words310());
        for (int i = 0; i < 500; ++i)
            text += QStringLiteral(" added%1 ").arg(i);
        return text;
    }();
    return words;
}

} // namespace

// Judging a submitted word: length, dictionary lookup, the found words and the level rule.
// Argument 0 looks up a dictionary word, 1 an added word, 2 a word that is not there.
static void BM_JudgeSubmittedWord(benchmark::State& state)
{
    const QString& dictionary = fullDictionary();
    const char* words[] = {"QUARTZ", "ADDED499", "QZXWV"};
    wordrules::Submission word;
    word.labelText = QString::fromLatin1(words[state.range(0)]);
    word.lastCaption = word.labelText.right(1);
    word.hasSquares = true;
    const QStringList found{"CAT", "DOGS", "EAGLE", "FROG", "HELLO", "WORDS", "LETTER", "TILES"};
    state.SetLabel(QStringLiteral("%1 characters").arg(dictionary.size()).toStdString());
    for (auto _ : state)
        benchmark::DoNotOptimize(wordrules::judge(word, found, dictionary));
}
BENCHMARK(BM_JudgeSubmittedWord)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// The first lookup in a fresh copy of `dictionary`, which indexes it anew.
static void timeFirstLookups(benchmark::State& state, const QString& dictionary)
{
    for (auto _ : state) {
        state.PauseTiming();
        QString fresh = dictionary;
        fresh.detach();
        state.ResumeTiming();
        benchmark::DoNotOptimize(wordrules::inDictionary(fresh, QStringLiteral("quartz")));
    }
}

// The one-time cost of indexing a new dictionary string, paid by the first word judged after it
// changes.
static void BM_DictionaryIndexFirstLookup(benchmark::State& state)
{
    timeFirstLookups(state, fullDictionary());
}
BENCHMARK(BM_DictionaryIndexFirstLookup)->Unit(benchmark::kMillisecond);

// What the indexed lookup replaces: a case-insensitive scan of the whole string.
static void BM_DictionaryScanIgnoringCase(benchmark::State& state)
{
    const QString& dictionary = fullDictionary();
    for (auto _ : state)
        benchmark::DoNotOptimize(dictionary.contains(QStringLiteral(" qzxwv "), Qt::CaseInsensitive));
}
BENCHMARK(BM_DictionaryScanIgnoringCase)->Unit(benchmark::kMicrosecond);

// Indexing a dictionary string whose added words are one word repeated (argument: the copies), as
// "Play Game" builds it from such an "AddedWords.txt"; the first word judged pays for it.
static void BM_DictionaryIndexRepeatedAddedWords(benchmark::State& state)
{
    const QString dictionary = dict::framed(Assets::words310()) + QStringLiteral(" aardvark ").repeated(state.range(0));
    timeFirstLookups(state, dictionary);
}
BENCHMARK(BM_DictionaryIndexRepeatedAddedWords)->Arg(2000)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond);
