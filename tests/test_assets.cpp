/*
 * Checks the built package's resource files on disk, and the Assets accessors that load them.
 * Pictures are checked by format and by the sizes the drawing code uses. Sounds are checked by
 * their WAVE header and by loudness measured from raw samples with pcmSamples and levelsOf. Music,
 * help pages and the word list are checked by their leading bytes or content. The accessor tests
 * point Assets at a temporary package, then restore the built one.
 */
#include "app/Assets.h"
#include "app/SoundDevice.h"
#include "tests/support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QRegularExpression>
#include <QSoundEffect>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>

namespace {

QString resources() { return testenv::packageDir() + QStringLiteral("/Resources"); }

// Little-endian field of a RIFF/WAVE header.
quint32 le(const QByteArray& b, int at, int bytes)
{
    // Shifts bytes in from the highest address down, so bytes 01 02 give 0x0201.
    quint32 v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | quint8(b[at + i]);
    return v;
}

// The 16-bit samples of a PCM WAVE file's data chunk, channels interleaved.
QList<qint16> pcmSamples(const QByteArray& wav)
{
    QList<qint16> samples;
    // Chunks begin after the 12-byte RIFF header; each chunk has a 4-byte tag and a 4-byte size.
    for (int at = 12; at + 8 <= wav.size();) {
        const int size = int(le(wav, at + 4, 4));
        if (wav.mid(at, 4) == "data") {
            // Stops at the end of the chunk or of the file, whichever comes first; every two bytes
            // make one sample.
            for (int i = at + 8; i + 1 < at + 8 + size && i + 1 < wav.size(); i += 2)
                samples.append(qint16(le(wav, i, 2)));
            break;
        }
        // An odd-sized chunk is followed by a pad byte, so a chunk of size 7 moves 8 + 7 + 1 = 16
        // bytes on.
        at += 8 + size + (size & 1);
    }
    return samples;
}

struct Levels {
    double rmsDb = 0;     // over the whole file
    double peakDb = 0;
    int longestFlat = 0;  // consecutive steps of at most 1 LSB in the upper half of the range used
};

Levels levelsOf(const QList<qint16>& samples, int channels)
{
    double sum = 0;
    int peak = 0;
    for (qint16 v : samples) {
        sum += double(v) * v;
        peak = std::max(peak, std::abs(int(v)));
    }
    Levels l;
    // Measured against full scale 32768 across all channels; samples must not be empty. For
    // example, an RMS of 16384 gives about −6 dB.
    l.rmsDb = 20 * std::log10(std::sqrt(sum / samples.size()) / 32768);
    l.peakDb = 20 * std::log10(peak / 32768.0);
    for (int c = 0; c < channels; ++c) {
        int run = 0;
        // Compares each sample with the previous sample of the same channel, which sits `channels`
        // places earlier.
        for (qsizetype i = c + channels; i < samples.size(); i += channels) {
            // A step counts as flat only when the sample is at least half the peak, so silence
            // never counts. With a peak of 20000, a step from 12000 to 12001 is flat, but one from
            // 100 to 100 is not.
            const bool flat = std::abs(samples[i] - samples[i - channels]) <= 1 && 2 * std::abs(int(samples[i])) >= peak;
            // Any step that is not flat ends the run; longestFlat keeps the longest run across all
            // channels.
            run = flat ? run + 1 : 0;
            l.longestFlat = std::max(l.longestFlat, run);
        }
    }
    return l;
}

} // namespace

TEST(PackageAssets, PicturesHaveTheirNamesAndSizes)
{
    struct Size { const char* name; int w, h; };
    // Sizes the drawing code relies on; the others only need to exist and load.
    const Size fixed[] = {
        {"tile2", 35, 35}, {"questiontile", 35, 35}, {"changetile", 35, 35}, {"desolvetile2", 35, 35},
        {"oneusetile", 35, 35}, {"usechangetile", 35, 35}, {"timetile", 35, 35}, {"selectedtile", 35, 35},
        {"goodtile", 35, 35}, {"badtile", 35, 35}, {"yellowtile", 35, 35}, {"Letters", 945, 35},
        {"stars", 375, 150}, {"background2", 775, 540}, {"progressline", 20, 350}, {"WoodButton", 290, 24},
        {"GameOptions", 275, 35}, {"pAbout", 128, 128}, {"QuorlLogo2x1", 140, 36},
    };
    // Every one of the 27 names must load; only the fixed list above is checked for size.
    ASSERT_EQ(Assets::pictureNames().size(), 27);
    for (const QString& name : Assets::pictureNames()) {
        const QString path = resources() + QLatin1Char('/') + name + QStringLiteral(".png");
        QImageReader reader(path);
        EXPECT_EQ(reader.format(), QByteArray("png")) << qPrintable(path);
        EXPECT_FALSE(reader.read().isNull()) << qPrintable(path);
    }
    for (const Size& s : fixed) {
        const QImage image(resources() + QLatin1Char('/') + QLatin1String(s.name) + QStringLiteral(".png"));
        EXPECT_EQ(image.size(), QSize(s.w, s.h)) << s.name;
    }
    // Only a minimum size is required here.
    const QImage grid(resources() + QStringLiteral("/gridback.png"));
    EXPECT_GE(grid.width(), 100);
    EXPECT_GE(grid.height(), 20);
}

