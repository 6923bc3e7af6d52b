// Two programs on one database file (the office program and the diary), and durability: a
// writer waits for the other's lock instead of failing, readers never block it, and a program
// killed while posting leaves a sound file holding every row whose post had returned.
#include "common/sharedstate.h"
#include "data/datamodule.h"
#include "data/sqltext.h"
#include "support/officefixture.h"
#include "support/tempfolders.h"

#include <QProcess>
#include <QtTest>
#include <thread>

namespace {
const char *const PostRowsArgument = "--post-rows";

// The child of the crash and numbering tests: posts contracts (until it is killed, or `count`
// of them), printing each Recno once its post has returned.
int postRows(const QString &place, int count)
{
    TDM dm;
    // The parent passes a folder, or the server settings of its test database.
    if (!dm.open(place.contains(QLatin1String("dbname=")) ? DataLocation::server(place) : DataLocation::file(place))) {
        fprintf(stderr, "%s\n", qPrintable(dm.errorText()));
        return 1;
    }
    const QString memo = QStringLiteral("특약사항 ").repeated(200);
    for (int posted = 0; count <= 0 || posted < count; ++posted) {
        DataTable &contract = *dm.TB_Contract;
        if (!contract.append() || !contract.setValue("Spccont", memo) || !contract.setValue("ContName", "1")
            || !contract.post()) {
            fprintf(stderr, "%s\n", qPrintable(contract.errorText()));
            return 1;
        }
        printf("%d\n", contract.recno());
        fflush(stdout);
    }
    return 0;
}

// Where a child program finds the office of the folder in this run.
QString childPlace(const QString &folder)
{
    const DataLocation location = TestStore::location(folder);
    if (!location.isServer())
        return folder;
    return QStringLiteral("host=%1;port=%2;dbname=%3;user=%4").arg(location.host).arg(location.port).arg(location.database, location.user);
}

// Another program writing a row in a transaction that lasts `hold`, in a thread of its own: the
// row is written, and the transaction still open, once the constructor returns.
class OtherProgramWriting
{
public:
    OtherProgramWriting(const DataLocation &place, const QString &insert, const QVariantList &values,
                        std::chrono::milliseconds hold)
        : m_thread([=, this] {
              Database db;
              m_ok = db.open(place) && db.begin() && db.exec(insert, values);
              m_written = true;
              std::this_thread::sleep_for(hold);
              m_ok = m_ok && db.commit();
          })
    {
        while (!m_written)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ~OtherProgramWriting()
    {
        if (m_thread.joinable())
            m_thread.join();
    }
    // Waits for the commit; whether all of it went through.
    bool finish()
    {
        m_thread.join();
        return m_ok;
    }

private:
    std::atomic<bool> m_written = false;
    std::atomic<bool> m_ok = false;
    std::thread m_thread;  // started last, once the flags exist
};

// Two programs on one data folder, both editing the same stored contract.
struct TwoPrograms
{
    TempFolders folders;
    TDM here, there;

    bool editingOneContract()
    {
        const QString folder = folders.base() + QStringLiteral("DATA/");
        if (!here.open(TestStore::location(folder)) || !there.open(TestStore::location(folder)))
            return false;
        DataTable &contract = *here.TB_Contract;
        if (!contract.append() || !contract.setValue("ContName", "1") || !contract.setValue("Buysell", 150000)
            || !contract.setValue("Salename", QStringLiteral("김철수")) || !contract.post())
            return false;
        const int recno = contract.recno();
        return contract.edit() && there.TB_Contract->locate(recno) && there.TB_Contract->edit();
    }
};
}  // namespace

class TestConcurrency : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { SKIP_WITHOUT_TEST_SERVER(); }

