/*
 * Checks the fee tariffs: the two shipped tariffs and how they are looked up, the current law's
 * housing bands with their ceilings and caps, the officetel and broker rates, how a monthly rent,
 * an exchange or a pre-sale right becomes one transaction amount, VAT for a general taxpayer, and
 * that the "old" tariff as data matches CalculateFee. Each test fills a TariffQuestion, hands it
 * with a tariff to ApplyTariff or TransactionAmount, and compares fields of the result. No widgets
 * are used, so the tests run without a QApplication.
 */
#include "fees/feetable.h"
#include "fees/tariffs.h"

#include <QtTest>

// Registers TariffDeal as a metatype so that it can be used as a QTest data column.
Q_DECLARE_METATYPE(TariffDeal)

namespace {
// One 만원 in won; amounts below are written as multiples of it, so 3'000 * Manwon is 30,000,000
// won.
constexpr qint64 Manwon = 10'000;
// Builds the rate text as the answer reports it: the rate, a full-width percent sign, then "이내",
// e.g. "0.6％이내".
QString within(const char *rate) { return QString::fromLatin1(rate) + QStringLiteral("\uFF05이내"); }
const Tariff &current() { return TariffById(QStringLiteral("2021-10-19")); }
const Tariff &described() { return TariffById(QStringLiteral("old")); }
}  // namespace

class TestTariffs : public QObject
{
    Q_OBJECT
private slots:
    void shipped()
    {
        // Exactly two tariffs are shipped.
        QCOMPARE(Tariffs().size(), 2);
        QCOMPARE(current().inForce, QDate(2021, 10, 19));
        QCOMPARE(CurrentTariff().id, current().id);  // today's law is the default
        QCOMPARE(current().classes.size(), 3);
        QCOMPARE(current().classes[1], QStringLiteral("오피스텔 (전용 85㎡ 이하, 부엌·화장실·목욕시설 갖춤)"));
        // An unknown id falls back to the current tariff rather than failing.
        QCOMPARE(TariffById(QStringLiteral("no such")).id, current().id);
    }

    // Housing under the current law: every band edge (just below, at, just above), the cap said
    // where the fee would pass the ceiling, and no "고급주택" message anywhere.
    void currentHousing_data()
    {
        QTest::addColumn<TariffDeal>("deal");
        QTest::addColumn<qint64>("amountWon");
        QTest::addColumn<QString>("rateText");
        QTest::addColumn<qint64>("fee");
        QTest::addColumn<qint64>("ceiling");
        QTest::addColumn<bool>("capped");
        const auto sale = TariffDeal::Sale, lease = TariffDeal::Lease;
        // Shortens QTest::newRow so that each band edge fits on one line.
        auto row = [](const char *name) -> QTestData & { return QTest::newRow(name); };
        // 1 won at 0.6% is 0.006 won, which rounds to a fee of 0.
        row("sale 1 won") << sale << 1LL << within("0.6") << 0LL << 250'000LL << false;
        // 30,000,000 × 0.6% = 180,000, below the 250,000 ceiling.
        row("sale 3,000") << sale << 3'000 * Manwon << within("0.6") << 180'000LL << 250'000LL << false;
        // 49,999,999 × 0.6% is about 299,999.99, above 250,000, so the fee becomes the ceiling and
        // capped is true.
        row("sale just below 5,000, capped") << sale << 5'000 * Manwon - 1 << within("0.6") << 250'000LL << 250'000LL << true;
        // At exactly 5,000 만원 the band changes to 0.5% with an 800,000 ceiling: 50,000,000 × 0.5%
        // = 250,000.
        row("sale 5,000") << sale << 5'000 * Manwon << within("0.5") << 250'000LL << 800'000LL << false;
        row("sale just below 20,000, capped") << sale << 20'000 * Manwon - 1 << within("0.5") << 800'000LL << 800'000LL << true;
        // From 20,000 만원 the ceiling is 0, meaning none, and capped stays false however large the
        // fee.
        row("sale 20,000") << sale << 20'000 * Manwon << within("0.4") << 800'000LL << 0LL << false;
        row("sale 60,000 (old message gone)") << sale << 60'000 * Manwon << within("0.4") << 2'400'000LL << 0LL << false;
        // 899,999,999 × 0.4% = 3,599,999.996, rounded to the nearest won as 3,600,000.
        row("sale just below 90,000") << sale << 90'000 * Manwon - 1 << within("0.4") << 3'600'000LL << 0LL << false;
        row("sale 90,000") << sale << 90'000 * Manwon << within("0.5") << 4'500'000LL << 0LL << false;
        row("sale just below 120,000") << sale << 120'000 * Manwon - 1 << within("0.5") << 6'000'000LL << 0LL << false;
        row("sale 120,000") << sale << 120'000 * Manwon << within("0.6") << 7'200'000LL << 0LL << false;
        row("sale just below 150,000") << sale << 150'000 * Manwon - 1 << within("0.6") << 9'000'000LL << 0LL << false;
        row("sale 150,000") << sale << 150'000 * Manwon << within("0.7") << 10'500'000LL << 0LL << false;
        row("sale 300,000") << sale << 300'000 * Manwon << within("0.7") << 21'000'000LL << 0LL << false;
        // 40,000,000 × 0.5% = 200,000 equals the ceiling; capped is true only when the fee would
        // pass the ceiling, so here it is false.
        row("lease 4,000") << lease << 4'000 * Manwon << within("0.5") << 200'000LL << 200'000LL << false;
        row("lease just below 5,000, capped") << lease << 5'000 * Manwon - 1 << within("0.5") << 200'000LL << 200'000LL << true;
        row("lease 5,000") << lease << 5'000 * Manwon << within("0.4") << 200'000LL << 300'000LL << false;
        // 80,000,000 × 0.4% = 320,000, above the 300,000 ceiling, so the fee is capped.
        row("lease 8,000, capped") << lease << 8'000 * Manwon << within("0.4") << 300'000LL << 300'000LL << true;
        row("lease 10,000") << lease << 10'000 * Manwon << within("0.3") << 300'000LL << 0LL << false;
        row("lease 30,000 (old message gone)") << lease << 30'000 * Manwon << within("0.3") << 900'000LL << 0LL << false;
        row("lease just below 60,000") << lease << 60'000 * Manwon - 1 << within("0.3") << 1'800'000LL << 0LL << false;
        row("lease 60,000") << lease << 60'000 * Manwon << within("0.4") << 2'400'000LL << 0LL << false;
        row("lease 120,000") << lease << 120'000 * Manwon << within("0.5") << 6'000'000LL << 0LL << false;
        row("lease just below 150,000") << lease << 150'000 * Manwon - 1 << within("0.5") << 7'500'000LL << 0LL << false;
        row("lease 150,000") << lease << 150'000 * Manwon << within("0.6") << 9'000'000LL << 0LL << false;
    }

