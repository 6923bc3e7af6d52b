// The one reader of the office's info row: what it converts, and that a post through the table
// layer (from any table object or connection) is what every later reader sees, while a value
// only being typed is not.
#include "data/database.h"
#include "data/datatable.h"
#include "data/officeinfo.h"
#include "support/officefixture.h"

#include <QtTest>

// Covers both the pure conversion of a row map and the shared reader over a live office file.
class TestOfficeInfo : public QObject
{
    Q_OBJECT
private slots:
    void conversions_data()
    {
        // Each case gives a raw info row, a selector naming what to read, and the expected values
        // joined with '|'.
        QTest::addColumn<QVariantMap>("row");
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("expected");
        // An empty row keeps every default: won and moneydisp "1", contnum 1, margins top 17,
        // bottom 15, left 12, right 10, font size 1, and messages shown.
        QTest::newRow("nothing keeps the defaults") << QVariantMap{} << "defaults" << "1|1|1|17,15,12,10|1|msg";
        // Keys are matched regardless of case, so BROKERFIRM fills brokerfirm and Contnum fills
        // contnum.
        QTest::newRow("names in any case") << QVariantMap{{"BROKERFIRM", "한빛"}, {"Contnum", 3}} << "firm" << "한빛|3";
        // Both an empty string and a null string variant leave the amount codes at their default
        // "1".
        QTest::newRow("empty amount codes keep theirs")
            << QVariantMap{{"won", ""}, {"moneydisp", QVariant(QMetaType(QMetaType::QString))}} << "codes" << "1|1";
        // "넓게" is not a number, so top stays 17, while the numeric left of 20 is taken.
        QTest::newRow("a margin that is no number") << QVariantMap{{"top", "넓게"}, {"left", 20}} << "margins" << "17|20";
        // "T" and "true" both read as 1, the text "0" as 0, and the integer 1 as 1.
        QTest::newRow("flags written as text")
            << QVariantMap{{"Logo", "T"}, {"pcolor", "true"}, {"msgdisp", "0"}, {"nconf", 1}} << "flags" << "1|1|0|1";
        QTest::newRow("a null flag keeps its default") << QVariantMap{{"msgdisp", QVariant()}} << "msgdisp" << "1";
        // Title and Url carry trailing blanks, and the expected footer has exactly one blank
        // between each pair of parts.
        QTest::newRow("footer") << QVariantMap{{"Title", "믿음 "}, {"Url", "www.a.kr "}, {"Email", "a@a.kr"}} << "footer"
                                << "믿음 www.a.kr a@a.kr";
    }
    void conversions()
    {
        QFETCH(QVariantMap, row);
        QFETCH(QString, what);
        QFETCH(QString, expected);
        // fromRow works on the map alone and needs no database or fixture.
        const OfficeInfo info = OfficeInfo::fromRow(row);
        const auto n = [](int v) { return QString::number(v); };
        QString got;
        // Any selector not listed falls through to the print footer.
        if (what == QLatin1String("defaults"))
            got = QStringList{info.won, info.moneydisp, n(info.contnum),
                              QStringList{n(info.top), n(info.bottom), n(info.left), n(info.right)}.join(','),
                              n(info.fontsize), info.msgdisp ? "msg" : "nomsg"}
                      .join('|');
        else if (what == QLatin1String("firm"))
            got = info.brokerfirm + '|' + n(info.contnum);
        else if (what == QLatin1String("codes"))
            got = info.won + '|' + info.moneydisp;
        else if (what == QLatin1String("margins"))
            got = n(info.top) + '|' + n(info.left);
        else if (what == QLatin1String("flags"))
            got = QStringList{n(info.logo), n(info.pcolor), n(info.msgdisp), n(info.nconf)}.join('|');
        else if (what == QLatin1String("msgdisp"))
            got = n(info.msgdisp);
        else
            got = info.printFooter();
        QCOMPARE(got, expected);
    }

    void aNewOfficeReadsItsDefaults()
    {
        OfficeFixture office;
        QVERIFY2(office.ok(), qPrintable(office.error()));
        // A fresh office's stored row differs from the fromRow defaults, for example contnum 2
        // instead of 1.
        const OfficeInfo &info = OfficeInfo::current();
        QVERIFY(info.present);
        QCOMPARE(info.contnum, 2);
        QCOMPARE(info.arrival, 3);
        QCOMPARE(info.bkfont, QStringLiteral("바탕체"));
        QCOMPARE(info.version, QStringLiteral("2.65"));
        // A fresh office's particulars give an empty string for Brokerfirm.
        QCOMPARE(info.particulars().value(QStringLiteral("Brokerfirm")), QString());
    }

