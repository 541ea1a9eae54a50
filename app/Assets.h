#pragma once
// The package assets: each sound, picture and the dictionary text is reached through one accessor
// named like it. An accessor loads its asset on first use and keeps it for the run; callers share the
// held object. A sound or the dictionary is looked for once per run, whatever that attempt found; a
// picture that failed to load is looked for again at the next call.

#include <QImage>
#include <QString>
#include <QStringList>

class QSoundEffect;

namespace Assets {

// The package folder: the parent of the executable's folder, unless a test or tool set another.
QString packageDir();
void setPackageDir(const QString& dir);
QString resourcesDir();   // packageDir() + "/Resources"

QSoundEffect* sound(const QString& name);   // nullptr when missing
QImage* picture(const QString& name);       // nullptr when missing
const QString& words310();

const QStringList& soundNames();    // the 13 sounds
const QStringList& pictureNames();  // the 27 pictures

// Makes every pure white pixel fully transparent, as a picture drawn in "white is transparent" mode.
// The picture becomes premultiplied ARGB32 if it is not already.
void makeWhiteTransparent(QImage& picture);

// Forgets every held asset; only tests use it, to replay first-use rules.
void resetForTests();

// Sounds
inline QSoundEffect* sERROR() { return sound(QStringLiteral("sERROR")); }
inline QSoundEffect* blip() { return sound(QStringLiteral("blip")); }
inline QSoundEffect* huh() { return sound(QStringLiteral("huh")); }
inline QSoundEffect* clap() { return sound(QStringLiteral("clap")); }
inline QSoundEffect* fanfare2() { return sound(QStringLiteral("fanfare2")); }
inline QSoundEffect* clickfast() { return sound(QStringLiteral("clickfast")); }
inline QSoundEffect* computerspring() { return sound(QStringLiteral("computerspring")); }
inline QSoundEffect* hurryup() { return sound(QStringLiteral("hurryup")); }
inline QSoundEffect* groan2() { return sound(QStringLiteral("groan2")); }
inline QSoundEffect* ohhh() { return sound(QStringLiteral("ohhh")); }
inline QSoundEffect* whiskaway() { return sound(QStringLiteral("whiskaway")); }
inline QSoundEffect* cartoonsqueak() { return sound(QStringLiteral("cartoonsqueak")); }
inline QSoundEffect* cartoonsplit() { return sound(QStringLiteral("cartoonsplit")); }

// Pictures
inline QImage* tile2() { return picture(QStringLiteral("tile2")); }
inline QImage* questiontile() { return picture(QStringLiteral("questiontile")); }
inline QImage* changetile() { return picture(QStringLiteral("changetile")); }
inline QImage* desolvetile2() { return picture(QStringLiteral("desolvetile2")); }
inline QImage* oneusetile() { return picture(QStringLiteral("oneusetile")); }
inline QImage* usechangetile() { return picture(QStringLiteral("usechangetile")); }
inline QImage* timetile() { return picture(QStringLiteral("timetile")); }
inline QImage* selectedtile() { return picture(QStringLiteral("selectedtile")); }
inline QImage* goodtile() { return picture(QStringLiteral("goodtile")); }
inline QImage* badtile() { return picture(QStringLiteral("badtile")); }
inline QImage* yellowtile() { return picture(QStringLiteral("yellowtile")); }
inline QImage* Letters() { return picture(QStringLiteral("Letters")); }
inline QImage* stars() { return picture(QStringLiteral("stars")); }
inline QImage* background2() { return picture(QStringLiteral("background2")); }
inline QImage* progressline() { return picture(QStringLiteral("progressline")); }
inline QImage* WoodButton() { return picture(QStringLiteral("WoodButton")); }
inline QImage* gridback() { return picture(QStringLiteral("gridback")); }
inline QImage* Logo3() { return picture(QStringLiteral("Logo3")); }
inline QImage* startupboard() { return picture(QStringLiteral("startupboard")); }
inline QImage* GameOptions() { return picture(QStringLiteral("GameOptions")); }
inline QImage* GameOptionA() { return picture(QStringLiteral("GameOptionA")); }
inline QImage* GameOptionB() { return picture(QStringLiteral("GameOptionB")); }
inline QImage* SpellingTile() { return picture(QStringLiteral("SpellingTile")); }
inline QImage* pPlay() { return picture(QStringLiteral("pPlay")); }
inline QImage* pHighScore() { return picture(QStringLiteral("pHighScore")); }
inline QImage* pAbout() { return picture(QStringLiteral("pAbout")); }
inline QImage* QuorlLogo2x1() { return picture(QStringLiteral("QuorlLogo2x1")); }

} // namespace Assets
