#pragma once
// The welcome screen's rules, free of widgets: the game-style rows, the dictionary string of the
// spelling style, the default high-score table and the composed backdrop.

#include <QImage>
#include <QString>
#include <QStringList>

namespace welcome {

// One row of the game-style chooser; the row's number is the game style.
struct StyleRow {
    const char* caption;
    QImage* (*icon)();   // the package picture shown on the chooser
};
// Rows 0 "Game A", 1 "Game B", 2 "Spelling List".
const QList<StyleRow>& styleRows();

// The spelling style's dictionary string: a space, then every entry as stored framed by spaces.
QString spellingDictionary(const QStringList& spellingList);

// The 775 x 540 welcome backdrop: the background at (0, 0), a black panel (92, 92, 592 x 356), the
// logo at (67, 70) with its white made transparent in place (the caller's picture keeps that), and the
// start-up board at (405, 175). A missing picture is left out.
QImage composeBackdrop(const QImage* background, QImage* logo, const QImage* startupBoard);

} // namespace welcome
