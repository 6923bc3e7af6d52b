// The checksum a copy to the office server is checked by: each value counts with its kind, so
// NULL and empty text, a number and its text, a whole and a real number, and values split
// differently between columns never sum up alike; the same values from either driver do.
#include "data/rowcopy.h"

#include <QtTest>

class TestRowCopy : public QObject
{
    Q_OBJECT
private slots:
    void tallyTellsValuesApart_data()
    {
        QTest::addColumn<QVariantList>("one");
        QTest::addColumn<QVariantList>("other");
        QTest::addColumn<bool>("alike");
        const QVariant null;
        QTest::newRow("NULL and empty text") << QVariantList{null} << QVariantList{QStringLiteral("")} << false;
        QTest::newRow("a number and its text") << QVariantList{qint64(1)} << QVariantList{QStringLiteral("1")} << false;
        QTest::newRow("whole and real") << QVariantList{qint64(3)} << QVariantList{3.0} << false;
        QTest::newRow("a fraction rounded") << QVariantList{2.5} << QVariantList{qint64(3)} << false;
        QTest::newRow("split differently") << QVariantList{QStringLiteral("a"), QStringLiteral("bc")}
                                           << QVariantList{QStringLiteral("ab"), QStringLiteral("c")} << false;
        QTest::newRow("the last digit of a real") << QVariantList{0.1 + 0.2} << QVariantList{0.3} << false;
        QTest::newRow("int and 64-bit from the drivers") << QVariantList{int(42)} << QVariantList{qint64(42)} << true;
        QTest::newRow("Korean text") << QVariantList{QStringLiteral("김철수")} << QVariantList{QStringLiteral("김철수")} << true;
    }
    void tallyTellsValuesApart()
    {
        QFETCH(QVariantList, one);
        QFETCH(QVariantList, other);
        QFETCH(bool, alike);
        RowCopy::Tally first;
        RowCopy::Tally second;
        first.add(one);
        second.add(other);
        QCOMPARE(first == second, alike);
        QCOMPARE(first.rows(), qint64(1));
    }
};

QTEST_MAIN(TestRowCopy)
#include "tst_rowcopy.moc"