TEST(PackageAssets, SoundsAreSixteenBitPcmWave)
{
    ASSERT_EQ(Assets::soundNames().size(), 13);
    for (const QString& name : Assets::soundNames()) {
        const QByteArray wav = testenv::readFile(resources() + QLatin1Char('/') + name + QStringLiteral(".wav"));
        // More than the 44 bytes of a plain PCM WAVE header.
        ASSERT_GT(wav.size(), 44) << qPrintable(name);
        EXPECT_EQ(wav.left(4), QByteArray("RIFF")) << qPrintable(name);
        EXPECT_EQ(wav.mid(8, 4), QByteArray("WAVE")) << qPrintable(name);
        // In the fmt chunk, offset 8 holds the format tag (1 is PCM), 10 the channel count, and 22
        // the bits per sample.
        const int fmt = wav.indexOf("fmt ");
        // A result below 12 would put "fmt " inside the RIFF header, and a missing tag gives −1.
        ASSERT_GE(fmt, 12) << qPrintable(name);
        EXPECT_EQ(le(wav, fmt + 8, 2), 1u) << qPrintable(name) << ": PCM";
        EXPECT_EQ(le(wav, fmt + 22, 2), 16u) << qPrintable(name) << ": 16 bits";
    }
}

// The effects sit in one loudness band, so none startles and none gets lost; their peaks leave
// headroom, and none is driven into a square-topped rasp. A clipped or overdriven wave stays at its
// crest for many samples; a smooth one turns there within a few.
TEST(PackageAssets, SoundsShareOneLevelWithoutClipping)
{
    for (const QString& name : Assets::soundNames()) {
        const QByteArray wav = testenv::readFile(resources() + QLatin1Char('/') + name + QStringLiteral(".wav"));
        const int fmt = wav.indexOf("fmt ");
        ASSERT_GE(fmt, 12) << qPrintable(name);
        const QList<qint16> samples = pcmSamples(wav);
        ASSERT_FALSE(samples.isEmpty()) << qPrintable(name);
        const Levels l = levelsOf(samples, int(le(wav, fmt + 10, 2)));
        // The loudness band is −19 to −13 dB RMS, peaks stay below −1 dB, and flat runs at the
        // crest are at most 4 steps long.
        EXPECT_GE(l.rmsDb, -19.0) << qPrintable(name);
        EXPECT_LE(l.rmsDb, -13.0) << qPrintable(name);
        EXPECT_LT(l.peakDb, -1.0) << qPrintable(name);
        EXPECT_LE(l.longestFlat, 4) << qPrintable(name);
    }
}

TEST(PackageAssets, MusicHelpAndDictionary)
{
    for (const char* track : {"Wordone.mp3", "Wordtwo.mp3", "Wordthree.mp3"}) {
        const QByteArray mp3 = testenv::readFile(testenv::packageDir() + QStringLiteral("/Music/") + QLatin1String(track));
        ASSERT_GT(mp3.size(), 100 * 1024) << track;   // 45 s and more of encoded audio
        const bool id3 = mp3.startsWith("ID3");
        // An MPEG frame starts with 11 set bits: 0xFF, then the top three bits of the next byte.
        const bool frame = quint8(mp3[0]) == 0xFF && (quint8(mp3[1]) & 0xE0) == 0xE0;
        EXPECT_TRUE(id3 || frame) << track;
    }
    // The help page must be present in both places.
    for (const char* help : {"/help/index.html", "/Resources/help/index.html"}) {
        const QByteArray page = testenv::readFile(testenv::packageDir() + QLatin1String(help));
        EXPECT_TRUE(page.contains("<html")) << help;
    }

    const QByteArray words = testenv::readFile(resources() + QStringLiteral("/words310.txt"));
    ASSERT_GT(words.size(), 100000);
    // Words are separated by single spaces with none at either end, so splitting on ' ' yields no
    // empty entries.
    EXPECT_FALSE(words.contains('\n'));
    EXPECT_FALSE(words.contains('\r'));
    EXPECT_FALSE(words.contains("  "));
    EXPECT_NE(words.front(), ' ');
    EXPECT_NE(words.back(), ' ');
    const QList<QByteArray> list = words.split(' ');
    // Each word has 3 to 10 lowercase letters; the strict < between neighbours requires byte order
    // with no repeats.
    static const QRegularExpression word(QStringLiteral("^[a-z]{3,10}$"));
    for (qsizetype i = 0; i < list.size(); ++i) {
        ASSERT_TRUE(word.match(QString::fromLatin1(list[i])).hasMatch()) << list[i].constData();
        if (i > 0) {
            ASSERT_LT(list[i - 1], list[i]) << "sorted and unique";
        }
    }
}

