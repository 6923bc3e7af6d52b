// The one-time checklist conversion at start-up: it converts once, a second start changes
// nothing, a failure leaves the old table and the start-up goes on, and a version that is not
// a number stops the start-up with its message.
#include "data/datamodule.h"
#include "data/migratenconf.h"
#include "data/sqltext.h"
#include "support/tempfolders.h"

#include <QtTest>

namespace {
QString dataFolder(const TempFolders &folders) { return folders.base() + QStringLiteral("DATA/"); }

// A data folder of an older version: version 2.0, two old checklist rows, and (when asked)
// the newer checklist table waiting under the name "New" with one more column and a changed
// first column name.
void makeOldFolder(const TempFolders &folders, bool withNew, const QString &newColumns = {})
{
    Database db;
    QVERIFY(db.open(dataFolder(folders)));
    QVERIFY(db.exec(QStringLiteral("UPDATE info SET version = '2.0'")));
    QVERIFY(db.exec(QStringLiteral("DROP TABLE Nconf")));
    QVERIFY(db.exec(QStringLiteral("CREATE TABLE Nconf (Recno INTEGER, ContName TEXT, Contdate TEXT, F001 TEXT)")));
    QVERIFY(db.exec(QStringLiteral("INSERT INTO Nconf VALUES (1, '1', '2001-03-09', '역삼동'), (2, '2', NULL, '삼성동')")));
    if (withNew) {
        const QString columns = newColumns.isEmpty()
            ? QStringLiteral("Recno INTEGER, ContName TEXT, Contdate TEXT, Location TEXT, F002 TEXT")
            : newColumns;
        QVERIFY(db.exec(QStringLiteral("CREATE TABLE New (%1)").arg(columns)));
    }
}

QStringList rows(Database &db, const QString &table)
{
    QSqlQuery q;
    if (!db.exec(QStringLiteral("SELECT * FROM %1 ORDER BY Recno").arg(Sql::quoted(table)), {}, &q))
        return {db.errorText()};
    QStringList out;
    while (q.next()) {
        QStringList values;
        for (int i = 0; i < q.record().count(); ++i)
            values << (q.value(i).isNull() ? QStringLiteral("-") : q.value(i).toString());
        out << values.join(QLatin1Char('|'));
    }
    return out;
}
}  // namespace

class TestMigrateNconf : public QObject
{
    Q_OBJECT
private slots:
    void convertsOnce()
    {
        TempFolders folders;
        makeOldFolder(folders, true);
        {
            TDM dm;
            QVERIFY2(dm.open(dataFolder(folders)), qPrintable(dm.errorText()));
            QCOMPARE(dm.conversionError(), QString());
            QCOMPARE(dm.TB_Info->value("version").toString(), QStringLiteral("2.65"));
            Database &db = dm.database();
            QCOMPARE(db.scalar(Sql::tableExists(), {QStringLiteral("New")}).toInt(), 0);
            // The old rows in the new structure, matched by position.
            QCOMPARE(rows(db, QStringLiteral("Nconf")),
                     (QStringList{"1|1|2001-03-09|역삼동|-", "2|2|-|삼성동|-"}));
            // The checklist table works, and keeps its key.
            QVERIFY(!db.exec(QStringLiteral("INSERT INTO Nconf (Recno, ContName) VALUES (1, '1')")));
            QVERIFY(db.exec(QStringLiteral("INSERT INTO Nconf (Recno, ContName) VALUES (1, '4')")));
        }
        // A second start changes nothing.
        TDM again;
        QVERIFY(again.open(dataFolder(folders)));
        QCOMPARE(rows(again.database(), QStringLiteral("Nconf")).size(), 3);
    }

    void withoutWaitingTableNothingChanges()
    {
        TempFolders folders;
        makeOldFolder(folders, false);
        for (int start = 0; start < 2; ++start) {
            TDM dm;
            QVERIFY(dm.open(dataFolder(folders)));
            QCOMPARE(dm.conversionError(), QString());
            QCOMPARE(dm.TB_Info->value("version").toString(), QStringLiteral("2.0"));
            QCOMPARE(rows(dm.database(), QStringLiteral("Nconf")),
                     (QStringList{"1|1|2001-03-09|역삼동", "2|2|-|삼성동"}));
        }
    }

    void newDataAreNotConverted()
    {
        TempFolders folders;
        {
            Database db;
            QVERIFY(db.open(dataFolder(folders)));
            QVERIFY(db.exec(QStringLiteral("CREATE TABLE New (Recno INTEGER)")));
        }
        TDM dm;
        QVERIFY(dm.open(dataFolder(folders)));  // version 2.65: the waiting table is not used
        QCOMPARE(dm.database().scalar(Sql::tableExists(), {QStringLiteral("New")}).toInt(), 1);
    }

    void failureLeavesEverythingAsItWas()
    {
        TempFolders folders;
        // The waiting table refuses the second old row (its Contdate may not be empty): the
        // copy fails half-way.
        makeOldFolder(folders, true, QStringLiteral("Recno INTEGER, ContName TEXT, Contdate TEXT NOT NULL, F001 TEXT"));
        for (int start = 0; start < 2; ++start) {
            TDM dm;
            QVERIFY2(dm.open(dataFolder(folders)), qPrintable(dm.errorText()));  // start-up goes on
            QVERIFY(dm.conversionError().contains(QStringLiteral("NOT NULL")));
            QCOMPARE(dm.TB_Info->value("version").toString(), QStringLiteral("2.0"));
            Database &db = dm.database();
            QCOMPARE(rows(db, QStringLiteral("Nconf")), (QStringList{"1|1|2001-03-09|역삼동", "2|2|-|삼성동"}));
            QCOMPARE(rows(db, QStringLiteral("New")), QStringList());  // never a half copy, however often
        }
        // Once the waiting table is sound, the next start converts.
        {
            Database db;
            QVERIFY(db.open(dataFolder(folders)));
            QVERIFY(db.exec(QStringLiteral("DROP TABLE New")));
            QVERIFY(db.exec(QStringLiteral("CREATE TABLE New (Recno INTEGER, ContName TEXT, Contdate TEXT, F001 TEXT)")));
        }
        TDM dm;
        QVERIFY(dm.open(dataFolder(folders)));
        QCOMPARE(dm.conversionError(), QString());
        QCOMPARE(rows(dm.database(), QStringLiteral("Nconf")).size(), 2);
        QCOMPARE(dm.TB_Info->value("version").toString(), QStringLiteral("2.65"));
    }

    void versionThatIsNoNumberStopsStartUp_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("opens");
        QTest::newRow("2.65") << "2.65" << true;
        QTest::newRow("blanks") << " 2.5 " << true;
        QTest::newRow("text") << "v2" << false;
        QTest::newRow("comma") << "2,65" << false;
        QTest::newRow("empty") << "" << false;
    }
    void versionThatIsNoNumberStopsStartUp()
    {
        QFETCH(QString, version);
        QFETCH(bool, opens);
        TempFolders folders;
        {
            Database db;
            QVERIFY(db.open(dataFolder(folders)));
            QVERIFY(db.exec(QStringLiteral("UPDATE info SET version = ?"), {version}));
        }
        TDM dm;
        QCOMPARE(dm.open(dataFolder(folders)), opens);
        if (!opens) {
            QCOMPARE(dm.errorText(), QStringLiteral("'%1' is not a valid floating point value").arg(version));
            QVERIFY(!dm.database().isOpen());
        }
    }
};

QTEST_GUILESS_MAIN(TestMigrateNconf)
#include "tst_migratenconf.moc"