    void currentHousing()
    {
        QFETCH(TariffDeal, deal);
        QFETCH(qint64, amountWon);
        TariffQuestion q;
        // Property class 0 is the housing class these rows are about.
        q.propertyClass = 0;
        q.deal = deal;
        q.amountWon = amountWon;
        const TariffAnswer a = ApplyTariff(current(), q);
        QVERIFY(a.calculated);
        QVERIFY(a.message.isEmpty());
        QTEST(a.rateText, "rateText");
        QTEST(a.fee, "fee");
        QTEST(a.ceiling, "ceiling");
        QTEST(a.capped, "capped");
        // generalTaxpayer is left unset, so there is no VAT and the total equals the fee.
        QCOMPARE(a.vat, 0);
        QCOMPARE(a.total, a.fee);
    }

    // The small officetel has flat rates without ceilings; anything else is the broker's rate.
    void officetelAndOthers()
    {
        TariffQuestion q;
        // The deal is left unset here and changed to Lease only later; 70,000 만원 at 0.5% gives
        // 3,500,000 with no ceiling.
        q.amountWon = 70'000 * Manwon;
        q.propertyClass = 1;
        TariffAnswer a = ApplyTariff(current(), q);
        QCOMPARE(a.rateText, within("0.5"));
        QCOMPARE(a.fee, 3'500'000);
        QCOMPARE(a.ceiling, 0);
        q.deal = TariffDeal::Lease;
        a = ApplyTariff(current(), q);
        QCOMPARE(a.rateText, within("0.4"));
        QCOMPARE(a.fee, 2'800'000);
        q.propertyClass = 2;
        // For class 2 the fee uses the broker's own rate: 0.9% of 700,000,000 = 6,300,000, and
        // rateText echoes the broker's text without "이내".
        q.brokerBasisPoints = BasisPointsOf(QStringLiteral("0.9\uFF05"));
        a = ApplyTariff(current(), q);
        QCOMPARE(a.rateText, QStringLiteral("0.9\uFF05"));
        QCOMPARE(a.fee, 6'300'000);
        // Without a broker's rate, class 2 cannot be calculated.
        q.brokerBasisPoints = 0;
        QVERIFY(!ApplyTariff(current(), q).calculated);
    }

    // A monthly rent counts deposit + rent × 100, or × 70 when that is below 5,000 만원; the
    // term does not count. The described tariff keeps deposit + rent × months.
    void monthlyRentAmount_data()
    {
        QTest::addColumn<qint64>("deposit");
        QTest::addColumn<qint64>("rent");
        QTest::addColumn<qint64>("amount");
        QTest::newRow("1,000 + 50 × 100 = 6,000") << 1'000 * Manwon << 50 * Manwon << 6'000 * Manwon;
        // At exactly 5,000 만원 the × 100 amount is kept.
        QTest::newRow("at the switch: 1,000 + 40 × 100 = 5,000") << 1'000 * Manwon << 40 * Manwon << 5'000 * Manwon;
        // 1,000 만원 + 399,999 × 100 = 49,999,900 won, below 5,000 만원, so × 70 applies instead:
        // 10,000,000 + 27,999,930 = 37,999,930.
        QTest::newRow("just below: × 70") << 1'000 * Manwon << 40 * Manwon - 1 << 1'000 * Manwon + (40 * Manwon - 1) * 70;
        // 500 + 30 × 100 = 3,500 만원 is below the switch, so 500 + 30 × 70 = 2,600 만원.
        QTest::newRow("500 + 30 × 70 = 2,600") << 500 * Manwon << 30 * Manwon << 2'600 * Manwon;
    }

