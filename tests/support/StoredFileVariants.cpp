/*
 * Builds the list of stored-file variants once and writes one on request. build() crosses each of
 * the six file names with six kinds that are either not regular files or are past the read cap. It
 * then adds damaged high-score tables, deeply nested or unclosed markup, an entity chain, and the
 * largest valid files below each cap. Each variant carries a closure that writes it at a given
 * path. place() joins the data folder and file name and calls that closure.
 */
#include "tests/support/StoredFileVariants.h"

#include "app/HighScoreTable.h"
#include "app/StoredFile.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

namespace storedfiles {
namespace {

// If the file cannot be opened, nothing is written and no error is reported.
void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}

// A file of `size` zero bytes that takes no disk space.
void sparse(const QString& path, qint64 size)
{
    // Resizing a freshly truncated file extends it without writing the zeros.
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.resize(size);
}

// The bytes are moved into the closure, so they outlive build() and are written afresh each time
// the variant is placed.
std::function<void(const QString&)> bytes(QByteArray content)
{
    return [content = std::move(content)](const QString& path) { writeBytes(path, content); };
}

// Every table variant starts from the program's own default table, so only the named change
// differs.
QByteArray table() { return HighScoreTable::defaultText().toUtf8(); }

// The default table with the first `from` replaced.
QByteArray tableWith(const QByteArray& from, const QByteArray& to)
{
    QByteArray text = table();
    return text.replace(text.indexOf(from), from.size(), to);
}

qint64 capOf(const QString& file)
{
    // The two .txt names are the word lists and get kWordListCap; for example, AddedWords.txt gets
    // kWordListCap while Quillmere.ini gets kSmallFileCap.
    return file.endsWith(QLatin1String(".txt")) ? StoredFile::kWordListCap : StoredFile::kSmallFileCap;
}

std::vector<Variant> build()
{
    std::vector<Variant> list;
    // Names join file and kind, for example "HighScores.xml/Empty"; no kind is added twice for the
    // same file, which keeps names unique.
    auto add = [&list](const QString& file, const char* kind, bool readsAsMissing, auto make) {
        list.push_back({file + QLatin1Char('/') + QLatin1String(kind), file, readsAsMissing, make});
    };

    for (const QString& file : {kIni, kTableA, kTableB, kSpelling, kAddedWords, kSpellingList}) {
        const qint64 cap = capOf(file);
        // Opening a FIFO for reading blocks until a writer appears, so it must not be read as a
        // plain file.
        add(file, "NamedPipe", true, [](const QString& path) { ::mkfifo(QFile::encodeName(path).constData(), 0600); });
        // /dev/zero never reaches an end, so reading it whole would not stop.
        add(file, "LinkToDevZero", true, [](const QString& path) { QFile::link(QStringLiteral("/dev/zero"), path); });
        add(file, "DanglingLink", true, [](const QString& path) { QFile::link(path + QStringLiteral(".gone"), path); });
        add(file, "Folder", true, [](const QString& path) { QDir().mkpath(path); });
        // cap + 1 is the smallest size a cap check must refuse.
        add(file, "OneByteOverCap", true, [cap](const QString& path) { sparse(path, cap + 1); });
        add(file, "FiftyMegabytes", true, [](const QString& path) { sparse(path, qint64(50) << 20); });
    }

    // Tables that do not parse, or parse without ten entries of three fields.
    QByteArray elevenRows = table();
    // Inserting before the first entry gives one entry more than the default table.
    elevenRows.insert(elevenRows.indexOf("<List>"), "<List><Name>Extra</Name><Score>1</Score><Date>None</Date></List>");
    QByteArray manyEntries = "<HighScores>";
    // Each entry is 68 bytes, so this stops at roughly 13,200 entries.
    while (manyEntries.size() < 900000)
        manyEntries += "<List><Name>Unknown</Name><Score>500</Score><Date>None</Date></List>";
    manyEntries += "</HighScores>";
    QByteArray entities = "<!DOCTYPE HighScores [<!ENTITY a \"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\">";
    // Each entity from b to k holds ten references to the one before, so k expands to 40 × 10^10
    // characters.
    for (char e = 'b'; e <= 'k'; ++e)
        entities += QByteArray("<!ENTITY ") + e + " \"" + QByteArray("&").append(char(e - 1)).append(';').repeated(10) + "\">";
    entities += "]>" + tableWith("<Name>Unknown</Name>", "<Name>&k;</Name>");
    // 0xFF never appears in valid UTF-8.
    add(kTableA, "StrayFFInName", true, bytes(tableWith("<Name>Unknown</Name>", "<Name>Unkn\xffown</Name>")));
    add(kTableB, "StrayFFInName", true, bytes(tableWith("<Name>Unknown</Name>", "<Name>Unkn\xffown</Name>")));
    add(kTableA, "CommentInRoot", true, bytes(tableWith("<HighScores>", "<HighScores><!-- kept -->")));
    add(kTableA, "ElevenRows", true, bytes(elevenRows));
    add(kTableA, "Truncated", true, bytes(table().left(300)));
    add(kTableA, "Empty", true, bytes(QByteArray()));
    add(kTableA, "Nested40000", true, bytes(QByteArray("<a>").repeated(40000) + QByteArray("</a>").repeated(40000)));
    add(kTableA, "Nested140000", true, bytes(QByteArray("<a>").repeated(140000) + QByteArray("</a>").repeated(140000)));
    add(kTableB, "Unclosed300000", true, bytes(QByteArray("<a>").repeated(300000)));
    add(kTableA, "ThousandsOfEntries", true, bytes(manyEntries));
    add(kTableA, "EntityExpansion", true, bytes(entities));
    // The largest valid table the cap lets through: one very long name.
    add(kTableA, "NameNearCap", false,
        bytes(tableWith("<Name>Unknown</Name>", "<Name>" + QByteArray("Wm ").repeated(340000) + "</Name>")));

    // The section line ends in CR while the other lines end in LF.
    add(kIni, "LineFeedLines", false, bytes("[Options]\rUseSounds=0\nUseMusic=0\nShowPlays=0\nShowFlash=0\n"));
    // 20 bytes of header and key, plus the closing CR, leave the file 79 bytes under the cap.
    add(kIni, "ValueNearCap", false,
        bytes("[Options]\rUseSounds=" + QByteArray(StoredFile::kSmallFileCap - 100, '0') + "\r"));
    add(kSpelling, "DigitsNearCap", false, bytes(QByteArray(StoredFile::kSmallFileCap - 1, '9')));

    for (const QString& file : {kAddedWords, kSpellingList}) {
        add(file, "OneWordRepeated", false, bytes(QByteArray("aardvark,").repeated(100000)));
        // "a," is 2 bytes, so for an even cap this is cap − 2 bytes in all.
        add(file, "OneLetterWordsNearCap", false, bytes(QByteArray("a,").repeated(StoredFile::kWordListCap / 2 - 1)));
        add(file, "CommasNearCap", false, bytes(QByteArray(StoredFile::kWordListCap - 1, ',')));
    }
    return list;
}

} // namespace

const std::vector<Variant>& variants()
{
    // The list is built on the first call and shared for the rest of the process.
    static const std::vector<Variant> list = build();
    return list;
}

void place(const Variant& variant, const QString& dataFolder)
{
    variant.make(dataFolder + QLatin1Char('/') + variant.file);
}

} // namespace storedfiles
