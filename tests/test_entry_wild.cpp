// The wild-letter picker, opened by a click on a wild tile and answered through the dialog seam.
#include "game/frmWild.h"
#include "tests/support/EntryHelpers.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>

using boardfixture::FakePictures;
using entrytest::RunningBoard;

namespace {

constexpr qint64 kWild = 45;   // row 3, two columns right of square 43

void send(QObject* target, QEvent::Type type, QPointF at = QPointF(10, 10))
{
    if (type == QEvent::Enter || type == QEvent::Leave) {
        QEvent e(type);
        QCoreApplication::sendEvent(target, &e);
        return;
    }
    QMouseEvent e(type, at, at, Qt::LeftButton, type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                  Qt::NoModifier);
    QCoreApplication::sendEvent(target, &e);
}

// Press on the letter's label, then release (anywhere: the press decides).
void choose(frmWild& picker, QChar letter, QPointF releaseAt = QPointF(10, 10))
{
    QLabel* label = picker.StaticText1(letter.unicode() - 64);
    send(label, QEvent::MouseButtonPress);
    send(label, QEvent::MouseButtonRelease, releaseAt);
}

QColor textColour(const QLabel* label) { return label->palette().color(QPalette::WindowText); }

} // namespace

class EntryWild : public RunningBoard {
protected:
    // Answers the next picker with the given steps; records the picker it saw.
    void answer(std::function<void(frmWild&)> steps)
    {
        testenv::onDialog([this, steps](QDialog& dialog) {
            auto* picker = qobject_cast<frmWild*>(&dialog);
            EXPECT_NE(picker, nullptr);
            seen.append(picker);
            if (picker)
                steps(*picker);
            return dialog.result();
        });
    }
    QList<QPointer<frmWild>> seen;
};

TEST_F(EntryWild, LayoutOfTheLetters)
{
    answer([this](frmWild& picker) {
        EXPECT_EQ(picker.windowTitle(), QStringLiteral("Wild Tile Letter"));
        EXPECT_EQ(picker.parentWidget(), game);   // centred over the game window
        EXPECT_NE(game->StaticText1(), picker.StaticText1(0));   // the game's own title label still answers
        EXPECT_EQ(picker.size(), QSize(360, 115));
        EXPECT_FALSE(picker.windowFlags() & Qt::WindowCloseButtonHint);
        ASSERT_EQ(picker.StaticText1Count(), 27);
        EXPECT_TRUE(picker.StaticText1(0)->isHidden());
        struct Place { int member; const char* letter; QPoint at; };
        const Place places[] = {{1, "A", {5, 5}},    {10, "J", {320, 5}}, {11, "K", {5, 40}},
                                {20, "T", {320, 40}}, {21, "U", {75, 75}}, {26, "Z", {250, 75}}};
        for (const Place& p : places) {
            const QLabel* label = picker.StaticText1(p.member);
            EXPECT_EQ(label->text(), QString::fromLatin1(p.letter));
            EXPECT_EQ(label->geometry(), QRect(p.at, QSize(35, 35))) << p.letter;
            EXPECT_FALSE(label->isHidden());
            EXPECT_TRUE(label->font().bold());
            EXPECT_EQ(textColour(label), QColor(Qt::black));
        }
        // The backdrop shows tile faces under the letters and the window colour elsewhere.
        EXPECT_EQ(picker.myBack.pixelColor(10, 10), FakePictures::face("tile2"));
        EXPECT_EQ(picker.myBack.pixelColor(260, 80), FakePictures::face("tile2"));
        EXPECT_EQ(qAlpha(picker.myBack.pixel(40, 80)), 0);    // beside the bottom row
        EXPECT_EQ(qAlpha(picker.myBack.pixel(2, 50)), 0);     // in the margin
        choose(picker, QLatin1Char('A'));
    });
    click(kWild);
    EXPECT_EQ(testenv::dialogsRun(), QStringList{"frmWild"});
}