    void monthlyRentAmount()
    {
        QFETCH(qint64, deposit);
        QFETCH(qint64, rent);
        TariffQuestion q;
        q.deal = TariffDeal::MonthlyRent;
        q.depositWon = deposit;
        q.monthlyRentWon = rent;
        // The 24 months change nothing under the current law; the described tariff uses them as
        // the multiplier.
        q.months = 24;
        QTEST(TransactionAmount(current(), q), "amount");
        QCOMPARE(TransactionAmount(described(), q), deposit + rent * 24);
    }

    void exchangeAndPreSaleAmounts()
    {
        TariffQuestion q;
        q.deal = TariffDeal::Exchange;
        q.amountWon = 30'000 * Manwon;
        q.secondWon = 45'000 * Manwon;
        // An exchange counts the larger of the two values, 45,000 만원; 450,000,000 × 0.4% =
        // 1,800,000.
        QCOMPARE(TransactionAmount(current(), q), 45'000 * Manwon);
        QCOMPARE(ApplyTariff(current(), q).fee, 1'800'000);  // a sale's band, on the larger value
        q.deal = TariffDeal::PreSaleRight;
        q.amountWon = 12'000 * Manwon;  // paid in
        q.secondWon = 3'000 * Manwon;   // premium
        // A pre-sale right counts paid-in plus premium, 15,000 만원; at 0.5% this is 750,000, below
        // the 800,000 ceiling.
        QCOMPARE(TransactionAmount(current(), q), 15'000 * Manwon);
        const TariffAnswer a = ApplyTariff(current(), q);
        QCOMPARE(a.fee, 750'000);
        QCOMPARE(a.ceiling, 800'000);
    }

    void vatForAGeneralTaxpayer()
    {
        TariffQuestion q;
        q.amountWon = 30'000 * Manwon;
        q.generalTaxpayer = true;
        TariffAnswer a = ApplyTariff(current(), q);
        // 300,000,000 × 0.4% = 1,200,000; VAT is 10% of the fee, 120,000.
        QCOMPARE(a.fee, 1'200'000);
        QCOMPARE(a.vat, 120'000);
        QCOMPARE(a.total, 1'320'000);
        q.amountWon = 3'333 * Manwon + 3;  // 199,980.18 → 199,980; VAT 19,998
        a = ApplyTariff(current(), q);
        QCOMPARE(a.fee, 199'980);
        QCOMPARE(a.vat, 19'998);
        q.generalTaxpayer = false;
        a = ApplyTariff(current(), q);
        QCOMPARE(a.vat, 0);
        QCOMPARE(a.total, a.fee);
    }

    // The described tariff as data gives what its calculator has always given, at every
    // whole 만원 up to beyond its table, for housing and for the broker's rates.
    void describedTariffAsBefore()
    {
        for (const DealKind kind : {DealKind::Sale, DealKind::Lease}) {
            // Steps through every 만원 up to 100, then in steps of 97 만원 up to 65,000, so band edges
            // are approached at many different offsets.
            for (qint64 manwon = 1; manwon <= 65'000; manwon += (manwon < 100 ? 1 : 97)) {
                // The result of the older calculator for ordinary housing is the reference that
                // each field of the new answer must equal.
                const FeeResult before = CalculateFee(PropertyClass::OrdinaryHousing, kind, manwon, QString());
                TariffQuestion q;
                q.deal = kind == DealKind::Sale ? TariffDeal::Sale : TariffDeal::Lease;
                q.amountWon = manwon * Manwon;
                const TariffAnswer now = ApplyTariff(described(), q);
                QCOMPARE(now.calculated, before.calculated);
                QCOMPARE(now.rateText, before.rateText);
                QCOMPARE(now.fee, before.fee);
                QCOMPARE(now.ceiling, before.ceiling);
                QCOMPARE(now.message, before.message);
                // The described tariff never reports a cap, even where it applies a ceiling.
                QVERIFY(!now.capped);
            }
        }
        TariffQuestion q;
        q.propertyClass = 1;
        q.amountWon = 70'000 * Manwon;
        // The broker's rate is given directly as 90 basis points, i.e. 0.9%, matching the
        // 6,300,000 that BasisPointsOf("0.9％") gives under the current tariff.
        q.brokerBasisPoints = 90;
        QCOMPARE(ApplyTariff(described(), q).fee, 6'300'000);
    }
};

// No widgets are built here, so the tests run without a QApplication.
QTEST_APPLESS_MAIN(TestTariffs)
#include "tst_tariffs.moc"
