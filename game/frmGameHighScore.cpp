// The game-over high-score check.
#include "game/frmGame.h"

#include "app/Controls.h"
#include "app/Module1.h"
#include "scores/HighScoreRules.h"
#include "scores/frmNewHigh.h"

void frmGame::Check4NewHighScore()
{
    // A style with a high-score table gets a rank from findPlace, negative meaning no place; the
    // spelling-list style keeps one score instead, and only a strictly higher score replaces it.
    if (const QDomDocument* table = Module1::highScoresOf(Module1::myGameStyle).table) {
        const int place = highscores::findPlace(*table, myScore);
        if (place < 0)
            return;
        frmNewHigh* dialog = SharedInstance<frmNewHigh>::get();
        dialog->newHighIndex = place;
        dialog->newScore = myScore;
        // The word list is hidden under the dialog and shown again only if it has rows.
        ListBox1()->hide();
        repaint();
        Module1::PlaySound(QStringLiteral("clap"));
        services().execDialog(*dialog);
        if (ListBox1()->count() > 0) {
            ListBox1()->show();
            ListBox1()->repaint();
        }
    } else if (Module1::myGameStyle == gamestyle::SpellingList) {
        if (myScore <= Module1::SpellingHighScore)
            return;
        Module1::SpellingHighScore = myScore;
        Module1::ShowMessageBox(QStringLiteral("Congratulations, you earned a new spelling list high score!"), 0);
        // The record stays in memory either way; a failed write is reported rather than lost silently.
        if (!Module1::SaveSpellingSettings())
            Module1::ShowMessageBox(QStringLiteral("Error saving high scores!"), 1);
    }
}
