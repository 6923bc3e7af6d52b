// Two programs on one database file (the office program and the diary), and durability: a
// writer waits for the other's lock instead of failing, readers never block it, and a program
// killed while posting leaves a sound file holding every row whose post had returned.
#include "data/datamodule.h"
#include "data/sqltext.h"
#include "support/tempfolders.h"

#include <QProcess>
#include <QtTest>
#include <thread>

namespace {
const char *const PostRowsArgument = "--post-rows";

// The child of the crash test: posts contracts until it is killed, printing each Recno once
// its post has returned.
int postRowsForever(const QString &folder)
{
    TDM dm;
    if (!dm.open(folder)) {
        fprintf(stderr, "%s\n", qPrintable(dm.errorText()));
        return 1;
    }
    const QString memo = QStringLiteral("특약사항 ").repeated(200);
    for (;;) {
        DataTable &contract = *dm.TB_Contract;
        if (!contract.append() || !contract.setValue("Spccont", memo) || !contract.setValue("ContName", "1")
            || !contract.post()) {
            fprintf(stderr, "%s\n", qPrintable(contract.errorText()));
            return 1;
        }
        printf("%d\n", contract.recno());
        fflush(stdout);
    }
}
}  // namespace

class TestConcurrency : public QObject
{
    Q_OBJECT
private slots:
    void writerWaitsForTheOthersLock()
    {
        TempFolders folders;
        const QString folder = folders.base() + QStringLiteral("DATA/");
        TDM dm;
        QVERIFY(dm.open(folder));
        // The other program writes its diary in a transaction that lasts a second.
        bool otherOk = false;
        std::atomic<bool> locked = false;
        std::thread other([&] {
            Database db;
            otherOk = db.open(folder) && db.begin()
                      && db.exec(QStringLiteral("INSERT INTO diary (Diarydate, week, Memo1) VALUES (?, ?, ?)"),
                                 {QStringLiteral("2001/03/09"), QStringLiteral("금요일"), QStringLiteral("계약 2건")});
            locked = true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1000));
            otherOk = otherOk && db.commit();
        });
        while (!locked)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        QElapsedTimer waited;
        waited.start();
        DataTable &contract = *dm.TB_Contract;
        QVERIFY(contract.append());
        QVERIFY(contract.setValue("Salename", QStringLiteral("김철수")));
        const bool posted = contract.post();
        other.join();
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
        QVERIFY(dm.open(folder));
        Database reader;
        QVERIFY(reader.open(folder));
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
        TempFolders folders;
        const QString folder = folders.base() + QStringLiteral("DATA/");
        TDM dm;
        QVERIFY(dm.open(folder));
        Database other;
        QVERIFY(other.open(folder));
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

    void killedWhilePostingLosesNothingPosted()
    {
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
        QVERIFY(db.open(folder));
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
    if (argc == 3 && qstrcmp(argv[1], PostRowsArgument) == 0)
        return postRowsForever(QString::fromLocal8Bit(argv[2]));
    TestConcurrency test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_concurrency.moc"
