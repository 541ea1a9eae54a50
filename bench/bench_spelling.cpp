// The spelling-word search on boards dealt as the game deals them: boards per second for the fast
// search and the plain reference on the same boards, the slowest board of the hostile lists, and the
// best requirement that three seconds of generation reach with each search.
#include "app/RandomSource.h"
#include "boards/LetterPool.h"
#include "boards/SpellingBoard.h"
#include "boards/SpellingSearch.h"

#include <QStringList>
#include <chrono>
#include <map>
#include <random>
#include <vector>
#include <benchmark/benchmark.h>

namespace {

using Clock = std::chrono::steady_clock;
using spelling::Captions;
using spelling::SearchResult;

enum class ListKind { Six10, Five100, Twenty100, Nested16, Runs, HostileA, HostileB, HostileC };

// Words of random letters, weighted as the Game A pool weights them.
QStringList randomWords(int count, int length, quint64 seed)
{
    const QStringList letters = letterpool::entries(0, {});
    std::mt19937_64 rng(seed);
    std::uniform_int_distribution<int> pick(0, int(letters.size()) - 1);
    QStringList out;
    for (int i = 0; i < count; ++i) {
        QString w;
        for (int k = 0; k < length; ++k)
            w += letters.at(pick(rng)).toLower();
        out.append(w);
    }
    return out;
}

QStringList listOf(ListKind kind)
{
    switch (kind) {
    case ListKind::Six10: return randomWords(10, 6, 1);
    case ListKind::Five100: return randomWords(100, 5, 2);
    case ListKind::Twenty100: return randomWords(100, 20, 3);
    case ListKind::Nested16: {
        QStringList out;
        for (int k = 1; k <= 16; ++k)
            out.append(QStringLiteral("abcdefghijklmnop").left(k));
        return out;
    }
    case ListKind::Runs: return {QStringLiteral("aaaaaa"), QStringLiteral("aa")};
    // 19 times "a", then "z", beside a run of ten: the plain search never ends on it.
    case ListKind::HostileA: {
        QStringList out(19, QStringLiteral("a"));
        out << QStringLiteral("z") << QString(10, QLatin1Char('a'));
        return out;
    }
    // Long runs of one letter ending in a letter the board holds once or twice: the walk tries
    // run after run of squares.
    case ListKind::HostileB: return {QString(39, QLatin1Char('a')) + QLatin1Char('b')};
    case ListKind::HostileC: return {QString(20, QLatin1Char('a')) + QStringLiteral("bb") + QString(20, QLatin1Char('a'))};
    }
    return {};
}

qint64 longest(const QStringList& list)
{
    qint64 n = 0;
    for (const QString& w : list)
        n = std::max<qint64>(n, w.toUcs4().size());
    return n;
}

// Deals boards one after another from one seeded source, as one level's generation does.
class Dealer {
public:
    Dealer(const QStringList& list, quint64 seed)
        : list_(list), pool_(QStringList{QString()} + letterpool::entries(2, list)), random_(seed),
          draws_(random_, pool_, pool_.size() - 1)
    {
    }
    const Captions& next()
    {
        spelling::dealBoard(state_, draws_, list_);
        return state_.captions;
    }

private:
    QStringList list_;
    QStringList pool_;
    StdRandomSource random_;
    boards::BoardDraws draws_;
    boards::BoardState state_;
};

struct Deck {
    QStringList list;
    qint64 passes;
    std::vector<Captions> boards;
};

const Deck& deck(ListKind kind)
{
    static std::map<ListKind, Deck> decks;
    auto it = decks.find(kind);
    if (it == decks.end()) {
        Deck d{listOf(kind), 0, {}};
        d.passes = longest(d.list);
        Dealer dealer(d.list, 17);
        for (int i = 0; i < 64; ++i)
            d.boards.push_back(dealer.next());
        it = decks.emplace(kind, std::move(d)).first;
    }
    return it->second;
}

SearchResult search(bool fast, const Captions& board, const QStringList& list, qint64 passes)
{
    return fast ? spelling::find(board, list, passes) : spelling::findLiteral(board, list, passes);
}

// Boards per second over the same 64 boards for either search; also the slowest board, the share of
// boards the budget cut short and their mean time, and the mean number of entries found.
void BM_Search(benchmark::State& state, ListKind kind, bool fast)
{
    const Deck& d = deck(kind);
    size_t i = 0;
    double worst = 0, found = 0, cut = 0, cutTime = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        const SearchResult r = search(fast, d.boards[i++ % d.boards.size()], d.list, d.passes);
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        worst = std::max(worst, ms);
        found += double(r.spellingMax + 1);
        if (r.cutShort) {
            ++cut;
            cutTime += ms;
        }
        benchmark::DoNotOptimize(r);
    }
    const double n = double(state.iterations());
    state.counters["boards_per_s"] = benchmark::Counter(n, benchmark::Counter::kIsRate);
    state.counters["worst_ms"] = worst;
    state.counters["mean_found"] = found / n;
    state.counters["cut_share"] = cut / n;
    state.counters["cut_board_ms"] = cut > 0 ? cutTime / cut : 0;
}

// One level's generation as the set-up runs it: boards until one holds every word or, once some
// board holds a word, three seconds have passed; the best count found is the requirement.
void BM_Generate3s(benchmark::State& state, ListKind kind, bool fast)
{
    const QStringList list = listOf(kind);
    const qint64 passes = longest(list);
    for (auto _ : state) {
        Dealer dealer(list, 29);
        qint64 best = -1, boards = 0;
        bool all = false;
        const auto start = Clock::now();
        // A list that no board holds ends at ten seconds, as the set-up's hard limit does.
        while (!all && Clock::now() - start <= std::chrono::seconds(best < 0 ? 10 : 3)) {
            const SearchResult r = search(fast, dealer.next(), list, passes);
            ++boards;
            best = std::max(best, r.spellingMax);
            all = r.allFound;
        }
        state.counters["requirement"] = double(best + 1);
        state.counters["of_words"] = double(list.size());
        state.counters["boards"] = double(boards);
        state.counters["all_found"] = all;
    }
}

} // namespace

BENCHMARK_CAPTURE(BM_Search, a_10x6_fast, ListKind::Six10, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Search, a_10x6_literal, ListKind::Six10, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Search, b_100x5_fast, ListKind::Five100, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Search, b_100x5_literal, ListKind::Five100, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Search, c_100x20_fast, ListKind::Twenty100, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Search, c_100x20_literal, ListKind::Twenty100, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Search, d_nested16_fast, ListKind::Nested16, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Search, d_nested16_literal, ListKind::Nested16, false)
    ->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_Search, e_runs_fast, ListKind::Runs, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Search, f_19a_z_10a_fast, ListKind::HostileA, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Search, f_39a_b_fast, ListKind::HostileB, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Search, f_20a_bb_20a_fast, ListKind::HostileC, true)->Unit(benchmark::kMicrosecond);

BENCHMARK_CAPTURE(BM_Generate3s, a_10x6_fast, ListKind::Six10, true)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_Generate3s, a_10x6_literal, ListKind::Six10, false)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_Generate3s, b_100x5_fast, ListKind::Five100, true)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_Generate3s, b_100x5_literal, ListKind::Five100, false)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_Generate3s, c_100x20_fast, ListKind::Twenty100, true)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_Generate3s, c_100x20_literal, ListKind::Twenty100, false)->Unit(benchmark::kSecond)->Iterations(1);
