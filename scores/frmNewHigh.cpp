#include "scores/frmNewHigh.h"

#include "app/DesignTable.h"
#include "app/Module1.h"
#include "game/frmGame.h"
#include "scores/HighScoreRules.h"

#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

namespace {

const QList<ControlSpec>& design()
{
    static const QList<ControlSpec> table = [] {
        QList<ControlSpec> t;
        ControlSpec score{.name = "StaticText1", .kind = "Label", .geometry = {7, 33, 184, 25}, .caption = "Score"};
        score.fontSize = 12;
        score.bold = true;
        score.textColor = Qt::white;
        score.alignment = Qt::AlignCenter;
        t << score;
        ControlSpec name{.name = "StaticText2", .kind = "Label", .geometry = {6, 65, 44, 20}, .caption = "Name:"};
        name.fontSize = 12;
        name.textColor = Qt::white;
        name.alignment = Qt::AlignLeft | Qt::AlignVCenter;
        t << name;
        ControlSpec field{.name = "EditField1", .kind = "TextField", .geometry = {54, 64, 136, 22}};
        field.fontSize = 12;
        field.settings = [](QObject* o) {
            auto* e = static_cast<QLineEdit*>(o);
            QPalette pal = e->palette();
            pal.setColor(QPalette::Text, Qt::black);
            pal.setColor(QPalette::Base, Qt::white);
            e->setPalette(pal);
        };
        t << field;
        ControlSpec ok{.name = "PushButton1", .kind = "PushButton", .geometry = {65, 98, 69, 22}, .caption = "OK"};
        ok.settings = [](QObject* o) {
            auto* b = static_cast<QPushButton*>(o);
            b->setDefault(true);
            b->setAutoDefault(true);
        };
        t << ok;
        ControlSpec heading{.name = "StaticText3", .kind = "Label", .geometry = {7, 7, 184, 25}, .caption = "New High Score"};
        heading.fontSize = 18;
        heading.bold = true;
        heading.textColor = QColor(255, 0, 0);
        heading.alignment = Qt::AlignCenter;
        t << heading;
        return t;
    }();
    return table;
}

} // namespace

frmNewHigh::frmNewHigh()
{
    Layout();
    CreateControls();
}

void frmNewHigh::Layout()
{
    setWindowTitle(QStringLiteral("New High Score"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setModal(true);
    setFixedSize(200, 130);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
    setAutoFillBackground(true);
}

void frmNewHigh::CreateControls()
{
    _CreateControls0();
}

void frmNewHigh::_CreateControls0()
{
    buildControls(this, design(), [this](const QString& name, QObject* control) {
        if (name == QLatin1String("PushButton1"))
            connect(static_cast<QPushButton*>(control), &QPushButton::clicked, this, &frmNewHigh::PushButton1_Action);
    });
}

QLabel* frmNewHigh::StaticText1() const { return findChild<QLabel*>(QStringLiteral("StaticText1")); }
QLabel* frmNewHigh::StaticText2() const { return findChild<QLabel*>(QStringLiteral("StaticText2")); }
QLineEdit* frmNewHigh::EditField1() const { return findChild<QLineEdit*>(QStringLiteral("EditField1")); }
QPushButton* frmNewHigh::PushButton1() const { return findChild<QPushButton*>(QStringLiteral("PushButton1")); }
QLabel* frmNewHigh::StaticText3() const { return findChild<QLabel*>(QStringLiteral("StaticText3")); }

void frmNewHigh::Event_Open()
{
    frmGame* game = SharedInstance<frmGame>::get();
    move(game->Left() + 475, game->Top() + 205);
    StaticText1()->setText(QString::number(game->myScore));
    EditField1()->setText(Module1::LastHighScoreName);
}

void frmNewHigh::PushButton1_Action()
{
    const QString name = highscores::cleanName(EditField1()->text());
    if (name.isEmpty()) {
        Module1::ShowMessageBox(QStringLiteral("Give yourself some credit!"), 0);
        return;
    }
    Module1::LastHighScoreName = name;
    if (QDomDocument* table = Module1::highScoresOf(Module1::myGameStyle).table) {
        const QString date = highscores::shortDate(QLocale::system(), services().today());
        if (highscores::insertEntry(*table, int(newHighIndex), name, newScore, date))
            Module1::SaveHighScores();
    }
    accept();
}

void frmNewHigh::reject()
{
    PushButton1_Action();
}
