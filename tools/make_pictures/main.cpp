// make_pictures: draws every picture the game loads by name.
//
//   make_pictures OUT_DIR [--preview DIR]
//
// OUT_DIR receives the PNGs. --preview DIR writes mock screens composed the way
// the game composes them, for checking the art by eye.

#include "Pictures.h"

#include <QDir>
#include <QGuiApplication>
#include <QPainter>

#include <cstdio>
#include <map>

namespace {

bool fullyOpaque(const QImage& img)
{
    for (int y = 0; y < img.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            if (qAlpha(line[x]) != 255)
                return false;
        }
    }
    return true;
}

bool savePicture(const QImage& img, const QString& path)
{
    // Opaque pictures are stored without an alpha channel.
    const QImage out = img.convertToFormat(fullyOpaque(img) ? QImage::Format_RGB32 : QImage::Format_ARGB32);
    return out.save(path, "PNG");
}

// What the game does with "Letters": the picture is its own grey mask.
QImage selfMasked(const QImage& img)
{
    // Each pixel keeps its colour and takes 255 minus its grey level as alpha. Black (grey 0)
    // becomes fully opaque, white becomes fully transparent, and mid grey 128 gets alpha 127.
    QImage out = img.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            line[x] = (line[x] & 0x00ffffffu) | (unsigned(255 - qGray(line[x])) << 24);
    }
    return out;
}

// What the welcome window does with "Logo3": pure white is not drawn.
QImage whiteClear(const QImage& img)
{
    QImage out = img.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            // Alpha is masked off before the test, so only exact 0xFFFFFF counts; a near-white
            // pixel such as 0xFEFFFF stays as it is. Cleared pixels become transparent black.
            if ((line[x] & 0x00ffffffu) == 0x00ffffffu)
                line[x] = 0;
        }
    }
    return out;
}

// The stars' colour row with its mask row folded into alpha.
QImage starFrame(const QImage& stars, int frame)
{
    // The sheet holds 75x75 colour frames along its top row and matching mask frames directly
    // below, at y 75 to 149. Frame 3 reads x 225 to 299 from both rows, so the sheet must be at
    // least 75 * (frame + 1) wide and 150 tall.
    QImage out = stars.copy(75 * frame, 0, 75, 75).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < 75; ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < 75; ++x) {
            const int a = 255 - qGray(stars.pixel(75 * frame + x, 75 + y));
            line[x] = (line[x] & 0x00ffffffu) | (unsigned(a) << 24);
        }
    }
    return out;
}

