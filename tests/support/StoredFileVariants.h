#pragma once
// Damaged and hostile versions of the six stored files of the data folder: files that are not
// regular files, files past the read caps, damaged or deeply nested tables, and the largest valid
// files the caps let through. The start-up test runs each through the program's loaders; the
// start-up benchmark times each whole process start-up and takes its peak memory.

#include <QString>
#include <functional>
#include <vector>

namespace storedfiles {

struct Variant {
    QString name;       // "<file>/<kind>", unique
    QString file;       // the stored file's name in the data folder
    // Whether start-up treats it as if the file were not there (defaults everywhere); otherwise
    // start-up reads what it holds.
    bool readsAsMissing = true;
    std::function<void(const QString& path)> make;   // puts the variant at `path`
};

inline const QString kIni = QStringLiteral("Quillmere.ini");
inline const QString kTableA = QStringLiteral("HighScores.xml");
inline const QString kTableB = QStringLiteral("HighScores2.xml");
inline const QString kSpelling = QStringLiteral("Spelling.ini");
inline const QString kAddedWords = QStringLiteral("AddedWords.txt");
inline const QString kSpellingList = QStringLiteral("SpellingList.txt");

const std::vector<Variant>& variants();

// Puts one variant into `dataFolder`, which must exist.
void place(const Variant& variant, const QString& dataFolder);

} // namespace storedfiles