    void writerWaitsForTheOthersLock()
    {
        TempFolders folders;
        const QString folder = folders.base() + QStringLiteral("DATA/");
        TDM dm;
        QVERIFY(dm.open(TestStore::location(folder)));
        // The other program writes its diary in a transaction that lasts a second.
        OtherProgramWriting other(TestStore::location(folder), QStringLiteral("INSERT INTO diary (Diarydate, week, Memo1) VALUES (?, ?, ?)"),
                                  {QStringLiteral("2001/03/09"), QStringLiteral("금요일"), QStringLiteral("계약 2건")},
                                  std::chrono::milliseconds(1000));
        QElapsedTimer waited;
        waited.start();
        DataTable &contract = *dm.TB_Contract;
        QVERIFY(contract.append());
        QVERIFY(contract.setValue("Salename", QStringLiteral("김철수")));
        const bool posted = contract.post();
        const bool otherOk = other.finish();
        QVERIFY2(posted, qPrintable(contract.errorText()));
        QVERIFY(otherOk);
        QVERIFY(waited.elapsed() >= 500);
        QCOMPARE(dm.database().scalar(QStringLiteral("SELECT Memo1 FROM diary")).toString(), QStringLiteral("계약 2건"));
    }

    void readersDoNotBlockAPost()
    {
        TempFolders folders;
        const QString folder = folders.base() + QStringLiteral("DATA/");
        TDM dm;
        QVERIFY(dm.open(TestStore::location(folder)));
        Database reader;
        QVERIFY(reader.open(TestStore::location(folder)));
        QSqlQuery open;
        QVERIFY(reader.exec(QStringLiteral("SELECT Brokerfirm FROM info"), {}, &open));
        QVERIFY(open.next());  // a statement still reading
        QElapsedTimer timer;
        timer.start();
        QVERIFY(dm.TB_Info->edit());
        QVERIFY(dm.TB_Info->setValue("Brokerfirm", QStringLiteral("행복부동산")));
        QVERIFY2(dm.TB_Info->post(), qPrintable(dm.TB_Info->errorText()));
        QVERIFY(timer.elapsed() < 2000);
        open.finish();
        QCOMPARE(reader.scalar(QStringLiteral("SELECT Brokerfirm FROM info")).toString(), QStringLiteral("행복부동산"));
    }

    void lockNeverReleasedIsReported()
    {
        SKIP_ON_SERVER("the data file's write lock (the server locks rows, not the file)");
        TempFolders folders;
        const QString folder = folders.base() + QStringLiteral("DATA/");
        TDM dm;
        QVERIFY(dm.open(TestStore::location(folder)));
        Database other;
        QVERIFY(other.open(TestStore::location(folder)));
        QVERIFY(other.begin());
        DataTable &contract = *dm.TB_Contract;
        QVERIFY(contract.append());
        QVERIFY(contract.setValue("Salename", QStringLiteral("김철수")));
        QVERIFY(!contract.post());
        QVERIFY2(contract.errorText().contains(QStringLiteral("locked")), qPrintable(contract.errorText()));
        QCOMPARE(contract.state(), DataTable::Insert);  // the typed row is still there
        other.rollback();
        QVERIFY2(contract.post(), qPrintable(contract.errorText()));
        QCOMPARE(contract.value("Salename").toString(), QStringLiteral("김철수"));
    }

    // Two programs start a new contract each before either saves: both got the same number
    // when they started, and the second save takes the next free one instead of failing.
    void rowStartedBeforeAnotherSaveTakesTheNextNumber()
    {
        TempFolders folders;
        const QString folder = folders.base() + QStringLiteral("DATA/");
        TDM here, there;
        QVERIFY(here.open(TestStore::location(folder)));
        QVERIFY(there.open(TestStore::location(folder)));
        DataTable &mine = *here.TB_Contract;
        DataTable &theirs = *there.TB_Contract;
        QVERIFY(mine.append());
        QVERIFY(theirs.append());
        QCOMPARE(mine.value("Recno").toInt(), 1);
        QCOMPARE(theirs.value("Recno").toInt(), 1);
        QVERIFY(theirs.setValue("Salename", QStringLiteral("다른자리")) && theirs.post());
        QVERIFY(mine.setValue("Salename", QStringLiteral("이자리")));
        QVERIFY2(mine.post(), qPrintable(mine.errorText()));
        QCOMPARE(mine.recno(), 2);
        QCOMPARE(Shared().CurrentRecno, 2);
        QCOMPARE(mine.value("Salename").toString(), QStringLiteral("이자리"));
        QVERIFY(theirs.locate(1));
        QCOMPARE(theirs.value("Salename").toString(), QStringLiteral("다른자리"));
    }

