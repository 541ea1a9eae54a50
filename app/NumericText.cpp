#include "app/NumericText.h"

#include <QString>
#include <cmath>
#include <limits>

namespace {
bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }
} // namespace

double numericReading(QStringView text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t')))
        ++i;
    const qsizetype start = i;
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
        ++i;
    qsizetype digits = 0;
    while (i < n && isDigit(text[i]))
        ++i, ++digits;
    if (i < n && text[i] == QLatin1Char('.')) {
        ++i;
        while (i < n && isDigit(text[i]))
            ++i, ++digits;
    }
    // A sign or a lone point with no digit, like "-" or ".", reads as 0.
    if (digits == 0)
        return 0;
    // An exponent counts only when digits follow it.
    if (i < n && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
        // For "2e+5x", j passes the sign and the 5, so i ends after it and the reading is 200000;
        // for "2e+", i stays at the e and the reading is 2.
        qsizetype j = i + 1;
        if (j < n && (text[j] == QLatin1Char('+') || text[j] == QLatin1Char('-')))
            ++j;
        if (j < n && isDigit(text[j])) {
            while (j < n && isDigit(text[j]))
                ++j;
            i = j;
        }
    }
    bool ok = false;
    const double value = text.sliced(start, i - start).toString().toDouble(&ok);
    if (ok)
        return value;
    // Out of double's range: QString reports failure, keep the sign.
    return text[start] == QLatin1Char('-') ? -std::numeric_limits<double>::infinity()
                                            : std::numeric_limits<double>::infinity();
}

qint64 wholeNumberReading(QStringView text)
{
    // 2^63 and -2^63 as doubles: the first is just beyond qint64, the second its lowest value.
    constexpr double kBeyondMax = 9223372036854775808.0;
    // "-7.9" is cut to -7 before the range check.
    const double value = std::trunc(numericReading(text));
    if (value >= kBeyondMax)
        return std::numeric_limits<qint64>::max();
    if (value <= -kBeyondMax)
        return std::numeric_limits<qint64>::min();
    return qint64(value);
}
