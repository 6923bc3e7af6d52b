#include "common/numbermask.h"

#include "common/decimaldigits.h"

static bool isPlaceholder(QChar c) { return c == QLatin1Char('0') || c == QLatin1Char('#'); }

namespace {
struct MaskShape
{
    int pointAt = -1;          // index of the decimal point in the mask, -1 when none
    int wholePlaces = 0;       // placeholders before the point
    int minWholeDigits = 0;    // from the first '0' before the point to the point
    int decimals = 0;          // placeholders after the point
    int requiredDecimals = 0;  // up to the last '0' after the point
    bool grouping = false;
};
}

static MaskShape shapeOf(const QString &mask)
{
    MaskShape shape;
    shape.pointAt = mask.indexOf(QLatin1Char('.'));
    const int wholeEnd = shape.pointAt < 0 ? mask.size() : shape.pointAt;
    bool zeroSeen = false;
    for (int i = 0; i < mask.size(); ++i) {
        const QChar c = mask.at(i);
        if (c == QLatin1Char(','))
            shape.grouping = true;
        if (!isPlaceholder(c))
            continue;
        if (i < wholeEnd) {
            ++shape.wholePlaces;
            zeroSeen = zeroSeen || c == QLatin1Char('0');
            if (zeroSeen)
                ++shape.minWholeDigits;
        } else {
            ++shape.decimals;
            if (c == QLatin1Char('0'))
                shape.requiredDecimals = shape.decimals;
        }
    }
    return shape;
}

QString FormatNumber(double value, const QString &mask)
{
    return FormatDigits(RoundedDigits(value, shapeOf(mask).decimals), mask);
}

QString FormatDigits(const DecimalDigits &digits, const QString &mask)
{
    if (!digits.valid)
        return {};
    const MaskShape shape = shapeOf(mask);
    const QString whole = digits.whole.rightJustified(shape.minWholeDigits, QLatin1Char('0'));
    QString fraction = digits.fraction.left(shape.decimals);
    while (fraction.size() > shape.requiredDecimals && fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);

    QString out;
    if (digits.negative)
        out += QLatin1Char('-');
    // Writes whole digits [from, to) with their thousands separators.
    auto writeWhole = [&](int from, int to) {
        for (int k = qMax(from, 0); k < to; ++k) {
            out += whole.at(k);
            const int fromRight = whole.size() - 1 - k;
            if (shape.grouping && fromRight > 0 && fromRight % 3 == 0)
                out += QLatin1Char(',');
        }
    };
    // Whole digits line up with the placeholders from the right; the first placeholder takes
    // every digit the mask has no room for.
    const int lead = whole.size() - shape.wholePlaces;
    int wholePlace = 0;
    int decimalPlace = 0;
    bool wholeWritten = shape.wholePlaces > 0;
    for (int i = 0; i < mask.size(); ++i) {
        const QChar c = mask.at(i);
        const bool beforePoint = shape.pointAt < 0 || i < shape.pointAt;
        if (c == QLatin1Char(','))
            continue;
        if (i == shape.pointAt) {
            if (!wholeWritten) {
                writeWhole(0, whole.size());
                wholeWritten = true;
            }
            if (!fraction.isEmpty())
                out += QLatin1Char('.');
        } else if (isPlaceholder(c) && beforePoint) {
            const int k = wholePlace + lead;
            writeWhole(wholePlace == 0 ? 0 : k, k + 1);
            ++wholePlace;
        } else if (isPlaceholder(c)) {
            if (decimalPlace < fraction.size())
                out += fraction.at(decimalPlace);
            ++decimalPlace;
        } else {
            out += c;
        }
    }
    if (!wholeWritten)
        out += whole;
    return out;
}