TEST(AssetAccessors, CallersShareTheHeldObject)
{
    QImage* first = Assets::Logo3();
    ASSERT_NE(first, nullptr);
    // The change is visible on the next call, so callers share one object rather than copies.
    first->setPixel(0, 0, qRgba(1, 2, 3, 255));
    EXPECT_EQ(Assets::Logo3(), first);
    EXPECT_EQ(Assets::Logo3()->pixel(0, 0), qRgba(1, 2, 3, 255));
    EXPECT_EQ(Assets::blip(), Assets::blip());
    EXPECT_NE(Assets::blip(), nullptr);
    EXPECT_EQ(&Assets::words310(), &Assets::words310());
}

TEST(AssetAccessors, MissingSoundIsTriedOnceMissingPictureAgain)
{
    QTemporaryDir package;
    QDir().mkpath(package.path() + QStringLiteral("/Resources"));
    Assets::setPackageDir(package.path());
    // Clears everything held, so each accessor tries loading again from the empty package.
    Assets::resetForTests();

    EXPECT_EQ(Assets::huh(), nullptr);
    EXPECT_EQ(Assets::tile2(), nullptr);
    EXPECT_TRUE(Assets::words310().isEmpty());

    // Put the files back: the picture and nothing else loads.
    QFile::copy(resources() + QStringLiteral("/huh.wav"), package.path() + QStringLiteral("/Resources/huh.wav"));
    QFile::copy(resources() + QStringLiteral("/tile2.png"), package.path() + QStringLiteral("/Resources/tile2.png"));
    QFile::copy(resources() + QStringLiteral("/words310.txt"), package.path() + QStringLiteral("/Resources/words310.txt"));
    // After a failed try, the sound and the word list stay unloaded even once their files appear,
    // while the picture is tried again and loads.
    EXPECT_EQ(Assets::huh(), nullptr);
    EXPECT_TRUE(Assets::words310().isEmpty());
    ASSERT_NE(Assets::tile2(), nullptr);
    EXPECT_EQ(Assets::tile2()->size(), QSize(35, 35));

    // Drops what was loaded from the temporary package before pointing Assets back at the built
    // one.
    Assets::resetForTests();
    Assets::setPackageDir(testenv::packageDir());
}

// Tests run with no sound device, as a machine without one does: every effect is still held, plays
// nothing, and the only output is one line saying so, not a warning from Qt Multimedia per sound.
TEST(AssetAccessors, WithoutSoundDeviceEffectsAreSilentAndSayItOnce)
{
    // Static, so the captureless lambda below, which has to convert to a QtMessageHandler, can
    // reach it.
    static QStringList printed;
    printed.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& message) { printed.append(message); });
    SoundDevice::resetForTests();
    // Both are reset so the device check and its single message happen inside this test.
    Assets::resetForTests();
    const bool device = SoundDevice::available();
    QList<QSoundEffect*> effects;
    bool settled = true;
    if (!device) {
        for (const QString& name : Assets::soundNames()) {
            effects.append(Assets::sound(name));
            if (effects.back())
                effects.back()->play();
        }
        // A file being decoded reports what it found once it is done.
        settled = QTest::qWaitFor([&effects] {
            return std::none_of(effects.begin(), effects.end(), [](QSoundEffect* e) {
                return e && e->status() == QSoundEffect::Loading;
            });
        });
        QCoreApplication::processEvents();
    }
    // Restored before the skip, so no later test prints through this handler.
    qInstallMessageHandler(previous);
    if (device)
        GTEST_SKIP() << "this machine has a sound device";

    EXPECT_TRUE(settled);
    EXPECT_EQ(printed.size(), 1) << qPrintable(printed.join(QLatin1Char('\n')));
    for (QSoundEffect* effect : effects) {
        ASSERT_NE(effect, nullptr);
        EXPECT_FALSE(effect->isPlaying());
    }
}
