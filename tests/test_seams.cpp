#include "app/GameTimer.h"
#include "app/Module1.h"
#include "app/Seams.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

TEST(Seams, RandomRangesAreInclusiveAndSeedable)
{
    // Two sources built from the same seed must draw the same sequence, which the loop checks on
    // every draw.
    StdRandomSource a(7), b(7);
    bool sawLo = false, sawHi = false;
    // With 500 draws over three values, both ends of the range turn up whenever the range is
    // inclusive.
    for (int i = 0; i < 500; ++i) {
        const qint64 v = a.InRange(1, 3);
        EXPECT_EQ(v, b.InRange(1, 3));
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 3);
        sawLo |= v == 1;
        sawHi |= v == 3;
    }
    EXPECT_TRUE(sawLo && sawHi);
}

TEST(Seams, ScriptedRandomReplaysAndRecords)
{
    // The values passed to the constructor serve any range in order; a value scripted for one
    // range is used first when that exact range is asked for.
    ScriptedRandomSource r({5, 6});
    r.scriptRange(1, 100, {32});
    EXPECT_EQ(r.InRange(1, 100), 32);
    EXPECT_EQ(r.InRange(1, 10), 5);
    EXPECT_EQ(r.InRange(1, 10), 6);
    // Once both scripts are used up, the source still answers with a value inside the range.
    const qint64 fallback = r.InRange(1, 4);
    EXPECT_GE(fallback, 1);
    EXPECT_LE(fallback, 4);
    // Every call is recorded as a pair of its bounds, the fallback included, so there are four.
    ASSERT_EQ(r.calls().size(), 4);
    EXPECT_EQ(r.calls()[0], qMakePair(qint64(1), qint64(100)));
}

TEST(Seams, SoundsPlayOnlyWhileSwitchedOn)
{
    // A sound played while sounds are switched off is dropped, so only the second name is
    // recorded.
    Module1::UseSounds = false;
    Module1::PlaySound(QStringLiteral("blip"));
    Module1::UseSounds = true;
    Module1::PlaySound(QStringLiteral("huh"));
    EXPECT_EQ(testenv::sounds(), QStringList{QStringLiteral("huh")});
}

TEST(Seams, DialogsAreAnsweredWithoutAnEventLoop)
{
    Module1::ShowMessageBox(QStringLiteral("Hello"), 2);
    ASSERT_EQ(testenv::messages().size(), 1);
    EXPECT_EQ(testenv::messages()[0].actionText, QStringLiteral("Close Message"));
    EXPECT_EQ(testenv::messages()[0].icon, 2);
    EXPECT_TRUE(testenv::messages()[0].cancelText.isEmpty());

    // The reply is queued before Confirm runs, and Confirm returns it at once.
    testenv::answerMessages(DialogButton::Cancel);
    EXPECT_EQ(Module1::Confirm(QStringLiteral("Sure?"), QStringLiteral("Yes"), QStringLiteral("No")), DialogButton::Cancel);
    // Confirm uses icon 3 and its cancel text, where the plain message box has none.
    EXPECT_EQ(testenv::messages()[1].icon, 3);
    EXPECT_EQ(testenv::messages()[1].cancelText, QStringLiteral("No"));
}

TEST(Seams, DateTicksAndUrls)
{
    EXPECT_EQ(services().today(), QDate(2026, 12, 17));
    const qint64 t0 = services().ticks();
    EXPECT_GT(services().ticks(), t0);
    EXPECT_TRUE(services().openUrl(QUrl(QStringLiteral("https://example.org/"))));
    EXPECT_EQ(testenv::urlsOpened().size(), 1);
}

TEST(GameTimerModes, SingleTurnsItselfOffRepeatingStays)
{
    GameTimer single, repeating;
    int singles = 0, repeats = 0;
    QObject::connect(&single, &GameTimer::Action, [&] { ++singles; });
    QObject::connect(&repeating, &GameTimer::Action, [&] { ++repeats; });
    single.setPeriod(10);
    single.setMode(timermode::Single);
    repeating.setPeriod(15);
    repeating.setMode(timermode::Repeating);
    // fire() emits Action synchronously. A single-shot timer switches itself to Off after its one
    // firing; a repeating timer keeps its mode and period.
    single.fire();
    repeating.fire();
    repeating.fire();
    EXPECT_EQ(single.Mode(), timermode::Off);
    EXPECT_EQ(repeating.Mode(), timermode::Repeating);
    EXPECT_EQ(singles, 1);
    EXPECT_EQ(repeats, 2);
    EXPECT_EQ(repeating.Period(), 15);
}
