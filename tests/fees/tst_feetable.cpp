/*
 * Checks the brokerage-fee table: CalculateFee against a table of property classes, deal kinds,
 * amounts and chosen rates, the two rate lists, and MonthlyRentAmount. Amounts are in units of
 * 10,000 won and fees in won, so 3,000 at 0.6 % is 3,000 × 10,000 × 0.006 = 180,000. The fee rows
 * cover each band edge, the cut-off where only a message comes back, and empty or negative
 * amounts. They also cover the other class, where the chosen rate is used with no ceiling.
 */
#include "fees/feetable.h"

#include <QtTest>

// Registering the two enums lets them serve as QTest columns and be read back with QFETCH.
Q_DECLARE_METATYPE(PropertyClass)
Q_DECLARE_METATYPE(DealKind)

namespace {
const QString SaleMessage = QStringLiteral("매매가 6억이상은 고급주택 요율을 적용 하시기 바랍니다...");
const QString LeaseMessage = QStringLiteral("임대가 3억이상은 고급주택 요율을 적용 하시기 바랍니다...");
// Rate texts are compared with the ASCII percent sign turned into the full-width one (U+FF05), so
// every expected rate string goes through this helper.
QString percent(const char *text) { return QString::fromUtf8(text).replace(QLatin1Char('%'), QChar(0xFF05)); }
}