TEST_F(EntryWild, ChoosingGivesTheSquareItsLetter)
{
    clickAll({41, 42, 43});   // XYZ; the wild tile is not next to 43
    testenv::sounds().clear();
    answer([this](frmWild& picker) {
        EXPECT_EQ(Module1::WildIndex, kWild);
        // Hovering: only the label under the mouse is blue.
        send(picker.StaticText1(3), QEvent::Enter);
        EXPECT_EQ(textColour(picker.StaticText1(3)), QColor(Qt::blue));
        EXPECT_EQ(textColour(picker.StaticText1(4)), QColor(Qt::black));
        send(picker.StaticText1(3), QEvent::Leave);
        EXPECT_EQ(textColour(picker.StaticText1(3)), QColor(Qt::black));
        // Nothing but a choice closes it: not Escape, not the window manager, not the background.
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(&picker, &escape);
        EXPECT_FALSE(picker.close());
        send(&picker, QEvent::MouseButtonPress, QPointF(40, 90));
        send(&picker, QEvent::MouseButtonRelease, QPointF(40, 90));
        EXPECT_EQ(SharedInstance<frmWild>::existing(), &picker);
        EXPECT_EQ(game->myLetters[kWild]->Caption, marks::kWild);
        // A release far outside the pressed label still chooses it.
        choose(picker, QLatin1Char('C'), QPointF(-200, 300));
        EXPECT_EQ(picker.result(), int(QDialog::Accepted));
        EXPECT_EQ(SharedInstance<frmWild>::existing(), nullptr);
        EXPECT_TRUE(testenv::sounds().isEmpty());   // the picker itself is silent
    });
    click(kWild);

    EXPECT_EQ(game->myLetters[kWild]->Caption, QStringLiteral("C"));
    EXPECT_EQ(game->myTileLetters[kWild], 2);
    EXPECT_EQ(game->myTileTypes[kWild], 0);
    EXPECT_EQ(state(kWild), 0);
    EXPECT_EQ(facePixel(kWild), FakePictures::face("tile2"));
    EXPECT_EQ(glyphPixel(kWild), FakePictures::glyph(2));
    EXPECT_EQ(testenv::sounds(), QStringList{"ohhh"});
    // The word is untouched, and the lettered tile joins it only as a neighbour of the last square.
    EXPECT_EQ(game->LetterStringIndexes, QStringLiteral("41,42,43,"));
    EXPECT_EQ(label(), QStringLiteral("XYZ"));
    EXPECT_FALSE(game->UsedLetter[kWild]);
    click(kWild);
    EXPECT_EQ(game->LetterStringIndexes, QStringLiteral("41,42,43,"));
    game->cWoodButton2_Click();
    click(kWild);
    EXPECT_EQ(label(), QStringLiteral("C"));
}

TEST_F(EntryWild, EveryWildTileGetsAFreshPicker)
{
    game->myLetters[100]->Caption = marks::kWild;
    game->myTileTypes[100] = tilekind::Wild;
    game->myTileLetters[100] = -1;
    answer([](frmWild& picker) {
        for (int j = 1; j <= 26; ++j)
            EXPECT_EQ(textColour(picker.StaticText1(j)), QColor(Qt::black)) << j;
        EXPECT_EQ(picker.StaticText1Count(), 27);
        send(picker.StaticText1(5), QEvent::Enter);   // left blue when this picker closes
        choose(picker, Module1::WildIndex == kWild ? QLatin1Char('A') : QLatin1Char('Z'));
    });
    click(kWild);
    click(100);
    ASSERT_EQ(seen.size(), 2);
    EXPECT_NE(seen[0].data(), seen[1].data());
    EXPECT_EQ(game->myTileLetters[kWild], 0);
    EXPECT_EQ(game->myTileLetters[100], 25);
    EXPECT_EQ(Module1::WildIndex, 100);   // kept after the close
}

TEST_F(EntryWild, AMessageIsWipedByTheClick)
{
    game->StaticText3()->setText(QStringLiteral("Invalid Word"));
    game->HadError = true;
    answer([](frmWild& picker) { choose(picker, QLatin1Char('E')); });
    click(kWild);
    EXPECT_EQ(label(), QString());
    EXPECT_TRUE(game->HadError);
}
