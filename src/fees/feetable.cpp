#include "fees/feetable.h"

#include <QRegularExpression>

#include <span>

namespace {

// One band of the statutory table: amounts below `belowManwon` (and at or above the band
// before it) pay `wonPerManwon` for each 만원, up to `ceilingWon`.
struct Band
{
    qint64 belowManwon;
    const char16_t *rateText;
    qint64 wonPerManwon;
    qint64 ceilingWon;
};

const Band SaleBands[] = {
    {5'000, u"0.6\uFF05이내", 60, 250'000},
    {20'000, u"0.5\uFF05이내", 50, 800'000},
    {60'000, u"0.4\uFF05이내", 40, 0},
};

const Band LeaseBands[] = {
    {5'000, u"0.5\uFF05이내", 50, 200'000},
    {10'000, u"0.4\uFF05이내", 40, 300'000},
    {30'000, u"0.3\uFF05이내", 30, 0},
};

const char16_t SaleBeyondTable[] = u"매매가 6억이상은 고급주택 요율을 적용 하시기 바랍니다...";
const char16_t LeaseBeyondTable[] = u"임대가 3억이상은 고급주택 요율을 적용 하시기 바랍니다...";

FeeResult statutoryFee(DealKind kind, qint64 amountManwon)
{
    const bool sale = kind == DealKind::Sale;
    for (const Band &band : sale ? std::span<const Band>(SaleBands) : std::span<const Band>(LeaseBands)) {
        if (amountManwon < band.belowManwon)
            return {true, QString::fromUtf16(band.rateText), amountManwon * band.wonPerManwon,
                    band.ceilingWon, {}};
    }
    FeeResult beyond;
    beyond.message = QString::fromUtf16(sale ? SaleBeyondTable : LeaseBeyondTable);
    return beyond;
}

// The won per 만원 of a picked rate such as "0.7％": its first three characters read as a
// percentage with at most one decimal, so 0.7 % gives 70 won per 만원. -1 when they are not.
qint64 wonPerManwonOf(const QString &rateText)
{
    static const QRegularExpression percentage(QStringLiteral("^(\\d+)(?:\\.(\\d))?$"));
    const QRegularExpressionMatch match = percentage.match(rateText.left(3));
    if (!match.hasMatch())
        return -1;
    const qint64 tenthsOfPercent = match.captured(1).toLongLong() * 10 + match.captured(2).toLongLong();
    return tenthsOfPercent * 10;
}

QStringList rateItems(int lastTenth)
{
    QStringList items;
    for (int tenth = 2; tenth <= lastTenth; ++tenth)
        items << QStringLiteral("0.%1\uFF05").arg(tenth);
    return items;
}

} // namespace

FeeResult CalculateFee(PropertyClass propertyClass, DealKind kind, qint64 amountManwon,
                       const QString &chosenRate)
{
    if (amountManwon <= 0 || amountManwon > MaxAmountManwon)
        return {};
    if (propertyClass == PropertyClass::OrdinaryHousing)
        return statutoryFee(kind, amountManwon);

    const qint64 wonPerManwon = wonPerManwonOf(chosenRate);
    if (wonPerManwon < 0)
        return {};
    return {true, chosenRate, amountManwon * wonPerManwon, 0, {}};
}

qint64 MonthlyRentAmount(qint64 depositManwon, qint64 rentManwon, qint64 months)
{
    return depositManwon + rentManwon * months;
}

QStringList SaleRateItems() { return rateItems(9); }
QStringList LeaseRateItems() { return rateItems(8); }