class TestFeeTable : public QObject
{
    Q_OBJECT
private slots:
    // When calculated is false, the rows expect an empty rate text and a zero fee and ceiling; the
    // message is set only at the band cut-offs.
    void fee_data()
    {
        QTest::addColumn<PropertyClass>("propertyClass");
        QTest::addColumn<DealKind>("kind");
        QTest::addColumn<qint64>("amount");
        QTest::addColumn<QString>("chosenRate");
        QTest::addColumn<bool>("calculated");
        QTest::addColumn<QString>("rateText");
        QTest::addColumn<qint64>("fee");
        QTest::addColumn<qint64>("ceiling");
        QTest::addColumn<QString>("message");

        const auto home = PropertyClass::OrdinaryHousing;
        const auto other = PropertyClass::Other;
        const auto sale = DealKind::Sale;
        const auto lease = DealKind::Lease;
        const auto monthly = DealKind::MonthlyRent;
        const QString none;
        // Returning the QTestData reference keeps the << chains working while shortening each row.
        auto row = [](const char *name) -> QTestData & { return QTest::newRow(name); };

        // Sales of ordinary housing: each band's lower and upper edge.
        row("sale 1") << home << sale << 1LL << none << true << percent("0.6%이내") << 60LL << 250'000LL << none;
        row("sale 3,000") << home << sale << 3'000LL << none << true << percent("0.6%이내") << 180'000LL << 250'000LL << none;
        // The fee is not cut to the ceiling; 4,999 × 0.6 % gives 299,940 and the ceiling of
        // 250,000 is reported beside it. A ceiling of 0 in the top bands means none.
        row("sale 4,999 fee above ceiling") << home << sale << 4'999LL << none << true << percent("0.6%이내") << 299'940LL << 250'000LL << none;
        row("sale 5,000") << home << sale << 5'000LL << none << true << percent("0.5%이내") << 250'000LL << 800'000LL << none;
        row("sale 19,999") << home << sale << 19'999LL << none << true << percent("0.5%이내") << 999'950LL << 800'000LL << none;
        row("sale 20,000") << home << sale << 20'000LL << none << true << percent("0.4%이내") << 800'000LL << 0LL << none;
        row("sale 59,999") << home << sale << 59'999LL << none << true << percent("0.4%이내") << 2'399'960LL << 0LL << none;
        // From 60,000 up, a sale of ordinary housing gets no fee, only the advice text.
        row("sale 60,000") << home << sale << 60'000LL << none << false << none << 0LL << 0LL << SaleMessage;
        row("sale largest") << home << sale << MaxAmountManwon << none << false << none << 0LL << 0LL << SaleMessage;

        // Leases and monthly rents of ordinary housing.
        row("lease 1") << home << lease << 1LL << none << true << percent("0.5%이내") << 50LL << 200'000LL << none;
        row("lease 4,999") << home << lease << 4'999LL << none << true << percent("0.5%이내") << 249'950LL << 200'000LL << none;
        row("lease 5,000") << home << lease << 5'000LL << none << true << percent("0.4%이내") << 200'000LL << 300'000LL << none;
        // As with sales, 320,000 stays above the 300,000 ceiling.
        row("lease 8,000") << home << lease << 8'000LL << none << true << percent("0.4%이내") << 320'000LL << 300'000LL << none;
        row("lease 9,999") << home << lease << 9'999LL << none << true << percent("0.4%이내") << 399'960LL << 300'000LL << none;
        row("lease 10,000") << home << lease << 10'000LL << none << true << percent("0.3%이내") << 300'000LL << 0LL << none;
        // Whole won with no rounding step: 29,999 at 0.3 % is 899,970 won exactly.
        row("lease 29,999 exact") << home << lease << 29'999LL << none << true << percent("0.3%이내") << 899'970LL << 0LL << none;
        row("lease 30,000") << home << lease << 30'000LL << none << false << none << 0LL << 0LL << LeaseMessage;
        // A monthly rent uses the lease bands; 2,200 is what MonthlyRentAmount(1'000, 50, 24)
        // yields below.
        row("monthly rent 2,200") << home << monthly << 2'200LL << none << true << percent("0.5%이내") << 110'000LL << 200'000LL << none;
        row("monthly rent 30,000") << home << monthly << 30'000LL << none << false << none << 0LL << 0LL << LeaseMessage;
        // For ordinary housing the band decides the rate, and the 0.9 % passed in is ignored.
        row("the chosen rate does not count for housing") << home << sale << 3'000LL << percent("0.9%") << true << percent("0.6%이내") << 180'000LL << 250'000LL << none;

        // Nothing for no amount.
        row("zero") << home << sale << 0LL << none << false << none << 0LL << 0LL << none;
        // A negative amount yields nothing even for the other class with a rate given, and no
        // message.
        row("negative") << other << lease << -5LL << percent("0.5%") << false << none << 0LL << 0LL << none;

        // The other class: every rate of both lists, no ceiling, no band limit.
        const QStringList saleRates = SaleRateItems();
        // Item i of the list is 0.(i+2) %, so the fee is amount × (i+2) × 10; for example, 70,000
        // at 0.2 % is 1,400,000.
        for (int i = 0; i < saleRates.size(); ++i)
            row(qPrintable(QStringLiteral("other sale %1").arg(saleRates[i])))
                << other << sale << 70'000LL << saleRates[i] << true << saleRates[i] << 70'000LL * (i + 2) * 10 << 0LL << none;
        const QStringList leaseRates = LeaseRateItems();
        for (int i = 0; i < leaseRates.size(); ++i)
            row(qPrintable(QStringLiteral("other lease %1").arg(leaseRates[i])))
                << other << lease << 45'000LL << leaseRates[i] << true << leaseRates[i] << 45'000LL * (i + 2) * 10 << 0LL << none;
        // In floating point 29,999 × 0.3 / 100 × 10,000 is 899,969.99… and 3 × 0.7 / 100 × 10,000
        // is 209.99…, a won short once truncated.
        row("other lease 0.3% of 29,999") << other << lease << 29'999LL << percent("0.3%") << true << percent("0.3%") << 899'970LL << 0LL << none;
        row("other monthly 0.7% of 3") << other << monthly << 3LL << percent("0.7%") << true << percent("0.7%") << 210LL << 0LL << none;
        row("other sale 0.9% at 70,000") << other << sale << 70'000LL << percent("0.9%") << true << percent("0.9%") << 6'300'000LL << 0LL << none;
        // 0.9 % of 10,000 won per unit is 90 won, so the largest amount must not overflow qint64
        // when multiplied.
        row("other sale largest") << other << sale << MaxAmountManwon << percent("0.9%") << true << percent("0.9%") << MaxAmountManwon * 90 << 0LL << none;
        // The other class with no chosen rate is not calculated and gets no message.
        row("other with no rate") << other << sale << 3'000LL << none << false << none << 0LL << 0LL << none;
    }
    // QTEST compares each field with the data column of the same name.
    void fee()
    {
        QFETCH(PropertyClass, propertyClass);
        QFETCH(DealKind, kind);
        QFETCH(qint64, amount);
        QFETCH(QString, chosenRate);
        const FeeResult result = CalculateFee(propertyClass, kind, amount, chosenRate);
        QTEST(result.calculated, "calculated");
        QTEST(result.rateText, "rateText");
        QTEST(result.fee, "fee");
        QTEST(result.ceiling, "ceiling");
        QTEST(result.message, "message");
    }

    void rateItems()
    {
        QCOMPARE(SaleRateItems(), QStringList({percent("0.2%"), percent("0.3%"), percent("0.4%"), percent("0.5%"),
                                               percent("0.6%"), percent("0.7%"), percent("0.8%"), percent("0.9%")}));
        // The lease list is the sale list without its last rate, 0.9 %.
        QCOMPARE(LeaseRateItems(), SaleRateItems().mid(0, 7));
    }

    void monthlyRentAmount()
    {
        // Each case fits first + second × third: 1,000 + 50 × 24 = 2,200.
        QCOMPARE(MonthlyRentAmount(1'000, 50, 24), 2'200);
        QCOMPARE(MonthlyRentAmount(0, 70, 120), 8'400);  // no cap on the term
        QCOMPARE(MonthlyRentAmount(500, 0, 0), 500);
    }
};

// No application object is created; these tests call only the table functions.
QTEST_APPLESS_MAIN(TestFeeTable)
#include "tst_feetable.moc"