// Every picture is looked up with at(), which throws std::out_of_range for a missing name, so this
// needs the full set that main produced.
void writePreviews(const std::map<QString, QImage>& pics, const QString& dir)
{
    QDir().mkpath(dir);
    // The letter strip is read in 35-pixel cells: 0 to 25 for A to Z, and 26 for the wild '?'.
    const QImage letters = selfMasked(pics.at("Letters"));

    // Game screen: a board with every tile kind, some holes, a word in progress.
    QImage game = pics.at("background2").copy();
    {
        QPainter p(&game);
        // The two tables are parallel, character for character: rows gives the letter and kinds
        // gives the tile face.
        const char* rows[10] = {"QUILLMEREA", "WORD#SPELL", "##TIMEOVER", "PLAY#GAMES", "??CHANGE##",
                                "ONEUSETILE", "DISSOLVE#A", "BONUSLEVEL", "HINT#GOOD#", "STARFLASH#"};
        const char* kinds[10] = {"0000000000", "3330#00000", "##00009000", "0000#50000", "44000000##",
                                 "7770088000", "6666600#00", "0000000000", "1222#00000", "0000000000"};
        // 0 plain, 3 selected, 4 wild, 5 change, 6 dissolve, 7 one-use, 8 use-change, 9 time,
        // 1 good hover, 2 hint, and "#" in rows: a hole.
        const std::map<char, QString> face = {{'0', "tile2"},      {'3', "selectedtile"}, {'4', "questiontile"},
                                              {'5', "changetile"}, {'6', "desolvetile2"}, {'7', "oneusetile"},
                                              {'8', "usechangetile"}, {'9', "timetile"},  {'1', "goodtile"},
                                              {'2', "yellowtile"}};
        for (int r = 0; r < 10; ++r) {
            for (int c = 0; c < 10; ++c) {
                const char ch = rows[r][c];
                if (ch == '#')
                    continue;
                // The board starts at (95, 95) with a 35-pixel pitch, so row 2, column 3 lands at
                // (200, 165).
                const int x = 95 + 35 * c, y = 95 + 35 * r;
                // Where kinds has '#' under a letter, the tile falls back to the plain face '0'.
                p.drawImage(x, y, pics.at(face.at(kinds[r][c] == '#' ? '0' : kinds[r][c])));
                // A letter maps to its alphabet index, so 'Q' is cell 16 at source x 560.
                const int cell = ch == '?' ? 26 : ch - 'A';
                p.drawImage(QPoint(x, y), letters, QRect(35 * cell, 0, 35, 35));
            }
        }
        // Subtracting 20 centres the 75-pixel star over the 35-pixel tile at row 1, column 2,
        // because (35 - 75) / 2 = -20.
        p.drawImage(QPoint(95 + 35 * 2 - 20, 95 + 35 * 1 - 20), starFrame(pics.at("stars"), 3));
        // Only the lower 210 rows of the progress line are copied, unscaled, to y 235 to 444.
        // Blacking out the 140 rows above makes the bar read as two-thirds full.
        p.drawImage(QRect(448, 95 + 140, 20, 210), pics.at("progressline"), QRect(0, 140, 20, 210));
        p.fillRect(448, 95, 20, 140, Qt::black);
        p.setPen(Qt::white);
        QFont f("Liberation Sans");
        f.setBold(true);
        f.setPixelSize(24);
        p.setFont(f);
        p.drawText(QRect(476, 96, 196, 46), Qt::AlignCenter, "2:47");
        f.setPixelSize(20);
        p.setFont(f);
        p.drawText(QRect(480, 154, 187, 39), Qt::AlignCenter, "1250");
        for (int i = 0; i < 4; ++i) {
            // The first 100 columns of gridback are stretched to 194 to fill each word row.
            p.drawImage(QRect(477, 206 + 20 * i, 194, 20), pics.at("gridback"), QRect(0, 0, 100, 20));
            p.setPen(QColor(85, 55, 17));
            f.setPixelSize(13);
            p.setFont(f);
            p.drawText(QRect(482, 206 + 20 * i, 190, 20), Qt::AlignVCenter, QStringList{"QUILL", "MERE", "TIME", "OVER"}[i]);
        }
        const QImage& wb = pics.at("WoodButton");
        // WoodButton is read as two 145x24 halves. The left half is squeezed to 100 wide for
        // Cancel Word, and the right half to 70 wide for Add Word.
        p.drawImage(QRect(476, 417, 100, 24), wb, QRect(0, 0, 145, 24));
        p.drawImage(QRect(602, 417, 70, 24), wb, QRect(145, 0, 145, 24));
        f.setPixelSize(12);
        f.setBold(false);
        p.setFont(f);
        // Each label is drawn twice: light brown one pixel to the left, then black on top, which
        // gives an embossed edge. dy moves the Add Word text down one pixel.
        for (auto [rect, text, dy] : {std::tuple{QRect(476, 417, 100, 24), "Cancel Word", 0},
                                      std::tuple{QRect(602, 417, 70, 24), "Add Word", 1}}) {
            p.setPen(QColor(180, 130, 100));
            p.drawText(rect.translated(-1, dy), Qt::AlignCenter, text);
            p.setPen(Qt::black);
            p.drawText(rect.translated(0, dy), Qt::AlignCenter, text);
        }
        f.setBold(true);
        f.setPixelSize(26);
        p.setFont(f);
        p.drawText(QRect(204, 491, 367, 30), Qt::AlignCenter, "WORD");
        f.setPixelSize(18);
        f.setItalic(true);
        p.setFont(f);
        p.drawText(QRect(202, 25, 367, 20), Qt::AlignCenter, "Level 8 - No 3 letter words");
    }
    game.save(QDir(dir).filePath("mock-game.png"));

    // Welcome screen, composed as the welcome window composes its backdrop.
    QImage welcome = pics.at("background2").copy();
    {
        QPainter p(&welcome);
        p.fillRect(92, 92, 592, 356, Qt::black);
        p.drawImage(67, 70, whiteClear(pics.at("Logo3")));
        p.drawImage(405, 175, pics.at("startupboard"));
        p.drawImage(110, 175, pics.at("GameOptions"));
        QFont f("Liberation Sans");
        f.setBold(true);
        f.setItalic(true);
        f.setPixelSize(18);
        p.setFont(f);
        p.drawText(QRect(202, 25, 367, 20), Qt::AlignCenter, "Welcome to");
        p.fillRect(QRect(110, 224, 275, 49), QColor(225, 225, 225));
        // The option icon is centred in the 49-pixel row; an icon 33 pixels tall sits at y 232.
        p.drawImage(117, 224 + (49 - pics.at("GameOptionA").height()) / 2, pics.at("GameOptionA"));
        p.drawText(QRect(160, 224, 225, 49), Qt::AlignVCenter, "Game A");
        for (auto [x, name, text] : {std::tuple{110, "pPlay", "Play Game"}, std::tuple{265, "pHighScore", "View High Scores"}}) {
            p.fillRect(QRect(x, 285, 120, 100), QColor(225, 225, 225));
            const QImage& icon = pics.at(name);
            // The icon is centred horizontally in its 120-pixel tile.
            p.drawImage(x + (120 - icon.width()) / 2, 290, icon);
            // The font is reset inside the loop because "Game A" above was drawn bold italic at 18
            // pixels.
            f.setItalic(false);
            f.setBold(false);
            f.setPixelSize(12);
            p.setFont(f);
            p.drawText(QRect(x, 360, 120, 20), Qt::AlignCenter, text);
        }
    }
    welcome.save(QDir(dir).filePath("mock-welcome.png"));

    // The small pictures on one light sheet, as the About window and buttons show them.
    QImage sheet(700, 200, QImage::Format_ARGB32);
    sheet.fill(QColor(236, 236, 236));
    {
        QPainter p(&sheet);
        int x = 10;
        for (const char* name : {"pAbout", "QuorlLogo2x1", "pPlay", "pHighScore", "GameOptionA", "GameOptionB",
                                 "SpellingTile"}) {
            p.drawImage(x, 10, pics.at(name));
            // Pictures run left to right with a 12-pixel gap and no wrapping, so their total width
            // has to fit in the 700-pixel sheet.
            x += pics.at(name).width() + 12;
        }
        p.drawImage(10, 150, pics.at("GameOptions"));
        p.drawImage(300, 150, pics.at("WoodButton"));
    }
    sheet.save(QDir(dir).filePath("mock-sheet.png"));

    // Every tile face with a letter, at its own size and enlarged four times.
    const char* faces[] = {"tile2",        "questiontile", "changetile", "desolvetile2", "oneusetile", "usechangetile",
                           "timetile",     "selectedtile", "goodtile",   "badtile",      "yellowtile"};
    QImage tiles(11 * 150, 200, QImage::Format_ARGB32);
    tiles.fill(QColor(60, 32, 12));
    {
        QPainter p(&tiles);
        for (int i = 0; i < 11; ++i) {
            QImage t = pics.at(faces[i]).copy();
            {
                QPainter q(&t);
                // The wild face (i == 1) shows '?'; the rest get spread-out letters. For example,
                // i = 0 gives cell 12 'M', i = 2 gives 22 'W', and i = 10 gives 62 % 26 = 10 'K'.
                const int cell = i == 1 ? 26 : (i * 5 + 12) % 26;
                q.drawImage(QPoint(0, 0), letters, QRect(35 * cell, 0, 35, 35));
            }
            p.drawImage(150 * i + 5, 5, t);
            // Nearest-neighbour scaling keeps the enlarged pixels hard-edged, and the aspect ratio
            // is ignored so every face fills 140x140.
            p.drawImage(150 * i + 5, 45, t.scaled(140, 140, Qt::IgnoreAspectRatio, Qt::FastTransformation));
        }
    }
    tiles.save(QDir(dir).filePath("mock-tiles.png"));
}

} // namespace

