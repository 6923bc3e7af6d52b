// The synthetic office generator: realistic rows in every kind table, consistent documents,
// the same office for the same seed, and rows the data module works with.
#include "data/datamodule.h"
#include "data/sqltext.h"
#include "officegenerator.h"
#include "support/tempfolders.h"

#include <QtTest>

// Builds real offices in temporary folders and checks them through SQL counts, so each test starts
// from an empty data folder of its own.
class TestGenerator : public QObject
{
    Q_OBJECT
private slots:
    void fillsEveryFamily()
    {
        TempFolders folders;
        Database db;
        QVERIFY(db.open(folders.base() + QStringLiteral("DATA/")));
        OfficeGenerator::Options options;
        // Contracts and the ten other kind tables are sized separately: 400 contract rows, and 40
        // rows in each table named below.
        options.contracts = 400;
        options.perFamily = 40;
        QVERIFY2(OfficeGenerator::generate(db, options), qPrintable(db.errorText()));
        // Each check reads the first column of the query's single result row as an integer.
        auto number = [&](const QString &sql) { return db.scalar(sql).toInt(); };
        QCOMPARE(number(Sql::countAll(QStringLiteral("contract"))), 400);
        for (const char *t : {"transfer", "rightmv", "store", "land", "stlease", "stand", "exch", "success", "consult", "Midiate"})
            QCOMPARE(number(Sql::countAll(QString::fromLatin1(t))), 40);
        // Together with the count of 400, a highest Recno of 400 shows the numbering stops at the
        // row count rather than running past it.
        QCOMPARE(number(QStringLiteral("SELECT max(Recno) FROM contract")), 400);
        // Korean names, addresses with 동 and 호, dates over many years, amounts that add up.
        QCOMPARE(number(QStringLiteral("SELECT count(*) FROM contract WHERE Salename GLOB '[가-힣][가-힣][가-힣]'")), 400);
        QCOMPARE(number(QStringLiteral("SELECT count(*) FROM contract WHERE Address LIKE '%동%'")), 400);
        // Only some contracts carry both a building and a unit number, but more than 40 of the 400
        // must.
        QVERIFY(number(QStringLiteral("SELECT count(*) FROM contract WHERE Dongnum <> '' AND Honum <> ''")) > 40);
        // The first four characters of Contdate are taken as the year, and at least 20 distinct
        // ones must appear.
        QVERIFY(number(QStringLiteral("SELECT count(DISTINCT substr(Contdate, 1, 4)) FROM contract")) >= 20);
        // Any row where the dates are not strictly in the order Contdate, Mwpaydate1, Surpdate
        // would be counted here, so none may exist.
        QCOMPARE(number(QStringLiteral("SELECT count(*) FROM contract WHERE Surpdate <= Mwpaydate1 OR Mwpaydate1 <= Contdate")), 0);
        // The earnest, first payment and balance must add up to the price; the 0.001 margin leaves
        // room for real-number rounding.
        QCOMPARE(number(QStringLiteral("SELECT count(*) FROM contract WHERE abs(Earnest + Mwpay1 + Surplus - Buysell) > 0.001")), 0);
        QVERIFY(number(QStringLiteral("SELECT count(DISTINCT Offerkind) FROM contract")) >= 15);
        // At least one contract with Single 'D' must name a second broker firm.
        QVERIFY(number(QStringLiteral("SELECT count(*) FROM contract WHERE Single = 'D' AND Brokerfirm2 <> ''")) > 0);
        // Documents belong to rows that say so, in the table their kind uses.
        QCOMPARE(number(QStringLiteral("SELECT count(*) FROM Nconf n WHERE n.ContName = '1' AND NOT EXISTS "
                                       "(SELECT 1 FROM contract c WHERE c.Recno = n.Recno AND c.Temp = 'Y')")), 0);
        QVERIFY(number(QStringLiteral("SELECT count(*) FROM Nconf")) > 40);
        // Rows in confirm2 may belong only to contracts whose Offerkind is one of these three
        // kinds.
        QCOMPARE(number(QStringLiteral("SELECT count(*) FROM confirm2 d JOIN contract c ON c.Recno = d.Recno "
                                       "WHERE c.Offerkind NOT IN ('입목', '공장재단', '광업재단')")), 0);
        QVERIFY(number(QStringLiteral("SELECT count(*) FROM confirmX WHERE ContName = '2'")) > 0);
        // Documents of kind '2' go to confirmX, while kind '1' never lands there.
        QCOMPARE(number(QStringLiteral("SELECT count(*) FROM confirmX WHERE ContName = '1'")), 0);

        // A second run adds after the rows already there.
        options.contracts = 10;
        QVERIFY(OfficeGenerator::generate(db, options));
        // Ten more contracts continue after 400 and end at 410 instead of restarting the
        // numbering.
        QCOMPARE(number(QStringLiteral("SELECT max(Recno) FROM contract")), 410);
    }

    void sameSeedSameOffice()
    {
        // Each call builds a fresh office from the given seed and joins the name, address and
        // price of every contract into one string to compare.
        auto digest = [](unsigned seed) {
            TempFolders folders;
            Database db;
            db.open(folders.base() + QStringLiteral("DATA/"));
            OfficeGenerator::Options options;
            options.contracts = 50;
            options.seed = seed;
            OfficeGenerator::generate(db, options);
            return db.scalar(QStringLiteral("SELECT group_concat(Salename || Address || Buysell, ';') FROM contract")).toString();
        };
        QCOMPARE(digest(7), digest(7));
        // A different seed has to give a different office, so the seed is really used.
        QVERIFY(digest(7) != digest(8));
    }

    void dataModuleWorksOnIt()
    {
        TempFolders folders;
        const QString folder = folders.base() + QStringLiteral("DATA/");
        {
            // The inner scope closes this connection before the data module opens the same folder.
            Database db;
            QVERIFY(db.open(folder));
            OfficeGenerator::Options options;
            options.contracts = 200;
            QVERIFY(OfficeGenerator::generate(db, options));
        }
        TDM dm;
        QVERIFY(dm.open(folder));
        DataTable &contract = *dm.TB_Contract;
        QCOMPARE(contract.rowCount(), 200);
        // Newest first, and the documents of the current contract follow it.
        const QList<Record> page = contract.readRows(0, 50);
        // Adjacent rows of the first page of 50 compare their stored Contdate as text, and each
        // must not be newer than the one before it.
        for (int i = 1; i < page.size(); ++i)
            QVERIFY(page[i - 1].stored("Contdate").toString() >= page[i].stored("Contdate").toString());
        int checked = 0;
        // Walking the first 50 contracts moves the current row, and the checklist table must be
        // empty exactly when the current contract's Temp is not 'Y'.
        for (bool more = contract.first(); more && checked < 50; more = contract.next(), ++checked)
            QCOMPARE(dm.TB_NConf->isEmpty(), contract.value("Temp").toString() != QLatin1String("Y"));
        // Proves the walk reached 50 rows rather than stopping early.
        QCOMPARE(checked, 50);
    }
};

QTEST_GUILESS_MAIN(TestGenerator)
#include "tst_generator.moc"
