// The preferences file: lookups and updates with their search rules, byte for byte.

#include "app/iniClass.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <optional>

namespace {

// "⏎" in these texts stands for CR, so the cases read like the file; every other byte stays as written.
QByteArray bytes(const char* text)
{
    // The marker is several bytes in UTF-8, and it is replaced on the raw bytes by the single CR
    // byte.
    return QByteArray(text).replace("⏎", "\r");
}

QString iniPath() { return testenv::dataFolder() + QStringLiteral("/Quillmere.ini"); }

struct Set {
    const char* section;
    const char* key;
    const char* value;
};

struct UpdateCase {
    const char* name;
    std::optional<const char*> before;   // nullopt: no file
    std::vector<Set> updates;
    // The exact bytes expected after all updates, in the same notation as the file before.
    const char* after;
};

class IniUpdates : public ::testing::TestWithParam<UpdateCase> {};

TEST_P(IniUpdates, WritesExactBytes)
{
    const UpdateCase& c = GetParam();
    if (c.before)
        testenv::writeFile(iniPath(), bytes(*c.before));
    else
        QDir().mkpath(testenv::dataFolder());
    iniClass ini(iniPath());
    for (const Set& s : c.updates)
        ini.SetPreference(QString::fromUtf8(s.section), QString::fromUtf8(s.key), QString::fromUtf8(s.value));
    // The comparison is on bytes, so line ends and bytes that are not UTF-8 both count.
    EXPECT_EQ(testenv::readFile(iniPath()), bytes(c.after));
}

// Update rules: names match regardless of case, and the file's spelling is kept. A key must be
// followed directly by '=', so "UseSounds = 1" does not match and a new line is added. A new key
// ends its section, before the next header, with a CR. A missing section is appended with its
// header. A value is replaced up to its first CR or line feed, and a last line without an end
// gains a CR.
INSTANTIATE_TEST_SUITE_P(
    Cases, IniUpdates,
    ::testing::Values(
        UpdateCase{"NewFile", std::nullopt, {{"Options", "UseSounds", "1"}}, "[Options]⏎UseSounds=1⏎"},
        UpdateCase{"NewKeyGoesLast", std::nullopt,
                   {{"Options", "UseSounds", "1"}, {"Options", "UseMusic", "0"}},
                   "[Options]⏎UseSounds=1⏎UseMusic=0⏎"},
        UpdateCase{"ChangedValueStaysInPlace", std::nullopt,
                   {{"Options", "UseSounds", "1"}, {"Options", "UseMusic", "0"}, {"Options", "UseSounds", "0"}},
                   "[Options]⏎UseSounds=0⏎UseMusic=0⏎"},
        UpdateCase{"CaseKeptFromFile", "[options]⏎usesounds=0⏎", {{"Options", "UseSounds", "1"}},
                   "[options]⏎usesounds=1⏎"},
        UpdateCase{"EmptyValue", "[Options]⏎", {{"Options", "ShowFlash", ""}}, "[Options]⏎ShowFlash=⏎"},
        UpdateCase{"SpacesAroundEqualsDoNotMatch", "[Options]⏎UseSounds = 1⏎", {{"Options", "UseSounds", "0"}},
                   "[Options]⏎UseSounds = 1⏎UseSounds=0⏎"},
        UpdateCase{"MissingSectionAppended", "[Other]⏎x=1⏎", {{"Options", "UseSounds", "1"}},
                   "[Other]⏎x=1⏎[Options]⏎UseSounds=1⏎"},
        UpdateCase{"NewKeyEndsItsSection", "[A]⏎x=1⏎[B]⏎y=2⏎", {{"A", "y", "3"}}, "[A]⏎x=1⏎y=3⏎[B]⏎y=2⏎"},
        UpdateCase{"KeySearchBoundedBySection", "[A]⏎x=1⏎[B]⏎y=2⏎", {{"B", "x", "5"}},
                   "[A]⏎x=1⏎[B]⏎y=2⏎x=5⏎"},
        UpdateCase{"KeyEndingAnotherKey", "[Options]⏎UseMusic=1⏎", {{"Options", "Music", "0"}},
                   "[Options]⏎UseMusic=0⏎"},
        UpdateCase{"ValueWithEquals", "[Options]⏎Key=a=b⏎Next=1⏎", {{"Options", "Key", "c"}},
                   "[Options]⏎Key=c⏎Next=1⏎"},
        UpdateCase{"PreferencesSavedBeforeFirstQuit", std::nullopt,
                   {{"Options", "ShowPlays", "1"}, {"Options", "ShowFlash", "0"},
                    {"Options", "UseSounds", "1"}, {"Options", "UseMusic", "1"}},
                   "[Options]⏎ShowPlays=1⏎ShowFlash=0⏎UseSounds=1⏎UseMusic=1⏎"},
        // Lines without their CR: nothing of the file is lost.
        UpdateCase{"LastLineWithoutCR", "[Options]⏎UseSounds=0", {{"Options", "UseMusic", "1"}},
                   "[Options]⏎UseSounds=0⏎UseMusic=1⏎"},
        UpdateCase{"LastValueWithoutCR", "[Options]⏎UseSounds=0", {{"Options", "UseSounds", "1"}},
                   "[Options]⏎UseSounds=1⏎"},
        UpdateCase{"LineFeedFile", "[Options]\nUseSounds=0\n", {{"Options", "UseSounds", "1"}},
                   "[Options]\nUseSounds=0\n⏎UseSounds=1⏎"},
        // A value ends at the first CR or line feed: the lines after it stay, each with its own end.
        UpdateCase{"LineFeedEndsValue", "[Options]⏎UseSounds=0\nUseMusic=0\nShowPlays=0\nShowFlash=0\n",
                   {{"Options", "UseSounds", "1"}, {"Options", "UseMusic", "1"}},
                   "[Options]⏎UseSounds=1\nUseMusic=1\nShowPlays=0\nShowFlash=0\n⏎"},
        UpdateCase{"CRLFLines", "[Options]⏎\nUseSounds=0⏎\nUseMusic=0⏎\n", {{"Options", "UseMusic", "1"}},
                   "[Options]⏎\nUseSounds=0⏎\nUseMusic=1⏎\n⏎"},
        UpdateCase{"EmptySectionBeforeAnother", "[Options]⏎[B]⏎y=2⏎", {{"Options", "y", "1"}},
                   "[Options]⏎y=1⏎[B]⏎y=2⏎"},
        UpdateCase{"EmptyFile", "", {{"Options", "UseSounds", "1"}}, "[Options]⏎UseSounds=1⏎"},
        // Bytes that are not UTF-8 (a file edited elsewhere) are kept as they are.
        UpdateCase{"OtherBytesKept", "[Options]⏎Name=caf\xe9⏎UseSounds=0⏎", {{"Options", "UseSounds", "1"}},
                   "[Options]⏎Name=caf\xe9⏎UseSounds=1⏎"}),
    [](const auto& info) { return std::string(info.param.name); });

// The expected result is the length of the value found: "0" gives 1 and "a=b" gives 3, while an
// empty value and a miss both give 0.
struct LookupCase {
    const char* name;
    std::optional<const char*> file;
    const char* section;
    const char* key;
    qint64 result;
    // The expected out-value, empty when nothing was found.
    const char* value;
};

class IniLookups : public ::testing::TestWithParam<LookupCase> {};

TEST_P(IniLookups, FindsValue)
{
    const LookupCase& c = GetParam();
    if (c.file)
        testenv::writeFile(iniPath(), bytes(*c.file));
    iniClass ini(iniPath());
    // Starting from "stale" shows that the out-value is overwritten on every lookup, even a miss.
    QString value = QStringLiteral("stale");
    EXPECT_EQ(ini.GetPreference(QString::fromUtf8(c.section), QString::fromUtf8(c.key), value), c.result);
    EXPECT_EQ(value, QString::fromUtf8(c.value));
    EXPECT_EQ(QFileInfo::exists(iniPath()), c.file.has_value()) << "a lookup never creates the file";
}

// Lookup rules: a section header counts only when it ends in CR, so files with only line feeds
// find nothing. A value ends at the first CR or line feed. Once the section is found, the key
// search runs on to the end of the file, past later headers.
INSTANTIATE_TEST_SUITE_P(
    Cases, IniLookups,
    ::testing::Values(
        LookupCase{"NoFile", std::nullopt, "Options", "UseSounds", 0, ""},
        LookupCase{"Found", "[Options]⏎UseSounds=1⏎UseMusic=0⏎", "Options", "UseMusic", 1, "0"},
        LookupCase{"IgnoresCase", "[options]⏎usesounds=0⏎", "Options", "UseSounds", 1, "0"},
        LookupCase{"EmptyValue", "[Options]⏎ShowFlash=⏎", "Options", "ShowFlash", 0, ""},
        LookupCase{"ValueWithEquals", "[Options]⏎Key=a=b⏎", "Options", "Key", 3, "a=b"},
        LookupCase{"SpacesAroundEquals", "[Options]⏎UseSounds = 1⏎", "Options", "UseSounds", 0, ""},
        LookupCase{"MissingSection", "[Other]⏎UseSounds=1⏎", "Options", "UseSounds", 0, ""},
        LookupCase{"MissingKey", "[Options]⏎UseSounds=1⏎", "Options", "ShowPlays", 0, ""},
        LookupCase{"SearchRunsToEndOfFile", "[A]⏎x=1⏎[B]⏎y=2⏎", "A", "y", 1, "2"},
        LookupCase{"KeyInsideLongerKey", "[Options]⏎UseMusic=1⏎", "Options", "Music", 1, "1"},
        LookupCase{"LineFeeds", "[Options]\nUseSounds=0\n", "Options", "UseSounds", 0, ""},
        LookupCase{"HeaderNeedsCR", "[Options]", "Options", "UseSounds", 0, ""},
        LookupCase{"LineFeedEndsValue", "[Options]⏎UseSounds=0\nUseMusic=1\n", "Options", "UseMusic", 1, "1"},
        LookupCase{"EmptyValueBeforeLineFeed", "[Options]⏎UseSounds=\nUseMusic=1\n", "Options", "UseSounds", 0, ""},
        LookupCase{"LastLineWithoutCR", "[Options]⏎UseSounds=0", "Options", "UseSounds", 1, "0"},
        LookupCase{"Garbage", "\x01\xff\xfe[Opt", "Options", "UseSounds", 0, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(IniClass, UnsetFileReadsNothing)
{
    // With an empty file name, a lookup simply reports nothing found.
    iniClass ini{QString()};
    QString value;
    EXPECT_EQ(ini.GetPreference(QStringLiteral("Options"), QStringLiteral("UseSounds"), value), 0);
}

TEST(IniClass, UnwritableFolderRaisesAndLeavesNothing)
{
    // The data folder was never created, so the file cannot be written there.
    iniClass ini(testenv::dataHome() + QStringLiteral("/missing/Quillmere.ini"));
    // The update raises PreferenceFileError instead of returning, and no file is left behind.
    EXPECT_THROW(ini.SetPreference(QStringLiteral("Options"), QStringLiteral("UseSounds"), QStringLiteral("1")),
                 PreferenceFileError);
    EXPECT_FALSE(QFileInfo::exists(ini.fileName()));
}

TEST(IniClass, UnreadableFileRaisesOnUpdateAndIsKept)
{
    // A folder where the file should be: it exists but cannot be read as a file.
    QDir().mkpath(iniPath());
    iniClass ini(iniPath());
    QString value;
    // A lookup on the unreadable path returns 0 without raising; only the update raises, and the
    // folder stays in place.
    EXPECT_EQ(ini.GetPreference(QStringLiteral("Options"), QStringLiteral("UseSounds"), value), 0);
    EXPECT_THROW(ini.SetPreference(QStringLiteral("Options"), QStringLiteral("UseSounds"), QStringLiteral("1")),
                 PreferenceFileError);
    EXPECT_TRUE(QFileInfo(iniPath()).isDir());
}

} // namespace