int main(int argc, char* argv[])
{
    // Without a platform set, the offscreen one is chosen so the tool runs with no display; a
    // value the user has already set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    QString outDir, previewDir;
    const QStringList args = app.arguments().mid(1);
    // The first argument not starting with "--" is OUT_DIR, and --preview consumes the argument
    // after it. A second positional argument, an unknown option, or a trailing --preview with
    // nothing after it exits with 2: "out --preview p" is accepted, but "out extra" is rejected.
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == "--preview" && i + 1 < args.size())
            previewDir = args[++i];
        else if (outDir.isEmpty() && !args[i].startsWith("--"))
            outDir = args[i];
        else {
            std::fprintf(stderr, "usage: make_pictures OUT_DIR [--preview DIR]\n");
            return 2;
        }
    }
    if (outDir.isEmpty()) {
        std::fprintf(stderr, "usage: make_pictures OUT_DIR [--preview DIR]\n");
        return 2;
    }

    // The three add functions fill one list, and the loop below draws its entries in that order.
    PictureList pictures;
    addTilePictures(pictures);
    addBackdropPictures(pictures);
    addWelcomePictures(pictures);

    if (!QDir().mkpath(outDir)) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(outDir));
        return 1;
    }
    std::map<QString, QImage> made;
    int failures = 0;
    for (const Picture& pic : pictures) {
        const QImage img = pic.make();
        // A picture drawn at the wrong size is reported and skipped, but the loop keeps going so
        // every mismatch shows in one run.
        if (img.size() != pic.size) {
            std::fprintf(stderr, "%s: drawn %dx%d, expected %dx%d\n", qPrintable(pic.name), img.width(),
                         img.height(), pic.size.width(), pic.size.height());
            ++failures;
            continue;
        }
        const QString path = QDir(outDir).filePath(pic.name + ".png");
        if (!savePicture(img, path)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            ++failures;
            continue;
        }
        // The drawn image is kept, not the converted copy that was saved; the previews are
        // composed from these.
        made[pic.name] = img;
        std::printf("%-14s %4d x %-4d %s\n", qPrintable(pic.name), img.width(), img.height(), qPrintable(path));
    }
    // Previews are made only when every picture succeeded, because writePreviews looks each one up
    // by name.
    if (!previewDir.isEmpty() && failures == 0)
        writePreviews(made, previewDir);
    std::printf("%zu pictures%s\n", made.size(), failures ? ", with failures" : "");
    // Any failed picture makes the exit status 1, even though the other files were still written.
    return failures ? 1 : 0;
}
