#include "app/Assets.h"

#include "app/SoundDevice.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QSoundEffect>
#include <QUrl>
#include <map>
#include <memory>

namespace {

struct HeldSound {
    bool loaded = false;
    QSoundEffect* permaSound = nullptr;
};

struct Store {
    QString packageDir;
    QHash<QString, HeldSound> sounds;
    std::map<QString, std::unique_ptr<QImage>> pictures;
    bool wordsLoaded = false;
    QString permaText;
};

Store& store()
{
    static Store s;
    return s;
}

} // namespace

namespace Assets {

QString packageDir()
{
    if (!store().packageDir.isEmpty())
        return store().packageDir;
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/.."));
}

void setPackageDir(const QString& dir)
{
    store().packageDir = dir;
}

QString resourcesDir()
{
    return packageDir() + QStringLiteral("/Resources");
}

QSoundEffect* sound(const QString& name)
{
    HeldSound& held = store().sounds[name];
    if (held.loaded)
        return held.permaSound;
    // Marked before the attempt, so a failed attempt is never repeated in the run.
    held.loaded = true;
    const QString path = resourcesDir() + QLatin1Char('/') + name + QStringLiteral(".wav");
    if (!QFileInfo(path).isFile())
        return held.permaSound;
    auto* effect = new QSoundEffect(QCoreApplication::instance());
    // Without a sound device the effect is held with no source: it plays nothing, and Qt Multimedia
    // has nothing to load and warn about.
    if (SoundDevice::available())
        effect->setSource(QUrl::fromLocalFile(path));
    held.permaSound = effect;
    return held.permaSound;
}

QImage* picture(const QString& name)
{
    auto& pictures = store().pictures;
    if (auto it = pictures.find(name); it != pictures.end())
        return it->second.get();
    // Naming the format keeps Qt from loading every image plugin to probe the file.
    QImageReader reader(resourcesDir() + QLatin1Char('/') + name + QStringLiteral(".png"), "png");
    reader.setAutoDetectImageFormat(false);
    QImage image = reader.read();
    if (image.isNull())
        return nullptr;   // not held: the next call looks again
    // An opaque picture stays as decoded (RGB32 paints like premultiplied ARGB with full alpha):
    // copying the large backdrops again would only slow the start.
    if (image.format() != QImage::Format_RGB32)
        image.convertTo(QImage::Format_ARGB32_Premultiplied);
    auto held = std::make_unique<QImage>(std::move(image));
    QImage* result = held.get();
    pictures.emplace(name, std::move(held));
    return result;
}

const QString& words310()
{
    Store& s = store();
    if (s.wordsLoaded)
        return s.permaText;
    s.wordsLoaded = true;
    QFile file(resourcesDir() + QStringLiteral("/words310.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return s.permaText;
    s.permaText = QString::fromUtf8(file.readAll());
    return s.permaText;
}

const QStringList& soundNames()
{
    static const QStringList names{
        "sERROR", "blip", "huh", "clap", "fanfare2", "clickfast", "computerspring",
        "hurryup", "groan2", "ohhh", "whiskaway", "cartoonsqueak", "cartoonsplit"};
    return names;
}

const QStringList& pictureNames()
{
    static const QStringList names{
        "tile2", "questiontile", "changetile", "desolvetile2", "oneusetile", "usechangetile",
        "timetile", "selectedtile", "goodtile", "badtile", "yellowtile", "Letters", "stars",
        "background2", "progressline", "WoodButton", "gridback", "Logo3", "startupboard",
        "GameOptions", "GameOptionA", "GameOptionB", "SpellingTile", "pPlay", "pHighScore",
        "pAbout", "QuorlLogo2x1"};
    return names;
}

void makeWhiteTransparent(QImage& picture)
{
    if (picture.format() != QImage::Format_ARGB32_Premultiplied)
        picture = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < picture.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            if (line[x] == 0xFFFFFFFFu)
                line[x] = 0;
    }
}

void resetForTests()
{
    Store& s = store();
    for (auto& held : s.sounds)
        delete held.permaSound;
    s.sounds.clear();
    s.pictures.clear();
    s.wordsLoaded = false;
    s.permaText.clear();
}

} // namespace Assets
