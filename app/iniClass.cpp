#include "app/iniClass.h"

iniClass::iniClass(const QString& file) : iniFileName(file) {}

qint64 iniClass::GetPreference(const QString&, const QString&, QString& value) const
{
    value.clear();
    return 0;
}

void iniClass::SetPreference(const QString&, const QString&, const QString&) {}
