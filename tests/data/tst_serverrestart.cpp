// A desk on the office server while the server restarts under it: the connection is opened
// again by itself, a statement that never reached the server runs again, one inside a
// transaction that went with the connection is not run on the new one, and while the server
// is down the failures say so in Korean and an edit keeps what was typed until it can be
// saved. A backup of the server cut off half-way says so. The server, of a throw-away cluster
// of the test's own, is stopped and started by the test itself.
#include "data/backupfile.h"
#include "data/database.h"
#include "data/datamodule.h"
#include "data/datatable.h"
#include "support/clusterserver.h"
#include "support/officefixture.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

QString lostWords() { return QStringLiteral("사무실 서버에 연결할 수 없습니다"); }

// An office of its own on the cluster, opened by a data module as the program opens it.
struct ServerOffice
{
    DataLocation location = TestStore::newServerDatabase();
    TDM dm;
    ServerOffice()
    {
        if (!dm.open(location))
            qFatal("%s", qPrintable(dm.errorText()));
    }
    qint64 backend() { return dm.database().scalar(QStringLiteral("SELECT pg_backend_pid()")).toLongLong(); }
};

int addContract(DataTable &table, const QString &address)
{
    if (!table.append() || !table.setValue(QStringLiteral("Address"), address) || !table.post())
        qFatal("%s", qPrintable(table.errorText()));
    return table.recno();
}

}  // namespace

class TestServerRestart : public QObject
{
    Q_OBJECT
    std::unique_ptr<OwnCluster> m_cluster;  // stopped and started by the tests

private slots:
    void initTestCase() { START_OWN_CLUSTER(m_cluster); }
    void cleanupTestCase() { m_cluster.reset(); }

    // Every way the program meets the server after it restarted: the statement cache's reads and
    // writes, Qt's driver's statements (a transaction's begin), the change counter.
    void restartedServerIsReachedAgain_data()
    {
        QTest::addColumn<QString>("first");
        QTest::newRow("read of a row") << QStringLiteral("locate");
        QTest::newRow("row count") << QStringLiteral("count");
        QTest::newRow("change stamp") << QStringLiteral("stamp");
        QTest::newRow("new row") << QStringLiteral("insert");
        QTest::newRow("edit of a row") << QStringLiteral("edit");
        QTest::newRow("transaction") << QStringLiteral("begin");
        // A write on its own runs again only because the server said it ended the session
        // before it (a write that may have run is never sent twice).
        QTest::newRow("write outside a transaction") << QStringLiteral("write");
    }
    void restartedServerIsReachedAgain()
    {
        QFETCH(QString, first);
        ServerBackAtEnd back(*m_cluster);
        ServerOffice office;
        DataTable &contracts = *office.dm.TB_Contract;
        const int recno = addContract(contracts, QStringLiteral("서울 종로구 1"));
        const qint64 before = office.backend();
        QVERIFY(m_cluster->restart());

        if (first == QLatin1String("locate")) {
            QVERIFY2(contracts.locate(recno), qPrintable(contracts.errorText()));
            QCOMPARE(contracts.text(QStringLiteral("Address")), QStringLiteral("서울 종로구 1"));
        } else if (first == QLatin1String("count")) {
            QCOMPARE(contracts.rowCount(), 1);
        } else if (first == QLatin1String("stamp")) {
            QVERIFY(contracts.changeStamp().isValid());
        } else if (first == QLatin1String("insert")) {
            addContract(contracts, QStringLiteral("서울 중구 2"));
            QCOMPARE(contracts.rowCount(), 2);
        } else if (first == QLatin1String("edit")) {
            QVERIFY2(contracts.edit(), qPrintable(contracts.errorText()));
            QVERIFY(contracts.setValue(QStringLiteral("Address"), QStringLiteral("서울 중구 3")));
            QVERIFY2(contracts.post(), qPrintable(contracts.errorText()));
        } else if (first == QLatin1String("write")) {
            Database &db = office.dm.database();
            QVERIFY2(db.exec(QStringLiteral("UPDATE contract SET \"Buysell\" = ? WHERE \"Recno\" = ?"), {7, recno}),
                     qPrintable(db.errorText()));
            QCOMPARE(db.scalar(QStringLiteral("SELECT \"Buysell\" FROM contract WHERE \"Recno\" = ?"), {recno}).toDouble(), 7.0);
        } else {
            Transaction transaction(office.dm.database());
            QVERIFY2(transaction.isOpen(), qPrintable(office.dm.database().errorText()));
            QVERIFY(transaction.commit());
        }
        QVERIFY(office.backend() != before);  // a new session
        QCOMPARE(contracts.rowCount(), first == QLatin1String("insert") ? 2 : 1);
    }