    // One part of the program posts the row; another, which read it before, sees the new
    // values at its next look without reopening anything.
    void aPostReachesEveryReader_data()
    {
        QTest::addColumn<bool>("otherConnection");
        QTest::newRow("the data module's own table") << false;
        QTest::newRow("another connection to the file") << true;
    }
    void aPostReachesEveryReader()
    {
        QFETCH(bool, otherConnection);
        OfficeFixture office;
        QVERIFY2(office.ok(), qPrintable(office.error()));
        QCOMPARE(OfficeInfo::current().brokerfirm, QString());
        QCOMPARE(OfficeInfo::current().receiptnum, 2);

        // The second connection is opened only in the other-connection case; otherwise the writer
        // shares the data module's database.
        Database other;
        if (otherConnection)
            QVERIFY2(other.open(office.dataFolder()), qPrintable(other.errorText()));
        DataTable writer(otherConnection ? other : office.dm().database(), QStringLiteral("info"));
        QVERIFY(writer.open());
        QVERIFY(writer.edit());
        QVERIFY(writer.setValue(QStringLiteral("Brokerfirm"), QStringLiteral("한빛공인중개사")));
        QVERIFY(writer.setValue(QStringLiteral("receiptnum"), 5));
        // Typed but not posted: nobody sees it.
        QCOMPARE(OfficeInfo::current().brokerfirm, QString());
        // Only the post makes the new values visible, and current() picks them up at its next call
        // without anything being reopened.
        QVERIFY2(writer.post(), qPrintable(writer.errorText()));

        QCOMPARE(OfficeInfo::current().brokerfirm, QStringLiteral("한빛공인중개사"));
        QCOMPARE(OfficeInfo::current().receiptnum, 5);
        // Reading through of() on the data module's database with a lower-case key gives the same
        // posted firm.
        QCOMPARE(OfficeInfo::of(office.dm().database()).text(QStringLiteral("brokerfirm")),
                 QStringLiteral("한빛공인중개사"));
        // The fixture's own read of the stored row confirms the value reached the file itself.
        QCOMPARE(office.stored(QStringLiteral("Brokerfirm")).toString(), QStringLiteral("한빛공인중개사"));
    }

    // An edit of the data module's own row that is dropped never reaches a reader.
    void aCancelledEditIsNeverSeen()
    {
        OfficeFixture office;
        QVERIFY2(office.ok(), qPrintable(office.error()));
        // storeInfo sets the starting name that the dropped edit must not replace.
        office.storeInfo({{QStringLiteral("Brokername"), QStringLiteral("최대표")}});
        QCOMPARE(OfficeInfo::current().brokername, QStringLiteral("최대표"));
        DataTable &info = *office.dm().TB_Info;
        QVERIFY(info.edit());
        QVERIFY(info.setValue(QStringLiteral("Brokername"), QStringLiteral("버린이름")));
        // An edit in progress on the data module's own table is not visible to readers.
        QCOMPARE(OfficeInfo::current().brokername, QStringLiteral("최대표"));
        info.cancel();
        // After cancel the reader still has the stored name.
        QCOMPARE(OfficeInfo::current().brokername, QStringLiteral("최대표"));
    }

    // A data file opened again (a restore, another office) is read afresh.
    void anotherOfficeIsReadAfresh()
    {
        {
            OfficeFixture first;
            QVERIFY2(first.ok(), qPrintable(first.error()));
            first.storeInfo({{QStringLiteral("Brokerfirm"), QStringLiteral("첫사무소")}});
            QCOMPARE(OfficeInfo::current().brokerfirm, QStringLiteral("첫사무소"));
        }
        // Once the first fixture is gone, no office is current and present is false.
        QVERIFY(!OfficeInfo::current().present);
        OfficeFixture second;
        QVERIFY2(second.ok(), qPrintable(second.error()));
        // The second office starts with an empty firm and does not keep the value read from the
        // first.
        QCOMPARE(OfficeInfo::current().brokerfirm, QString());
    }
};

QTEST_MAIN(TestOfficeInfo)
#include "tst_officeinfo.moc"
