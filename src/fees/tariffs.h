// The brokerage fee tariffs the calculator knows, each a table of data with the day it came
// into force: property classes, the transaction kinds each class's schedule covers, half-open
// bands of the transaction amount in 만원 with their rate, ceiling and the texts shown. A new
// revision of the law is one more table in tariffs.cpp, no code.
//
// Amounts are whole won; a rate is kept in basis points (0.6 % is 60), so a fee is an exact
// integer product rounded once, half up, to the won.
#pragma once
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

// What is being brokered, as far as the amount and the schedule are concerned.
enum class TariffDeal {
    Sale,          // 매매
    Exchange,      // 교환: the more valuable property counts
    PreSaleRight,  // 분양권: what was paid in plus the premium
    Lease,         // 임대차 (전세)
    MonthlyRent    // 월세
};

// How a monthly-rent lease becomes one transaction amount.
enum class MonthlyRentRule {
    DepositPlusTerm,    // deposit + rent × the months of the term
    DepositPlusHundred  // deposit + rent × 100, or × 70 when that is below 5,000 만원
};

struct TariffBand
{
    qint64 belowManwon = 0;  // upper bound, excluded; 0: no upper bound
    int basisPoints = 0;     // the rate; -1: no fee from the table here (`message` says why)
    qint64 ceilingWon = 0;   // 0: no ceiling
    QString rateText;        // as shown, e.g. "0.6％이내"
    QString message;         // shown instead of a result when basisPoints is -1
};

// The bands of one property class for one side of the market.
struct TariffSchedule
{
    int propertyClass = 0;  // index into Tariff::classes
    bool leases = false;    // false: sales, exchanges and pre-sale rights; true: leases and monthly rents
    bool brokerRate = false;  // no bands: the rate the broker picks (at most the posted rate)
    QList<TariffBand> bands;
};

struct Tariff
{
    QString id;               // kept in the registry store
    QString name;             // as offered in the "요율표" choice
    QDate inForce;
    QStringList classes;      // property classes as offered
    MonthlyRentRule monthlyRent = MonthlyRentRule::DepositPlusTerm;
    bool capsFee = false;     // the fee is cut to the ceiling (and "한도액 적용" said)
    QList<TariffSchedule> schedules;
};

// The tariffs shipped, oldest first.
const QList<Tariff> &Tariffs();
// The tariff of an id, else the one in force today.
const Tariff &TariffById(const QString &id);
const Tariff &CurrentTariff();

// One calculation's question. Amounts in won.
struct TariffQuestion
{
    int propertyClass = 0;
    TariffDeal deal = TariffDeal::Sale;
    qint64 amountWon = 0;        // sale, lease; the first property of an exchange; paid-in of a pre-sale right
    qint64 secondWon = 0;        // the other property of an exchange; the premium of a pre-sale right
    qint64 depositWon = 0;       // monthly rent
    qint64 monthlyRentWon = 0;   // monthly rent
    int months = 0;              // monthly rent under DepositPlusTerm
    int brokerBasisPoints = 0;   // the rate the broker picked, for a class without bands
    bool generalTaxpayer = false;  // 일반과세자: VAT of 10 % on top
};

struct TariffAnswer
{
    bool calculated = false;
    qint64 amountWon = 0;   // the transaction amount the fee was taken from
    QString rateText;
    qint64 fee = 0;         // won, after the cap where the tariff caps
    qint64 ceiling = 0;     // won; 0: none
    bool capped = false;    // the ceiling cut the fee ("한도액 적용")
    qint64 vat = 0;         // won; 0 for a simplified taxpayer
    qint64 total = 0;       // fee + VAT
    QString message;        // why there is no result, where the table says
};

// The transaction amount of a question under a tariff, in won.
qint64 TransactionAmount(const Tariff &tariff, const TariffQuestion &question);
TariffAnswer ApplyTariff(const Tariff &tariff, const TariffQuestion &question);

// "0.9％" → 90 basis points; -1 when the text is not such a rate.
int BasisPointsOf(const QString &rateText);
