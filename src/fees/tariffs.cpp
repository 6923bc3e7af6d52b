/*
 * Two fee tables are built in code and kept in one static list. A table is chosen either as the
 * latest one already in force or by its id. ApplyTariff derives the transaction amount from the
 * deal. It then picks the schedule by property class and by sale versus lease, monthly rent
 * counting as a lease. A schedule either uses the broker's rate from the question or walks its
 * ascending bands to the first whose bound exceeds the amount. The fee is rounded half up, capped
 * only in a table that caps, and given 10 % VAT for general taxpayers.
 */
#include "fees/tariffs.h"

#include <QRegularExpression>

namespace {

// A rate text gets the full-width percent sign and "이내": "0.6" gives "0.6％이내".
QString percent(const char *rate) { return QString::fromLatin1(rate) + QStringLiteral("\uFF05이내"); }

TariffBand band(qint64 belowManwon, int basisPoints, qint64 ceilingWon, const char *rate)
{
    // belowManwon counts units of 10,000 won, so band(5'000, …) covers amounts below 50,000,000
    // won. The ceiling is in won, and 0 means the band has none.
    return {belowManwon, basisPoints, ceilingWon, percent(rate), {}};
}

// A basis-point rate of -1 marks a band with no rate: ApplyTariff returns only its message.
TariffBand beyond(const QString &message) { return {0, -1, 0, {}, message}; }

// A bound of 0 matches every amount, so this band takes everything past the earlier bands.
TariffBand open(int basisPoints, const char *rate) { return {0, basisPoints, 0, percent(rate), {}}; }

// The table the calculator was first written with: ordinary housing by statute, anything else
// at the broker's rate; a fee shown beside its ceiling, which the broker applies.
Tariff describedTariff()
{
    Tariff t;
    t.id = QStringLiteral("old");
    t.name = QStringLiteral("이전 요율표 (2021.10.18까지)");
    t.inForce = QDate(2000, 1, 1);
    t.classes = {QStringLiteral("일반주택"), QStringLiteral("고급주택 및 일반주택을 제외한 중개대상물")};
    t.deals = {TariffDeal::Sale, TariffDeal::Lease, TariffDeal::MonthlyRent};
    t.monthlyRent = MonthlyRentRule::DepositPlusTerm;
    // With capsFee false, the fee is reported beside its ceiling without being reduced to it.
    t.capsFee = false;
    t.note = {
        QStringLiteral("※ 주택이 있는 토지는 주택에 준하다."),
        QStringLiteral("※ 전세의 경우에는 전세금액을, 임대차인 경우에는 임대차금액을"),
        QStringLiteral("   기준으로 하며, 임대차중 월세인 경우 월세보증금액 + (월세액 x"),
        QStringLiteral("   계약기간 해당월수)로 산출된 금액을 기준으로 한다."),
        QStringLiteral("※ 중개수수료는 거래가액에 수수료율을 곱한 금액으로하되 요금액이"),
        QStringLiteral("   한도액을 초과하는 경우는 한도액의 범위내에서만 받을 수 있다."),
        QStringLiteral("※ 고급주택(매매가 6억원이상 또는 임대가 3억원이상)및 일반주택을"),
        QStringLiteral("   제외한 중개대상물은 중개의뢰인과 중개업자가 별도 체결하는 "),
        QStringLiteral("   계약에 따른다."),
    };
    // Each schedule gives a class index into t.classes, whether it covers leases, whether it uses
    // the broker's rate, and its bands in ascending order.
    t.schedules = {
        {0, false, false,
         {band(5'000, 60, 250'000, "0.6"), band(20'000, 50, 800'000, "0.5"), band(60'000, 40, 0, "0.4"),
          beyond(QStringLiteral("매매가 6억이상은 고급주택 요율을 적용 하시기 바랍니다..."))}},
        {0, true, false,
         {band(5'000, 50, 200'000, "0.5"), band(10'000, 40, 300'000, "0.4"), band(30'000, 30, 0, "0.3"),
          beyond(QStringLiteral("임대가 3억이상은 고급주택 요율을 적용 하시기 바랍니다..."))}},
        {1, false, true, {}},
        {1, true, true, {}},
    };
    return t;
}

// The ceilings in force since 19 October 2021: housing by bands up to 0.7 % (sales) and 0.6 %
// (leases), the small officetel at flat rates, anything else at the broker's posted rate.
Tariff tariffOf2021()
{
    Tariff t;
    t.id = QStringLiteral("2021-10-19");
    t.name = QStringLiteral("현행 요율표 (2021.10.19 시행)");
    t.inForce = QDate(2021, 10, 19);
    t.classes = {QStringLiteral("주택"), QStringLiteral("오피스텔 (전용 85㎡ 이하, 부엌·화장실·목욕시설 갖춤)"),
                 QStringLiteral("주택 외 (토지·상가·그 밖의 오피스텔 등)")};
    t.deals = {TariffDeal::Sale, TariffDeal::Exchange, TariffDeal::PreSaleRight, TariffDeal::Lease,
               TariffDeal::MonthlyRent};
    t.monthlyRent = MonthlyRentRule::DepositPlusHundred;
    t.capsFee = true;
    t.note = {
        QStringLiteral("※ 주택의 부속토지는 주택에 포함한다."),
        QStringLiteral("※ 월세는 보증금 + (월세액 x 100)을 거래금액으로 하되, 그 금액이"),
        QStringLiteral("   5,000만원 미만이면 보증금 + (월세액 x 70)으로 한다."),
        QStringLiteral("※ 교환은 가액이 큰 중개대상물의 가액을, 분양권은 납입한 금액에"),
        QStringLiteral("   프리미엄을 더한 금액을 거래금액으로 한다."),
        QStringLiteral("※ 중개보수는 거래금액에 요율을 곱한 금액으로 하되 한도액을 넘을"),
        QStringLiteral("   수 없다. (한도액이 있는 구간)"),
        QStringLiteral("※ 주택 외의 중개대상물은 0.9% 이내에서 중개사무소가 정하여 게시한"),
        QStringLiteral("   요율에 따른다."),
    };
    // Sales of class 0 at 300,000,000 won skip the first two bands (below 50,000,000 and
    // 200,000,000 won) and fall into the 40-basis-point band.
    t.schedules = {
        {0, false, false,
         {band(5'000, 60, 250'000, "0.6"), band(20'000, 50, 800'000, "0.5"), band(90'000, 40, 0, "0.4"),
          band(120'000, 50, 0, "0.5"), band(150'000, 60, 0, "0.6"), open(70, "0.7")}},
        {0, true, false,
         {band(5'000, 50, 200'000, "0.5"), band(10'000, 40, 300'000, "0.4"), band(60'000, 30, 0, "0.3"),
          band(120'000, 40, 0, "0.4"), band(150'000, 50, 0, "0.5"), open(60, "0.6")}},
        {1, false, false, {open(50, "0.5")}},
        {1, true, false, {open(40, "0.4")}},
        {2, false, true, {}},
        {2, true, true, {}},
    };
    return t;
}

// Monthly rent uses the lease schedule of its class.
bool isLease(TariffDeal deal) { return deal == TariffDeal::Lease || deal == TariffDeal::MonthlyRent; }

// Gives the first schedule matching both keys, or nullptr; with nullptr, ApplyTariff returns an
// answer that is not calculated.
const TariffSchedule *scheduleFor(const Tariff &tariff, int propertyClass, bool leases)
{
    for (const TariffSchedule &s : tariff.schedules)
        if (s.propertyClass == propertyClass && s.leases == leases)
            return &s;
    return nullptr;
}

// A fee in won: the amount times the rate, rounded half up once.
qint64 feeOf(qint64 amountWon, int basisPoints) { return (amountWon * basisPoints + 5'000) / 10'000; }

// Only tenths are written: 45 basis points gives 45/100 = 0 and (45 % 100)/10 = 4, so "0.4％".
QString brokerRateText(int basisPoints)
{
    return QStringLiteral("%1.%2\uFF05").arg(basisPoints / 100).arg((basisPoints % 100) / 10);
}

}  // namespace

bool IsBrokerRateClass(const Tariff &tariff, int propertyClass)
{
    // Only the sales schedule of the class is consulted.
    const TariffSchedule *schedule = scheduleFor(tariff, propertyClass, false);
    return schedule && schedule->brokerRate;
}

const QList<Tariff> &Tariffs()
{
    // The list is built once, on the first call; CurrentTariff starts its search from its first
    // entry.
    static const QList<Tariff> all{describedTariff(), tariffOf2021()};
    return all;
}

const Tariff &CurrentTariff()
{
    // The newest table not in force after today wins, and on equal dates the later one in the
    // list.
    const QDate today = QDate::currentDate();
    const Tariff *current = &Tariffs().first();
    for (const Tariff &t : Tariffs())
        if (t.inForce <= today && t.inForce >= current->inForce)
            current = &t;
    return *current;
}

const Tariff &TariffById(const QString &id)
{
    for (const Tariff &t : Tariffs())
        if (t.id == id)
            return t;
    // An unknown id falls back to the current table, so a table is always returned.
    return CurrentTariff();
}

int BasisPointsOf(const QString &rateText)
{
    // One optional decimal digit, and anything after "％" is ignored: "0.9％이내" gives 90, and "1％"
    // gives 100 because an absent capture reads as 0.
    static const QRegularExpression rate(QStringLiteral("^(\\d+)(?:\\.(\\d))?\uFF05"));
    const QRegularExpressionMatch match = rate.match(rateText.trimmed());
    if (!match.hasMatch())
        return -1;
    return match.captured(1).toInt() * 100 + match.captured(2).toInt() * 10;
}

qint64 TransactionAmount(const Tariff &tariff, const TariffQuestion &q)
{
    switch (q.deal) {
    case TariffDeal::Sale:
    case TariffDeal::Lease:
        return q.amountWon;
    case TariffDeal::Exchange:
        return std::max(q.amountWon, q.secondWon);
    case TariffDeal::PreSaleRight:
        return q.amountWon + q.secondWon;
    case TariffDeal::MonthlyRent:
        break;
    }
    if (tariff.monthlyRent == MonthlyRentRule::DepositPlusTerm)
        return q.depositWon + q.monthlyRentWon * q.months;
    const qint64 hundred = q.depositWon + q.monthlyRentWon * 100;
    // For a deposit of 10,000,000 and a rent of 300,000: 10,000,000 + 30,000,000 = 40,000,000,
    // which is below 50,000,000, so the amount is 10,000,000 + 21,000,000 = 31,000,000.
    return hundred < 50'000'000 ? q.depositWon + q.monthlyRentWon * 70 : hundred;
}

TariffAnswer ApplyTariff(const Tariff &tariff, const TariffQuestion &q)
{
    TariffAnswer answer;
    answer.amountWon = TransactionAmount(tariff, q);
    const TariffSchedule *schedule = scheduleFor(tariff, q.propertyClass, isLease(q.deal));
    // A zero or negative amount, or no schedule, returns the answer with calculated false and
    // every figure zero.
    if (answer.amountWon <= 0 || !schedule)
        return answer;
    if (schedule->brokerRate) {
        // A broker-rate class computes nothing until the question carries a positive rate.
        if (q.brokerBasisPoints <= 0)
            return answer;
        answer.rateText = brokerRateText(q.brokerBasisPoints);
        answer.fee = feeOf(answer.amountWon, q.brokerBasisPoints);
    } else {
        const TariffBand *found = nullptr;
        for (const TariffBand &b : schedule->bands)
            if (b.belowManwon == 0 || answer.amountWon < b.belowManwon * 10'000) {
                found = &b;
                break;
            }
        if (!found)
            return answer;
        if (found->basisPoints < 0) {
            answer.message = found->message;
            return answer;
        }
        answer.rateText = found->rateText;
        answer.fee = feeOf(answer.amountWon, found->basisPoints);
        answer.ceiling = found->ceilingWon;
        // A sale of 45,000,000 at 60 basis points gives 270,000, above the 250,000 ceiling. In a
        // capping table it becomes 250,000 and is marked capped; otherwise 270,000 stays, shown
        // beside the ceiling.
        if (tariff.capsFee && answer.ceiling > 0 && answer.fee > answer.ceiling) {
            answer.fee = answer.ceiling;
            answer.capped = true;
        }
    }
    answer.calculated = true;
    // VAT is a tenth of the fee, rounded half up: (270,005 + 5) / 10 = 27,001.
    answer.vat = q.generalTaxpayer ? (answer.fee + 5) / 10 : 0;
    answer.total = answer.fee + answer.vat;
    return answer;
}
