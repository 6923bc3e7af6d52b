// The Diary program as a process: one copy at a time, and a crashed copy leaves nothing locked.
#include "diary/diaryfolders.h"
#include "diary/instanceguard.h"
#include "diaryfixture.h"

#include <QFile>
#include <QProcess>
#include <QTest>

class TestDiaryProgram : public QObject
{
    Q_OBJECT
private slots:
    void secondCopyRefusesAndCrashLeavesNoLock();
};

namespace {
// Starts the diary and waits until it holds its lock and has made its database.
bool startDiary(QProcess &process, const QString &database)
{
    process.setProgram(QStringLiteral(DIARY_PROGRAM));
    process.start();
    if (!process.waitForStarted(10000))
        return false;
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 20000) {
        if (QFile::exists(DiaryFolders::instanceLockFile()) && QFile::exists(database))
            return true;
        if (process.state() != QProcess::Running)
            return false;
        QTest::qWait(50);
    }
    return false;
}
}

void TestDiaryProgram::secondCopyRefusesAndCrashLeavesNoLock()
{
    DiaryFolderFixture folders;
    QProcess first;
    QVERIFY(startDiary(first, folders.database()));
    QVERIFY(!QFile::exists(folders.config() + QStringLiteral("registry.ini"))); // never seeded

    QProcess second;
    second.start(QStringLiteral(DIARY_PROGRAM), {});
    QVERIFY(second.waitForFinished(20000));
    QCOMPARE(second.exitCode(), 1);
    QVERIFY(QString::fromUtf8(second.readAllStandardError()).contains(QStringLiteral("일일업무 프로그램이 이미 실행중입니다...")));
    QCOMPARE(first.state(), QProcess::Running); // the first copy is not disturbed

    InstanceGuard whileRunning(DiaryFolders::instanceLockFile());
    QVERIFY(!whileRunning.acquire());

    // A diary killed outright leaves its lock file behind, but not locked.
    first.kill();
    QVERIFY(first.waitForFinished(10000));
    QVERIFY(QFile::exists(DiaryFolders::instanceLockFile()));
    InstanceGuard afterCrash(DiaryFolders::instanceLockFile());
    QVERIFY(afterCrash.acquire());
}

QTEST_GUILESS_MAIN(TestDiaryProgram)
#include "tst_diaryprogram.moc"
