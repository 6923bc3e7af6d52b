#include "editors/editorrules.h"

#include "common/numbermask.h"
#include "common/numbertext.h"

#include <cmath>

namespace {
double twoDecimals(double value)
{
    return std::round(value * 100.0) / 100.0;
}
}

double PyeongFromArea(double squareMetres)
{
    return twoDecimals(static_cast<long double>(squareMetres) * 121.0L / 400.0L);
}

double AreaFromPyeong(double pyeong)
{
    return twoDecimals(static_cast<long double>(pyeong) * 400.0L / 121.0L);
}

std::optional<QString> ConvertAreaText(const QString &text, bool toPyeong)
{
    const QString plain = StripCommas(text);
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
