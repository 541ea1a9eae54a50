#pragma once
#include <QStringView>

// The decimal number a text begins with (leading blanks, a sign, digits, a fraction and an exponent
// allowed), or 0 when it begins with none: "250.9," gives 250.9, "yes" gives 0.
double numericReading(QStringView text);

// A reading cut toward zero; a value beyond the 64-bit range is held at its nearer end.
qint64 wholeNumberReading(QStringView text);
