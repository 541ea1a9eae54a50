/*
 * Builds the welcome screen's widget-free pieces: a chooser table made once on first call, the
 * spelling style's dictionary string assembled entry by entry, and a backdrop painted in layers
 * onto a fresh white image.
 */
#include "windows/WelcomeRules.h"

#include "app/Assets.h"
#include "app/Vocabulary.h"

#include <QPainter>

namespace welcome {

const QList<StyleRow>& styleRows()
{
    static const QList<StyleRow> rows{
        {"Game A", &Assets::GameOptionA},
        {"Game B", &Assets::GameOptionB},
        {"Spelling List", &Assets::SpellingTile},
    };
    return rows;
}

QString spellingDictionary(const QStringList& spellingList)
{
    // An empty list yields just this leading space.
    QString words = QStringLiteral(" ");
    for (const QString& entry : spellingList)
        dict::appendFramed(words, entry);
    return words;
}

QImage composeBackdrop(const QImage* background, QImage* logo, const QImage* startupBoard)
{
    QImage back(775, 540, QImage::Format_ARGB32_Premultiplied);
    back.fill(Qt::white);
    QPainter g(&back);
    if (background)
        g.drawImage(0, 0, *background);
    // The drawing order is the layering: the panel covers the background, then the logo and the
    // board land on top.
    g.fillRect(92, 92, 592, 356, Qt::black);
    if (logo) {
        Assets::makeWhiteTransparent(*logo);
        g.drawImage(67, 70, *logo);
    }
    if (startupBoard)
        g.drawImage(405, 175, *startupBoard);
    return back;
}

} // namespace welcome