    // Another desk writes the number this one is about to take and has not committed yet: this
    // save waits for it and, the number taken after all, saves under the next one unseen (on the
    // server a duplicate key and a second try, on the file the other's write lock); each row
    // keeps its own values.
    void numberTakenWhileSavingGoesToTheNextOne()
    {
        TempFolders folders;
        const DataLocation place = TestStore::location(folders.base() + QStringLiteral("DATA/"));
        TDM here;
        QVERIFY(here.open(place));
        DataTable &mine = *here.TB_Contract;
        QVERIFY(mine.append() && mine.setValue("Salename", QStringLiteral("첫째")) && mine.post());
        QVERIFY(mine.append());
        QCOMPARE(mine.value("Recno").toInt(), 2);
        QVERIFY(mine.setValue("Salename", QStringLiteral("이자리")) && mine.setValue("Buysell", 12345.5));
        OtherProgramWriting other(place, QStringLiteral("INSERT INTO contract (Recno, ContName, Salename) VALUES (2, '1', ?)"),
                                  {QStringLiteral("다른자리")}, std::chrono::milliseconds(700));
        const bool posted = mine.post();
        const bool otherOk = other.finish();
        QVERIFY2(posted, qPrintable(mine.errorText()));
        QVERIFY(otherOk);
        QCOMPARE(mine.recno(), 3);
        QCOMPARE(Shared().CurrentRecno, 3);
        QCOMPARE(mine.value("Salename").toString(), QStringLiteral("이자리"));
        QCOMPARE(mine.value("Buysell").toDouble(), 12345.5);
        Database check;
        QVERIFY(check.open(place));
        const QString salename = QStringLiteral("SELECT Salename FROM contract WHERE Recno = ?");
        QCOMPARE(check.scalar(salename, {2}).toString(), QStringLiteral("다른자리"));
        QCOMPARE(check.scalar(salename, {3}).toString(), QStringLiteral("이자리"));
        QCOMPARE(check.scalar(Sql::countAll(QStringLiteral("contract"))).toInt(), 3);
    }

    // While one desk numbers a new row, no other desk can take the table's numbering lock, and
    // the number read is the largest stored; the lock ends with the transaction.
    void numberingHoldsTheTablesLockUntilTheEnd()
    {
        if (!TestStore::onServer())
            QSKIP("the server's numbering lock (the file's write lock covers numbering there)");
        TempFolders folders;
        const DataLocation place = TestStore::location(folders.base() + QStringLiteral("DATA/"));
        TDM here;
        QVERIFY(here.open(place));
        DataTable &contract = *here.TB_Contract;
        QVERIFY(contract.append() && contract.setValue("Salename", QStringLiteral("김철수")) && contract.post());
        Database other;
        QVERIFY(other.open(place));
        const TableDef &def = contract.def();
        const QString tryLock = QStringLiteral("SELECT pg_try_advisory_lock(?)");
        QVariant largest;
        {
            Transaction numbering(here.database(), def, &largest);
            QVERIFY2(numbering.isOpen(), qPrintable(here.database().errorText()));
            QCOMPARE(largest.toInt(), contract.recno());
            QCOMPARE(other.scalar(tryLock, {Sql::numberingLockKey(def)}).toBool(), false);
        }
        QCOMPARE(other.scalar(tryLock, {Sql::numberingLockKey(def)}).toBool(), true);
    }

    // Two programs posting new contracts as fast as they can on one file: every post succeeds
    // and every contract has its own number.
    void twoProgramsNumberNewRowsAtOnce()
    {
        TempFolders folders;
        const QString folder = folders.base() + QStringLiteral("DATA/");
        {
            TDM dm;  // the office exists before either program starts
            QVERIFY(dm.open(TestStore::location(folder)));
        }
        constexpr int Each = 150;
        QProcess first, second;
        for (QProcess *child : {&first, &second})
            child->start(QCoreApplication::applicationFilePath(),
                         {QString::fromLatin1(PostRowsArgument), childPlace(folder), QString::number(Each)});
        QSet<int> numbers;
        for (QProcess *child : {&first, &second}) {
            QVERIFY(child->waitForFinished(120000));
            QVERIFY2(child->exitCode() == 0, child->readAllStandardError().constData());
            for (const QByteArray &line : child->readAllStandardOutput().split('\n'))
                if (!line.isEmpty())
                    numbers << line.toInt();
        }
        QCOMPARE(numbers.size(), 2 * Each);
        Database db;
        QVERIFY(db.open(TestStore::location(folder)));
        QCOMPARE(db.scalar(Sql::countAll(QStringLiteral("contract"))).toInt(), 2 * Each);
    }

