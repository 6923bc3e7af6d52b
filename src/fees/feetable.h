// The statutory brokerage fee: the rate, the fee and the ceiling of one transaction.
// Amounts come in 만원 and fees go out in won, all in whole numbers: a rate is kept as the won
// it takes from each 만원 (0.3 % of 10,000 won is 30 won), so no fee ever passes through a
// floating-point product that would need rounding or truncating.
#pragma once
#include <QString>
#include <QStringList>

enum class PropertyClass {
    OrdinaryHousing,  // 일반주택: the statutory table applies
    Other,            // 고급주택 및 일반주택을 제외한 중개대상물: the rate the broker picks
};

enum class DealKind { Sale, Lease, MonthlyRent };

struct FeeResult
{
    // False when there is nothing to show: an amount of 0 or less, one beyond the statutory
    // table (then `message` says so), or a chosen rate that is not a rate.
    bool calculated = false;
    QString rateText;
    qint64 fee = 0;      // won; not reduced to the ceiling, the broker applies it
    qint64 ceiling = 0;  // won; 0 means no ceiling
    QString message;
};

// The largest amount in 만원 the calculator takes.
inline constexpr qint64 MaxAmountManwon = 999'999'999;

// The fee of a transaction of `amountManwon`. `chosenRate` is the rate item the broker picked
// (for example "0.7％") and counts only for the other property class.
FeeResult CalculateFee(PropertyClass propertyClass, DealKind kind, qint64 amountManwon,
                       const QString &chosenRate);

// The amount of a monthly-rent lease in 만원: the deposit plus the rent of every month of the term.
qint64 MonthlyRentAmount(qint64 depositManwon, qint64 rentManwon, qint64 months);

// The rates the broker may pick for the other property class, sales and leases.
QStringList SaleRateItems();
QStringList LeaseRateItems();
