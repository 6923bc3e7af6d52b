// The Diary program as a process: one copy at a time, and a crashed copy leaves nothing locked.
#include "diary/diaryfolders.h"
#include "diary/diarystore.h"
#include "diary/instanceguard.h"
#include "diaryfixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

class TestDiaryProgram : public QObject
{
    Q_OBJECT
private slots:
    void secondCopyRefusesAndCrashLeavesNoLock();
    void refusesAMissingOrEmptyOfficeFile_data();
    void refusesAMissingOrEmptyOfficeFile();
};

namespace {
// Starts the diary and waits until it holds its lock and has made its database.
// The office's data file as the office program leaves it (here: with the diary's table in it).
void makeOfficeFile(const QString &database)
{
    DiaryStore store(database);
    QVERIFY(store.open());
}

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
    makeOfficeFile(folders.database());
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

void TestDiaryProgram::refusesAMissingOrEmptyOfficeFile_data()
{
    QTest::addColumn<bool>("folderThere");
    QTest::addColumn<bool>("emptyFileThere");
    QTest::newRow("no data folder (a drive not mounted)") << false << false;
    QTest::newRow("no data file") << true << false;
    QTest::newRow("a 0-byte data file") << true << true;
}

void TestDiaryProgram::refusesAMissingOrEmptyOfficeFile()
{
    QFETCH(bool, folderThere);
    QFETCH(bool, emptyFileThere);
    DiaryFolderFixture folders;
    if (folderThere)
        QVERIFY(QDir().mkpath(QFileInfo(folders.database()).absolutePath()));
    if (emptyFileThere) {
        QFile empty(folders.database());
        QVERIFY(empty.open(QIODevice::WriteOnly));
    }
    QProcess diary;
    diary.start(QStringLiteral(DIARY_PROGRAM), {});
    QVERIFY(diary.waitForFinished(20000));
    QCOMPARE(diary.exitCode(), 2);
    QVERIFY(QString::fromUtf8(diary.readAllStandardError()).contains(QStringLiteral("사무실 자료 파일이 없거나 비어 있습니다.")));
    // Nothing was made in its place.
    QCOMPARE(QFileInfo(folders.database()).exists(), emptyFileThere);
    QCOMPARE(QFileInfo(folders.database()).size(), 0);
}

QTEST_GUILESS_MAIN(TestDiaryProgram)
#include "tst_diaryprogram.moc"
