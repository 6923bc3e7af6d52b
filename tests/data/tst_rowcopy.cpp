// The checksum a copy to the office server is checked by: each value counts with its kind, so
// NULL and empty text, a number and its text, a whole and a real number, and values split
// differently between columns never sum up alike; the same values from either driver do. A
// copy onto the server that the server refuses names the table, the row and the field.
#include "data/database.h"
#include "data/rowcopy.h"
#include "support/officefixture.h"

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

    // One value among many rows that the server cannot take: the reason names the table, the
    // row (its Recno) and the field, with the value and the server's own words.
    void refusedValueIsNamed_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("shown");
        QTest::newRow("text in a number") << QStringLiteral("F004") << QVariant(QStringLiteral("abc")) << QStringLiteral("abc");
        QTest::newRow("a fraction in a whole number") << QStringLiteral("F001") << QVariant(2.5) << QStringLiteral("2.5");
        QTest::newRow("a text holding U+0000") << QStringLiteral("F009") << QVariant(QStringLiteral("a\u0000b"))
                                               << QStringLiteral("a");
    }
    void refusedValueIsNamed()
    {
        SKIP_WITHOUT_CLUSTER();
        QFETCH(QString, field);
        QFETCH(QVariant, value);
        QFETCH(QString, shown);
        TempFolders folders;
        const QString data = folders.base() + QStringLiteral("DATA/");
        {
            Database file;
            QVERIFY2(file.open(data), qPrintable(file.errorText()));
            for (int recno = 1; recno <= 120; ++recno)
                QVERIFY(file.exec(QStringLiteral("INSERT INTO Midiate (Recno, ContName, F009, F004, F001) VALUES (?, '1', ?, 10, 1)"),
                                  {recno, QStringLiteral("중개")}));
            QVERIFY(file.exec(QStringLiteral("UPDATE Midiate SET %1 = ? WHERE Recno = 77").arg(field), {value}));
        }
        Database server;
        QVERIFY(server.connectServer(TestStore::newServerDatabase()));
        QString error;
        QVERIFY(!RowCopy::copyOffice(data + Database::fileName(), server, {}, &error));
        for (const QString &part : {QStringLiteral("Midiate 표 Recno 77의 %1 항목 값 \"%2").arg(field, shown),
                                    QStringLiteral("서버에 넣을 수 없읍니다.")})
            QVERIFY2(error.contains(part), qPrintable(error));
        QCOMPARE(server.scalar(QStringLiteral("SELECT count(*) FROM information_schema.tables WHERE table_schema = "
                                              "current_schema()"))
                     .toInt(),
                 0);
    }
};

QTEST_MAIN(TestRowCopy)
#include "tst_rowcopy.moc"
