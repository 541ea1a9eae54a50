#pragma once
// The preferences file: CR-terminated lines, sections "[name]", key lines "key=value". Read whole at
// every lookup and rewritten whole at every update; nothing is cached between calls.

#include <QString>
#include <functional>
#include <stdexcept>

// The preference keys, all in section "Options".
namespace prefs {
inline const QString kOptions = QStringLiteral("Options");
inline const QString kUseSounds = QStringLiteral("UseSounds");
inline const QString kUseMusic = QStringLiteral("UseMusic");
inline const QString kShowPlays = QStringLiteral("ShowPlays");
inline const QString kShowFlash = QStringLiteral("ShowFlash");
} // namespace prefs

// Raised when the file exists but cannot be read, or cannot be written anew.
class PreferenceFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class iniClass {
public:
    explicit iniClass(const QString& file);

    // The value's length, and the value in `value`; 0 and empty when the file, section or key is
    // missing (or the file cannot be read), and also for a key stored with an empty value. The key is
    // searched from the section's header to the end of the file, ignoring case.
    qint64 GetPreference(const QString& section, const QString& key, QString& value) const;
    // Sets key = value in the section, creating the file, section or key line as needed and changing
    // nothing else. A file that exists but cannot be read goes to the keepUnreadable handler first;
    // without one, or when the write fails, it throws PreferenceFileError.
    void SetPreference(const QString& section, const QString& key, const QString& value);

    // Called before a file that cannot be read would be written over: true when it was moved out of
    // the way (a new file is then started), false when it must be left alone (nothing is written,
    // and the handler has told the player).
    void setKeepUnreadable(std::function<bool()> handler) { keepUnreadable = std::move(handler); }

    const QString& fileName() const { return iniFileName; }

    // The new text of a file holding `text` once key = value is set in the section (pure).
    static QString withPreference(const QString& text, const QString& section, const QString& key,
                                  const QString& value);
    // The value found in a file holding `text` (pure); empty when there is none.
    static QString lookUp(const QString& text, const QString& section, const QString& key);

private:
    QString iniFileName;
    std::function<bool()> keepUnreadable;
};
