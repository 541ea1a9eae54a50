#pragma once
// The preferences file: CR-terminated lines, sections "[name]", key lines "key=value". Read whole at
// every lookup and rewritten whole at every update.

#include <QString>

class iniClass {
public:
    explicit iniClass(const QString& file);

    // The value's length, and the value in `value`; 0 and empty when the file, section or key is missing.
    qint64 GetPreference(const QString& section, const QString& key, QString& value) const;
    void SetPreference(const QString& section, const QString& key, const QString& value);

    const QString& fileName() const { return iniFileName; }

private:
    QString iniFileName;
};
