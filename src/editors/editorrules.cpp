/*
 * Pure helpers for the contract editors: area and pyeong conversions rounded to two decimals, the
 * amount-unit prefix, the memo's Enter decision, and number limits for input validation.
 * NumberLimitFor and NumberLimitForText derive a limit from a field kind or a text width.
 * CheckNumberText judges typed text against that limit, and LargestNumberText renders it for the
 * note beside the input.
 */
#include "editors/editorrules.h"

#include "common/numbermask.h"
#include "common/numbertext.h"

#include <algorithm>
#include <cmath>

namespace {
double twoDecimals(double value)
{
    // Rounds to hundredths with ties away from zero, e.g. 30.254 becomes 30.25.
    return std::round(value * 100.0) / 100.0;
}
}

double PyeongFromArea(double squareMetres)
{
    // The product is taken in long double before rounding; 100 ㎡ gives 100 * 121 / 400 = 30.25.
    return twoDecimals(static_cast<long double>(squareMetres) * 121.0L / 400.0L);
}

double AreaFromPyeong(double pyeong)
{
    return twoDecimals(static_cast<long double>(pyeong) * 400.0L / 121.0L);
}

std::optional<QString> ConvertAreaText(const QString &text, bool toPyeong)
{
    const QString plain = StripCommas(text);
    // The comma-free text must pass the number-text test and also read as a double; either failure
    // yields no result.
    if (!IsNumberText(plain))
        return std::nullopt;
    bool ok = false;
    const double value = plain.trimmed().toDouble(&ok);
    if (!ok)
        return std::nullopt;
    const long double converted = toPyeong ? value * 121.0L / 400.0L : value * 400.0L / 121.0L;
    return FormatNumber(static_cast<double>(converted), QStringLiteral("###,###,###.##"));
}

QString AmountUnitPrefix(const QString &won)
{
    if (won.startsWith(QLatin1Char('1')))
        return QStringLiteral("(만)");
    if (won.startsWith(QLatin1Char('2')))
        return QStringLiteral("(천)");
    return {};
}

MemoEnter MemoEnterRule(int line, int lineCount, int maxLines)
{
    if (line >= maxLines - 1)
        return MemoEnter::JumpToContractDate;
    if (lineCount > maxLines - 1)
        return MemoEnter::UseArrowKeys;
    return MemoEnter::NewLine;
}

NumberLimit NumberLimitFor(FieldKind kind, int decimals)
{
    switch (kind) {
    case FieldKind::Short:
        return {-32768, 32767, 0};
    case FieldKind::Long:
        return {-2147483647, 2147483647, 0};
    default: {
        // A floating field keeps every number of 15 digits exactly (whole amounts up to 2^53,
        // which the figures and words of the program show to 15 digits): no more are taken.
        qint64 largest = 1;
        // With 2 decimals the loop runs 13 times, so largest is 10^13 and the range is
        // ±9,999,999,999,999.
        for (int i = 0; i < 15 - decimals; ++i)
            largest *= 10;
        return {-(largest - 1), largest - 1, decimals};
    }
    }
}

NumberLimit NumberLimitForText(int maxChars, int decimals)
{
    NumberLimit limit = NumberLimitFor(FieldKind::Number, decimals);
    limit.least = 0;
    limit.maxChars = maxChars;
    // The largest whole number whose grouped digits fit.
    int digits = 0;
    // Adds a digit while the grouped text of one more digit (digits + 1, plus one comma per three
    // digits already counted) still fits; maxChars 5 stops at 4 digits, "9,999".
    while (digits < 15 - decimals && (digits + 1) + digits / 3 <= maxChars)
        ++digits;
    qint64 largest = 0;
    for (int i = 0; i < digits; ++i)
        largest = largest * 10 + 9;
    // Never exceeds the floating-field limit for the same decimals.
    limit.largest = std::min(limit.largest, largest);
    return limit;
}

namespace {
// The length of a number as it is shown: grouped whole digits, the decimals without trailing
// zeros.
int shownLength(bool negative, const QString &wholeDigits, QString fraction)
{
    while (fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    // An empty whole part counts as one digit, the leading zero of ".5"; "-1234.50" measures 1 + 4
    // + 1 + 2 = 8, as "-1,234.5".
    const int whole = std::max<int>(1, int(wholeDigits.size()));
    return (negative ? 1 : 0) + whole + (whole - 1) / 3 + (fraction.isEmpty() ? 0 : 1 + int(fraction.size()));
}
}

QValidator::State CheckNumberText(const QString &text, const NumberLimit &limit)
{
    QString plain = StripCommas(text);
    const bool negative = plain.startsWith(QLatin1Char('-'));
    if (negative) {
        if (limit.least >= 0)
            return QValidator::Invalid;
        plain.remove(0, 1);
    }
    const qsizetype point = plain.indexOf(QLatin1Char('.'));
    const QString whole = point < 0 ? plain : plain.left(point);
    const QString fraction = point < 0 ? QString() : plain.mid(point + 1);
    if (point >= 0 && limit.decimals == 0)
        return QValidator::Invalid;
    if (fraction.size() > limit.decimals)
        return QValidator::Invalid;
    // Only ASCII 0 to 9 pass; the second test rejects other Unicode digits that isDigit accepts.
    for (const QString &part : {whole, fraction})
        for (const QChar c : part)
            if (!c.isDigit() || c.unicode() > '9')
                return QValidator::Invalid;
    // Empty text is accepted as no number, while a lone minus may still grow into one.
    if (whole.isEmpty() && fraction.isEmpty())
        return negative ? QValidator::Intermediate : QValidator::Acceptable;
    QString digits = whole;
    while (digits.size() > 1 && digits.startsWith(QLatin1Char('0')))
        digits.remove(0, 1);
    // More than 18 significant digits would not convert through toLongLong into a qint64, so they
    // are rejected first.
    if (digits.size() > 18)
        return QValidator::Invalid;
    const qint64 value = digits.isEmpty() ? 0 : digits.toLongLong();
    if (negative ? -value < limit.least : value > limit.largest)
        return QValidator::Invalid;
    if (limit.maxChars > 0 && shownLength(negative, digits, fraction) > limit.maxChars)
        return QValidator::Invalid;
    return QValidator::Acceptable;
}

QString LargestNumberText(const NumberLimit &limit)
{
    QString text = FormatNumber(double(limit.largest), QStringLiteral("#,##0"));
    // Decimals are shown where the largest whole number leaves room for them.
    const bool room = limit.maxChars <= 0 || text.size() + 1 + limit.decimals <= limit.maxChars;
    if (limit.decimals > 0 && room)
        text += QLatin1Char('.') + QString(limit.decimals, QLatin1Char('9'));
    return text;
}
