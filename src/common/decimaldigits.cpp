/*
 * Turns a double into decimal digit strings at 15 significant digits, then rounds or truncates
 * them as text, so no binary error comes back. split formats the value in printf's exponent form
 * and places the point among the digits. RoundedDigits rounds the string half away from zero, with
 * incremented carrying the digits. Both public results lose leading whole zeros, and an all-zero
 * result loses its minus sign.
 */
#include "common/decimaldigits.h"

#include <cmath>
#include <cstdio>

// The 15 significant digits of |value| and where the point falls among them:
// |value| = 0.<digits> x 10^pointPos.
static void significantDigits(double value, QString *digits, int *pointPos)
{
    char buffer[40];
    // "%.14e" gives one digit before the point and 14 after, 15 significant in all; fabs leaves
    // the sign to split.
    std::snprintf(buffer, sizeof buffer, "%.14e", std::fabs(value));
    const QString text = QString::fromLatin1(buffer);  // "d.dddddddddddddde+XX"
    // For 0.29 * 100 the text is "2.90000000000000e+01", giving the digits 290000000000000 and
    // pointPos 2.
    const int e = text.indexOf(QLatin1Char('e'));
    *digits = text.left(1) + text.mid(2, e - 2);
    *pointPos = text.mid(e + 1).toInt() + 1;
}

// Splits |value| into whole and fraction digits, the fraction as long as it comes.
static DecimalDigits split(double value)
{
    DecimalDigits out;
    if (!std::isfinite(value)) {
        out.valid = false;
        return out;
    }
    // Zero keeps the defaults: empty whole and fraction, not negative.
    if (value == 0)
        return out;
    QString digits;
    int pointPos = 0;
    significantDigits(value, &digits, &pointPos);
    // A value below 1 gets zeros before its digits: 0.05 has pointPos -1, so its fraction is "0"
    // followed by "500000000000000".
    if (pointPos <= 0) {
        out.fraction = QString(-pointPos, QLatin1Char('0')) + digits;
    } else if (pointPos >= digits.size()) {
        out.whole = digits + QString(pointPos - digits.size(), QLatin1Char('0'));
    } else {
        out.whole = digits.left(pointPos);
        out.fraction = digits.mid(pointPos);
    }
    out.negative = value < 0;
    return out;
}

static void dropLeadingZeros(QString *digits)
{
    int i = 0;
    while (i < digits->size() && digits->at(i) == QLatin1Char('0'))
        ++i;
    digits->remove(0, i);
}

static bool allZero(const DecimalDigits &d)
{
    for (const QString *part : {&d.whole, &d.fraction})
        for (QChar c : *part)
            if (c != QLatin1Char('0'))
                return false;
    return true;
}

// Adds one to a string of decimal digits.
static QString incremented(QString digits)
{
    int i = digits.size() - 1;
    while (i >= 0 && digits.at(i) == QLatin1Char('9')) {
        digits[i] = QLatin1Char('0');
        --i;
    }
    if (i < 0)
        return QLatin1Char('1') + digits;
    digits[i] = QChar(digits.at(i).unicode() + 1);
    return digits;
}

DecimalDigits RoundedDigits(double value, int decimals)
{
    DecimalDigits d = split(value);
    if (!d.valid)
        return d;
    decimals = qMax(0, decimals);
    // Only the first dropped digit decides. With 2 decimals, 1.005 has the fraction
    // "00500000000000", sees its '5' and rounds up to 1.01.
    const bool roundUp = d.fraction.size() > decimals && d.fraction.at(decimals) >= QLatin1Char('5');
    d.fraction = d.fraction.left(decimals).leftJustified(decimals, QLatin1Char('0'));
    if (roundUp) {
        // Whole and fraction are incremented together, so a carry crosses the point: 9.995 to 2
        // places gives "1000", split as "10" and "00".
        const QString all = incremented(d.whole + d.fraction);
        // With 0 decimals, right(0) leaves the fraction empty and all the digits stay whole.
        d.whole = all.left(all.size() - decimals);
        d.fraction = all.right(decimals);
    }
    dropLeadingZeros(&d.whole);
    if (allZero(d))
        d.negative = false;
    return d;
}

DecimalDigits TruncatedDigits(double value)
{
    DecimalDigits d = split(value);
    d.fraction.clear();
    dropLeadingZeros(&d.whole);
    if (allZero(d))
        d.negative = false;
    return d;
}