    // While the server is down every failure says so in Korean, an edit keeps what was typed,
    // and the same post saves it once the server is back; no row is stored twice.
    void editSurvivesTheServerDown()
    {
        ServerBackAtEnd back(*m_cluster);
        ServerOffice office;
        DataTable &contracts = *office.dm.TB_Contract;
        addContract(contracts, QStringLiteral("서울 종로구 1"));
        QVERIFY(contracts.append());
        QVERIFY(contracts.setValue(QStringLiteral("Address"), QStringLiteral("부산 해운대구 5")));
        QVERIFY(contracts.setValue(QStringLiteral("Buysell"), 150000000));
        QVERIFY(m_cluster->stop());

        QVERIFY(!contracts.post());
        QCOMPARE(contracts.failure(), DataTable::Failure::Unreachable);
        QVERIFY2(contracts.failureText().contains(QStringLiteral("사무실 서버에 연결할 수 없어 저장하지 못했습니다")),
                 qPrintable(contracts.failureText()));
        QVERIFY(!contracts.errorText().contains(QStringLiteral("no connection to the server")));
        QCOMPARE(contracts.state(), DataTable::Insert);
        QCOMPARE(contracts.text(QStringLiteral("Address")), QStringLiteral("부산 해운대구 5"));
        // Reads say so too, and again on every try, instead of finding no rows.
        DataTable other(office.dm.database(), QStringLiteral("transfer"));
        QVERIFY(!other.open());
        QVERIFY2(other.errorText().startsWith(lostWords()), qPrintable(other.errorText()));
        QVERIFY(!office.dm.database().changeStamp(contracts.def()).isValid());
        QVERIFY(!contracts.post());
        QCOMPARE(contracts.failure(), DataTable::Failure::Unreachable);

        QVERIFY(m_cluster->start());
        QVERIFY2(contracts.post(), qPrintable(contracts.errorText()));
        QCOMPARE(contracts.rowCount(), 2);
        QVERIFY(contracts.locate(QStringLiteral("Address"), QStringLiteral("부산 해운대구 5")));
        QCOMPARE(contracts.value(QStringLiteral("Buysell")).toDouble(), 150000000.0);
        QVERIFY(other.open());
    }

    // A transaction under way goes with the connection: its later statements fail rather than
    // run one by one on a new connection, and once it is rolled back the next one works.
    void transactionCutOffIsNotFinishedOnANewConnection()
    {
        ServerBackAtEnd back(*m_cluster);
        ServerOffice office;
        Database &db = office.dm.database();
        DataTable &contracts = *office.dm.TB_Contract;
        addContract(contracts, QStringLiteral("서울 종로구 1"));
        {
            Transaction transaction(db);
            QVERIFY(transaction.isOpen());
            QVERIFY(db.exec(QStringLiteral("UPDATE contract SET \"Address\" = ? WHERE \"Recno\" = ?"),
                            {QStringLiteral("반쯤 쓴 주소"), 1}));
            QVERIFY(m_cluster->restart());
            QVERIFY(!db.exec(QStringLiteral("UPDATE contract SET \"Buysell\" = ? WHERE \"Recno\" = ?"), {5, 1}));
            QVERIFY(db.lastFailureWasLostServer());
            QVERIFY2(db.errorText().startsWith(lostWords()), qPrintable(db.errorText()));
            QVERIFY(!transaction.commit());
        }
        QCOMPARE(db.transactionDepth(), 0);
        QVERIFY(contracts.locate(1));
        QCOMPARE(contracts.text(QStringLiteral("Address")), QStringLiteral("서울 종로구 1"));
        QVERIFY(contracts.value(QStringLiteral("Buysell")).toDouble() != 5.0);
    }

    // The server goes away while a backup reads it: the backup fails naming the table it was
    // reading and the rows read, never as a server with fewer (or no) rows, and leaves no file.
    void backupCutOffHalfWaySaysSo()
    {
        ServerBackAtEnd back(*m_cluster);
        ServerOffice office;
        Database &db = office.dm.database();
        QVERIFY(db.exec(QStringLiteral("INSERT INTO contract (\"Recno\", \"ContName\") "
                                       "SELECT g, '1' FROM generate_series(1, 9000) AS g")));
        QTemporaryDir folder;
        const QString target = folder.filePath(Database::fileName());
        QString error;
        bool stopped = false;
        const bool copied = BackupFile::copyFromServer(db, target, &error, [&](const QString &table, qint64 rows) {
            if (!stopped && table == QLatin1String("contract") && rows > 0)
                stopped = m_cluster->stop();
        });
        QVERIFY(stopped);
        QVERIFY(!copied);
        QVERIFY2(error.startsWith(QStringLiteral("사무실 서버에서 contract 표를 읽다가 멈춰 자료를 보관하지 못했읍니다")),
                 qPrintable(error));
        QVERIFY2(!error.contains(QStringLiteral("서버에는 0건")), qPrintable(error));
        QVERIFY(!QFile::exists(target));
    }
};

QTEST_MAIN(TestServerRestart)
#include "tst_serverrestart.moc"