    // Another program changed the same field since this one read the row: the save is refused,
    // names the other value and keeps what was typed here; saving again writes it on purpose.
    void sameFieldChangedElsewhereIsNotOverwrittenSilently()
    {
        TwoPrograms both;
        QVERIFY(both.editingOneContract());
        DataTable &mine = *both.here.TB_Contract;
        DataTable &theirs = *both.there.TB_Contract;
        QVERIFY(theirs.setValue("Buysell", 155000) && theirs.post());

        QVERIFY(mine.setValue("Buysell", 160000));
        QVERIFY(!mine.post());
        QCOMPARE(mine.failure(), DataTable::Failure::Conflict);
        QVERIFY2(mine.failureText().contains(QStringLiteral("Buysell: 155000")), qPrintable(mine.failureText()));
        QCOMPARE(mine.state(), DataTable::Edit);
        QCOMPARE(mine.value("Buysell").toDouble(), 160000.0);
        QVERIFY2(mine.post(), qPrintable(mine.errorText()));
        QVERIFY(theirs.refresh());
        QCOMPARE(theirs.value("Buysell").toDouble(), 160000.0);
    }

    // Changes to different fields, or the same value typed in both places, go through and
    // keep both programs' work; a field set to what it already held is not written at all.
    void changesToOtherFieldsAreMerged()
    {
        TwoPrograms both;
        QVERIFY(both.editingOneContract());
        DataTable &mine = *both.here.TB_Contract;
        DataTable &theirs = *both.there.TB_Contract;
        QVERIFY(theirs.setValue("Salename", QStringLiteral("박영희")) && theirs.setValue("Payday", QStringLiteral("25")) && theirs.post());

        QVERIFY(mine.setValue("Salename", QStringLiteral("김철수")));  // as it was read here
        QVERIFY(!mine.isModified());
        QVERIFY(mine.setValue("Buysell", 170000) && mine.setValue("Payday", QStringLiteral("25")));
        QVERIFY2(mine.post(), qPrintable(mine.failureText()));
        QCOMPARE(mine.value("Buysell").toDouble(), 170000.0);
        QCOMPARE(mine.value("Salename").toString(), QStringLiteral("박영희"));
        QCOMPARE(mine.value("Payday").toString(), QStringLiteral("25"));
    }

    void killedWhilePostingLosesNothingPosted()
    {
        SKIP_ON_SERVER("the data file's own durability (the server keeps its own log)");
        TempFolders folders;
        const QString folder = folders.base() + QStringLiteral("DATA/");
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(PostRowsArgument), folder});
        QVERIFY(child.waitForStarted());
        QList<int> returned;
        QByteArray pending;
        QElapsedTimer timer;
        timer.start();
        while (returned.size() < 40 && timer.elapsed() < 60000) {
            child.waitForReadyRead(1000);
            pending += child.readAllStandardOutput();
            while (pending.contains('\n')) {
                const int end = pending.indexOf('\n');
                returned << pending.left(end).toInt();
                pending.remove(0, end + 1);
            }
            QVERIFY2(child.state() == QProcess::Running, child.readAllStandardError().constData());
        }
        child.kill();  // SIGKILL, in the middle of some post
        QVERIFY(child.waitForFinished());
        pending += child.readAllStandardOutput();
        for (const QByteArray &line : pending.split('\n'))
            if (!line.isEmpty())
                returned << line.toInt();
        QVERIFY(returned.size() >= 40);

        Database db;
        QVERIFY(db.open(TestStore::location(folder)));
        QCOMPARE(db.scalar(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
        const QString memo = QStringLiteral("특약사항 ").repeated(200);
        for (int recno : std::as_const(returned))
            QCOMPARE(db.scalar(QStringLiteral("SELECT Spccont FROM contract WHERE Recno = ?"), {recno}).toString(), memo);
        QVERIFY(db.scalar(Sql::countAll(QStringLiteral("contract"))).toInt() >= returned.size());
    }
};

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc >= 3 && qstrcmp(argv[1], PostRowsArgument) == 0)
        return postRows(QString::fromLocal8Bit(argv[2]), argc > 3 ? atoi(argv[3]) : 0);
    TestConcurrency test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_concurrency.moc"
