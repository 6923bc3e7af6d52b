// The backup: a consistent copy while another connection writes, generations kept beside each
// other, a backup of an empty office never taken over a good one unasked, the dialog's label,
// folders and messages, the backup at exit and the command-line backup, and the live file alone
// holding every row after a backup and at the end of the run.
#include "app/topmenu.h"
#include "common/inistore.h"
#include "common/paths.h"
#include "common/sharedstate.h"
#include "common/ui.h"
#include "common/workfolder.h"
#include "data/backupfile.h"
#include "data/database.h"
#include "data/datamodule.h"
#include "data/officedata.h"
#include "settings/autobackup.h"
#include "settings/backupgenerations.h"
#include "settings/backupscr.h"
#include "settings/databackup.h"
#include "settings/loadconfig.h"
#include "settings/startoffice.h"
#include "support/officefixture.h"
#include "support/scriptedui.h"
#include "support/tempfolders.h"

#include <QCryptographicHash>
#include <QProcess>
#include <QSpinBox>
#include <QSqlQuery>
#include <QThread>
#include <QtTest>
#include <atomic>
#include <filesystem>

namespace {

struct Office : OfficeFixture
{
    ScriptedUi port;
    Office()
    {
        if (!ok())
            qFatal("cannot open data: %s", qPrintable(error()));
        port.install();
        LoadConfig();
    }
    TDM &module() { return *TDM::instance(); }
    Database &db() { return module().database(); }
};

// Row count of a table in a database file, opened on its own; -1 when it cannot be read.
int countRows(const QString &file, const QString &table, QString *integrity = nullptr)
{
    int count = -1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("count"));
        db.setDatabaseName(file);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            QSqlQuery q(db);
            if (integrity && q.exec(QStringLiteral("PRAGMA integrity_check")) && q.next())
                *integrity = q.value(0).toString();
            if (q.exec(QStringLiteral("SELECT count(*) FROM \"%1\"").arg(table)) && q.next())
                count = q.value(0).toInt();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("count"));
    return count;
}

// The database file of the newest backup in the folder ("" when there is none).
QString newestFile(const QString &folder)
{
    const QList<BackupGenerations::Generation> generations = BackupGenerations::list(folder);
    return generations.isEmpty() ? QString() : generations.first().file();
}

QByteArray hashOf(const QString &file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

void addContracts(Database &db, int first, int count)
{
    Transaction transaction(db);
    QVERIFY(transaction.isOpen());
    for (int recno = first; recno < first + count; ++recno)
        QVERIFY2(db.exec(QStringLiteral("INSERT INTO contract (Recno, ContName, Salename) VALUES (?, '1', ?)"),
                         {recno, QStringLiteral("매도인%1").arg(recno)}),
                 qPrintable(db.errorText()));
    QVERIFY(transaction.commit());
}

// A backup of the office as it is now, into `folder`; its generation's folder.
QString backUpNow(Database &db, const QString &folder)
{
    QString made;
    QString error;
    if (!QDir().mkpath(folder) || !DataBackup::backUp(db, folder, BackupGenerations::Kind::Backup, &made, nullptr, &error))
        qWarning("backup failed: %s", qPrintable(error));
    return made;
}

}  // namespace

class TestBackup : public QObject
{
    Q_OBJECT
private slots:
    // The diary or another copy writes in batches of ten rows while backups are taken: each
    // copy opens, passes the integrity check and holds whole batches only.
    void copyIsConsistentWhileAnotherConnectionWrites()
    {
        Office office;
        const QString folder = Shared().OrgDir;
        std::atomic<bool> stop = false;
        std::atomic<int> batches = 0;
        QThread *writer = QThread::create([&] {
            Database other;
            if (!other.open(folder))
                return;
            for (int recno = 1; !stop; recno += 10) {
                if (!other.begin())
                    continue;
                for (int i = 0; i < 10; ++i)
                    other.exec(QStringLiteral("INSERT INTO contract (Recno, ContName, Salename) VALUES (?, '1', ?)"),
                               {recno + i, QStringLiteral("매도인%1").arg(recno + i)});
                if (other.commit())
                    ++batches;
            }
        });
        writer->start();
        QTRY_VERIFY(batches > 2);
        const QString backup = office.folders().base() + QStringLiteral("copies/");
        QDir().mkpath(backup);
        QStringList made;
        for (int round = 0; round < 5; ++round) {
            QString folder;
            QString error;
            QVERIFY2(DataBackup::backUp(office.db(), backup, BackupGenerations::Kind::Backup, &folder, nullptr, &error),
                     qPrintable(error));
            made << folder;
            QString integrity;
            const int rows = countRows(folder + QStringLiteral("davivedo.db"), QStringLiteral("contract"), &integrity);
            QCOMPARE(integrity, QStringLiteral("ok"));
            QVERIFY(rows >= 0);
            QCOMPARE(rows % 10, 0);
        }
        stop = true;
        writer->wait();
        delete writer;
        QVERIFY(batches > 2);
        QCOMPARE(QDir(backup).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(), 5);
        for (const QString &folder : std::as_const(made))
            QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{QStringLiteral("davivedo.db")});
    }

    // The copy runs beside the window's thread: its timers keep firing (the animation moves,
    // the window is drawn) while a backup of some size is taken.
    void eventsTurnWhileTheCopyRuns()
    {
        Office office;
        addContracts(office.db(), 1, 20000);
        int ticks = 0;
        QTimer timer;
        timer.setInterval(2);
        connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
        timer.start();
        QVERIFY(!backUpNow(office.db(), office.folders().base() + QStringLiteral("bk/")).isEmpty());
        timer.stop();
        QVERIFY2(ticks > 2, qPrintable(QString::number(ticks)));
    }

    // The other files of the data folder go along; the database's own log files do not.
    void otherFilesOfTheDataFolderAreCopied()
    {
        Office office;
        QFile memo(Shared().OrgDir + QStringLiteral("memo.txt"));
        QVERIFY(memo.open(QIODevice::WriteOnly));
        memo.write("office notes");
        memo.close();
        const QString backup = office.folders().base() + QStringLiteral("bk/");
        QDir().mkpath(backup);
        QStringList copied;
        QString made;
        QString error;
        QVERIFY(DataBackup::backUp(office.db(), backup, BackupGenerations::Kind::Backup, &made, &copied, &error));
        QCOMPARE(copied, (QStringList{QStringLiteral("davivedo.db"), QStringLiteral("memo.txt")}));
        QVERIFY(made.startsWith(backup));
        QVERIFY(QFile::exists(made + QStringLiteral("memo.txt")));
        QVERIFY(QFile::exists(Shared().OrgDir + QStringLiteral("davivedo.db-wal")));
        QVERIFY(!QFile::exists(made + QStringLiteral("davivedo.db-wal")));
    }

    void lastBackupText_data()
    {
        QTest::addColumn<QDateTime>("day");
        QTest::addColumn<QDateTime>("time");
        QTest::addColumn<QString>("text");
        const QString never = QStringLiteral("자료보관을 한번도 하지않았음.!!!");
        QTest::newRow("never set") << QDateTime() << QDateTime() << never;
        QTest::newRow("the null date of old") << QDateTime(QDate(1899, 12, 30), QTime(0, 0)) << QDateTime() << never;
        QTest::newRow("a backup") << QDateTime(QDate(2001, 3, 9), QTime(0, 0)) << QDateTime(QDate(2001, 3, 9), QTime(14, 5, 7))
                                  << QStringLiteral("2001년3월9일 14시5분7초");
    }
    void lastBackupText()
    {
        QFETCH(QDateTime, day);
        QFETCH(QDateTime, time);
        QFETCH(QString, text);
        QCOMPARE(DataBackup::lastBackupText(day, time), text);
    }

    // First backup ever, into a folder several levels deep that does not exist yet.
    void firstBackupShowsDateAndTimeAfterwards()
    {
        Office office;
        TBackupScr dialog;
        QCOMPARE(dialog.lastBackupText(), QStringLiteral("자료보관을 한번도 하지않았음.!!!"));
        QCOMPARE(dialog.folderText(), Shared().BackUpDir);
        const QString deep = office.folders().base() + QStringLiteral("a/b/c/");
        dialog.setFolderText(deep);
        const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
        dialog.SaveBtnClick();
        QCOMPARE(office.port.texts(), QStringList{QStringLiteral("자료보관(BACKUP) 완료.")});
        QVERIFY(newestFile(deep).startsWith(deep));
        QCOMPARE(countRows(newestFile(deep), QStringLiteral("info")), 1);
        QVERIFY(QRegularExpression(QStringLiteral("^\\d{4}년\\d{1,2}월\\d{1,2}일 \\d{1,2}시\\d{1,2}분\\d{1,2}초$"))
                    .match(dialog.lastBackupText()).hasMatch());
        const QDateTime stored = office.module().TB_Info->value(QStringLiteral("BkTime")).toDateTime();
        QVERIFY(stored >= before.addMSecs(-before.time().msec()));
        QCOMPARE(office.module().TB_Info->value(QStringLiteral("BkDate")).toDateTime().date(), QDate::currentDate());
    }

    void refusedFolders_data()
    {
        QTest::addColumn<QString>("folder");  // relative to the base folder; DATA is the data folder
        QTest::addColumn<QString>("message");
        QTest::newRow("the data folder") << QStringLiteral("DATA/") << QStringLiteral("자료폴더 안에는 자료를 보관할 수 없읍니다. : ");
        QTest::newRow("inside it") << QStringLiteral("DATA/backup/") << QStringLiteral("자료폴더 안에는 자료를 보관할 수 없읍니다. : ");
        QTest::newRow("the data folder spelt otherwise") << QStringLiteral("x/../DATA") << QStringLiteral("자료폴더 안에는 자료를 보관할 수 없읍니다. : ");
        QTest::newRow("under a file") << QStringLiteral("plain.txt/sub/") << QStringLiteral("디렉토리를 만들수 없읍니다. : ");
    }
    void refusedFolders()
    {
        QFETCH(QString, folder);
        QFETCH(QString, message);
        Office office;
        QFile plain(office.folders().base() + QStringLiteral("plain.txt"));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        TBackupScr dialog;
        const QString path = office.folders().base() + folder;
        dialog.setFolderText(path);
        dialog.SaveBtnClick();
        QCOMPARE(office.port.texts(), QStringList{message + path});
        QVERIFY(!QFile::exists(Shared().OrgDir + QStringLiteral("backup")));
        QCOMPARE(dialog.lastBackupText(), QStringLiteral("자료보관을 한번도 하지않았음.!!!"));
        QVERIFY(office.module().TB_Info->value(QStringLiteral("BkDate")).isNull()
                || !office.module().TB_Info->value(QStringLiteral("BkDate")).toDateTime().isValid());
    }

    void closingStoresTheFolderWithItsSlash()
    {
        Office office;
        const QString key = QString::fromLatin1(RegistryConfigKey);
        {
            TBackupScr dialog;
            QCOMPARE(dialog.keepBox()->value(), BackupGenerations::DefaultKeep);
            dialog.setFolderText(office.folders().base() + QStringLiteral("elsewhere"));
            dialog.keepBox()->setValue(4);
            dialog.reject();
            QCOMPARE(dialog.folderText(), office.folders().base() + QStringLiteral("elsewhere/"));
        }
        QCOMPARE(Registry().value(key, QStringLiteral("BackUpDir")), office.folders().base() + QStringLiteral("elsewhere/"));
        QCOMPARE(Registry().value(key, QStringLiteral("BackUpKeep")), QStringLiteral("4"));
        QCOMPARE(BackupGenerations::keepCount(), 4);
        QCOMPARE(Shared().BackUpDir, office.folders().base() + QStringLiteral("elsewhere/"));
        {
            TBackupScr dialog;
            dialog.DefaultBtnClick();
            QCOMPARE(dialog.folderText(), Paths::defaultBackupDir());
            dialog.setFolderText(QString());
            dialog.reject();  // a blank folder keeps the folder the dialog began with
        }
        QCOMPARE(Registry().value(key, QStringLiteral("BackUpDir")), office.folders().base() + QStringLiteral("elsewhere/"));
        QVERIFY(office.port.texts().isEmpty());

        Registry().removeSection(key);
        {
            TBackupScr dialog;
            dialog.setFolderText(office.folders().base() + QStringLiteral("third/"));
            dialog.reject();
        }
        QCOMPARE(office.port.texts(), QStringList{QStringLiteral("레지스트리 정보를 찾을수가 없읍니다.")});
        QCOMPARE(Shared().BackUpDir, office.folders().base() + QStringLiteral("elsewhere/"));
        QVERIFY(!Registry().contains(key, QStringLiteral("BackUpDir")));
    }

    // Closing after a post with autobackup on backs up into BackUpDir without touching the date
    // of the last backup; an unreachable folder is reported and the program still closes.
    void backupAtClose_data()
    {
        QTest::addColumn<bool>("reachable");
        QTest::newRow("reachable, made with its parents") << true;
        QTest::newRow("unreachable") << false;
    }
    void backupAtClose()
    {
        QFETCH(bool, reachable);
        Office office;
        QFile plain(office.folders().base() + QStringLiteral("plain.txt"));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        Shared().BackUpDir = office.folders().base() + (reachable ? QStringLiteral("at/exit/") : QStringLiteral("plain.txt/x/"));
        QVERIFY(SetOfficeInfoText(QStringLiteral("autobackup"), QStringLiteral("1")));
        QVERIFY(Shared().DataChanged);
        ContIni().setValue(QStringLiteral("Sound"), QStringLiteral("Play"), QStringLiteral("N"));
        SetAutoBackupRoutine(AutoBackup);
        {
            TTopMenu window;
            window.show();
            window.close();
            QVERIFY(!window.isVisible());
        }
        SetAutoBackupRoutine({});
        if (reachable) {
            QVERIFY(office.port.texts().isEmpty());
            QCOMPARE(countRows(newestFile(Shared().BackUpDir), QStringLiteral("info")), 1);
            QVERIFY(!office.module().TB_Info->value(QStringLiteral("BkDate")).toDateTime().isValid());
        } else {
            QCOMPARE(office.port.texts(), QStringList{QStringLiteral("디렉토리를 만들수 없읍니다 : ") + Shared().BackUpDir});
        }
    }

    // A live file that cannot be copied (here it was overwritten behind the program's back) is
    // reported; the backup kept before stays as it was, and no half-written one is left.
    void failedCopyAtCloseIsReported()
    {
        Office office;
        Shared().BackUpDir = office.folders().base() + QStringLiteral("kept/");
        const QString good = backUpNow(office.db(), Shared().BackUpDir);
        const QByteArray goodHash = hashOf(good + QStringLiteral("davivedo.db"));
        QFile live(office.db().filePath());
        QVERIFY(live.open(QIODevice::ReadWrite));
        live.write(QByteArray(8192, 'x'));
        live.close();
        AutoBackup();
        // Said in Korean with what to do and where, the engine's words in parentheses.
        QCOMPARE(office.port.texts().size(), 1);
        const QString said = office.port.texts().first();
        QVERIFY2(said.startsWith(QStringLiteral("자료 보관시 Error가발생되었습니다.\n")), qPrintable(said));
        QVERIFY2(said.contains(QStringLiteral("보관폴더 : ") + QDir::toNativeSeparators(Shared().BackUpDir)), qPrintable(said));
        QVERIFY2(said.endsWith(QLatin1Char(')')), qPrintable(said));
        QCOMPARE(QDir(Shared().BackUpDir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{QDir(good).dirName()});
        QCOMPARE(hashOf(good + QStringLiteral("davivedo.db")), goodHash);
    }

    // Each backup is a folder of its own named by its moment; the newest N (BackUpKeep) stay,
    // listed newest first with their contracts. The backup of an earlier version (a davivedo.db
    // in the folder itself) and anything else in the folder are left alone.
    void generationsKeepTheNewest()
    {
        Office office;
        const QString folder = office.folders().base() + QStringLiteral("gens/");
        const QString earlier = backUpNow(office.db(), office.folders().base() + QStringLiteral("old/"));
        QVERIFY(QDir().mkpath(folder + QStringLiteral("사진")));
        QVERIFY(QFile::copy(earlier + QStringLiteral("davivedo.db"), folder + QStringLiteral("davivedo.db")));
        QFile file(folder + QStringLiteral("davivedo.db"));
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addDays(-30), QFileDevice::FileModificationTime));
        file.close();
        BackupGenerations::setKeepCount(3);

        QStringList made;
        for (int round = 1; round <= 5; ++round) {
            addContracts(office.db(), round, 1);
            made << backUpNow(office.db(), folder);
        }
        const QList<BackupGenerations::Generation> generations = BackupGenerations::list(folder);
        QCOMPARE(generations.size(), 4);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(generations[i].folder, made[4 - i]);
            QCOMPARE(generations[i].kind, BackupGenerations::Kind::Backup);
            QVERIFY(generations[i].readable);
            QCOMPARE(generations[i].contracts, qint64(5 - i));
        }
        QCOMPARE(generations[3].kind, BackupGenerations::Kind::Earlier);
        QCOMPARE(generations[3].folder, folder);
        QCOMPARE(generations[3].contracts, qint64(0));
        QVERIFY(!QFileInfo::exists(made[0]));
        QVERIFY(!QFileInfo::exists(made[1]));
        QVERIFY(QFileInfo(folder + QStringLiteral("사진")).isDir());
        const QRegularExpression name(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d_\\d\\d-\\d\\d-\\d\\d(-\\d+)?$"));
        for (const QString &generation : std::as_const(made))
            QVERIFY2(name.match(QDir(generation).dirName()).hasMatch(), qPrintable(generation));
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(), 5);
    }

    // Pruning cut off half-way (the program killed while an old generation's files were going):
    // the generation left the list before its files went, so nothing is listed without its
    // file; what is left goes at the next backup. A folder named as a generation that lost its
    // database is not offered either.
    void prunedGenerationLeavesTheListFirst()
    {
        Office office;
        const QString folder = office.folders().base() + QStringLiteral("gens/");
        const QString older = backUpNow(office.db(), folder);
        const QString newer = backUpNow(office.db(), folder);
        const QString halfGone = QDir::cleanPath(older) + QStringLiteral(".removing");
        QVERIFY(QDir().rename(QDir::cleanPath(older), halfGone));
        QVERIFY(QFile::remove(halfGone + QStringLiteral("/davivedo.db")));
        const QString empty = folder + QStringLiteral("2001-01-01_00-00-00/");
        QVERIFY(QDir().mkpath(empty));
        const QList<BackupGenerations::Generation> listed = BackupGenerations::list(folder);
        QCOMPARE(listed.size(), 1);
        QCOMPARE(listed.first().folder, newer);
        backUpNow(office.db(), folder);
        QVERIFY(!QFileInfo::exists(halfGone));
        QVERIFY(QFileInfo::exists(newer));
    }

    // Unfinished generations: one left by a backup that was killed (its lock's program gone,
    // or no lock and older than a minute) goes at the next start and the next backup; one a
    // running backup holds stays.
    void unfinishedGenerationsOfCutOffBackupsGo()
    {
        Office office;
        const QString folder = Shared().BackUpDir;
        const QString killed = folder + QStringLiteral("2026-01-01_10-00-00.partial/");
        LeaveAbandonedWorkFolder(killed);
        const QString unlocked = folder + QStringLiteral("2026-01-01_11-00-00.partial/");
        QVERIFY(QDir().mkpath(unlocked));
        std::filesystem::last_write_time(QFile::encodeName(unlocked).toStdString(),
                                         std::filesystem::file_time_type::clock::now() - std::chrono::minutes(2));
        const QString running = folder + QStringLiteral("2026-01-01_12-00-00.partial/");
        QVERIFY(QDir().mkpath(running));
        WorkFolderLock held(running);
        QVERIFY(held.isHeld());

        RemoveLeftoversAtStart();
        QVERIFY(!QFileInfo::exists(killed));
        QVERIFY(!QFileInfo::exists(unlocked));
        QVERIFY(QFileInfo::exists(running));
        LeaveAbandonedWorkFolder(killed);
        backUpNow(office.db(), folder);
        QVERIFY(!QFileInfo::exists(killed));
        QVERIFY(QFileInfo::exists(running));
        QCOMPARE(BackupGenerations::list(folder).size(), 1);
    }

    // The office lost its contracts (say, it opened on an emptied file): in the dialog the person
    // is asked, at exit and on the command line nobody can be, so nothing is backed up and the
    // reason is given. The good backup survives every one of them.
    void emptyOfficeNeverReplacesAGoodBackup_data()
    {
        QTest::addColumn<QString>("occasion");
        QTest::addColumn<QString>("answer");
        QTest::newRow("dialog, answered no") << QStringLiteral("dialog") << QStringLiteral("no");
        QTest::newRow("dialog, answered yes") << QStringLiteral("dialog") << QStringLiteral("yes");
        QTest::newRow("dialog, Enter pressed") << QStringLiteral("dialog") << QString();
        QTest::newRow("at exit") << QStringLiteral("exit") << QString();
        QTest::newRow("command line") << QStringLiteral("command") << QString();
    }
    void emptyOfficeNeverReplacesAGoodBackup()
    {
        QFETCH(QString, occasion);
        QFETCH(QString, answer);
        Office office;
        addContracts(office.db(), 1, 1234);
        const QString good = backUpNow(office.db(), Shared().BackUpDir);
        const QByteArray goodHash = hashOf(good + QStringLiteral("davivedo.db"));
        QVERIFY(office.db().exec(QStringLiteral("DELETE FROM contract")));
        if (!answer.isEmpty())
            office.port.answers = QStringList{answer};

        const QString question = QStringLiteral("지금 자료에는 계약서가 한 건도 없읍니다.\n보관된 자료에는 계약서가 1,234건 있읍니다.\n\n"
                                                "계약서가 없는 지금 자료를 보관하시겠습니까???");
        const QString refusal = QStringLiteral("지금 자료에는 계약서가 한 건도 없어 자료보관(BACKUP)을 하지 않았읍니다.\n"
                                               "보관된 자료(계약서 1,234건)는 그대로 두었읍니다.\n보관폴더 : ")
                                + Shared().BackUpDir;
        if (occasion == QLatin1String("dialog")) {
            TBackupScr dialog;
            dialog.SaveBtnClick();
            QStringList expected{question};
            if (answer == QLatin1String("yes"))
                expected << QStringLiteral("자료보관(BACKUP) 완료.");
            QCOMPARE(office.port.texts(), expected);
        } else if (occasion == QLatin1String("exit")) {
            AutoBackup();
            QCOMPARE(office.port.texts(), QStringList{refusal});
        } else {
            QProcess run;
            run.start(QStringLiteral(DAVIVEDO_BINARY_DIR "/davivedo"), {QStringLiteral("--backup")});
            QVERIFY(run.waitForFinished(30000));
            QCOMPARE(run.exitCode(), 1);
            QCOMPARE(QString::fromUtf8(run.readAllStandardError()).trimmed(), refusal);
            QVERIFY(!QString::fromUtf8(run.readAllStandardOutput()).contains(QStringLiteral("완료")));
        }
        const QList<BackupGenerations::Generation> generations = BackupGenerations::list(Shared().BackUpDir);
        const bool madeOne = answer == QLatin1String("yes");
        QCOMPARE(generations.size(), madeOne ? 2 : 1);
        QCOMPARE(generations.last().folder, good);
        QCOMPARE(generations.last().contracts, qint64(1234));
        QCOMPARE(hashOf(good + QStringLiteral("davivedo.db")), goodHash);
        if (madeOne)
            QCOMPARE(generations.first().contracts, qint64(0));
    }

    // A scheduled backup never turns a missing or empty data file into a new office, and leaves
    // the backups as they are.
    void commandLineRefusesAMissingOrEmptyDataFile_data()
    {
        QTest::addColumn<bool>("folderMissing");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty file") << false << QStringLiteral("자료파일이 비어 있읍니다. : ");
        QTest::newRow("no data folder") << true << QStringLiteral("자료파일을 찾을수가 없읍니다. : ");
    }
    void commandLineRefusesAMissingOrEmptyDataFile()
    {
        QFETCH(bool, folderMissing);
        QFETCH(QString, message);
        TempFolders folders;
        Shared() = SharedState();
        LoadConfig();
        QString good;
        {
            Database db;
            QVERIFY(db.open(Shared().OrgDir));
            addContracts(db, 1, 3);
            good = backUpNow(db, Shared().BackUpDir);
        }
        const QByteArray goodHash = hashOf(good + QStringLiteral("davivedo.db"));
        const QString file = Shared().OrgDir + QStringLiteral("davivedo.db");
        if (folderMissing) {
            QVERIFY(QDir(Shared().OrgDir).removeRecursively());
        } else {
            QFile emptied(file);
            QVERIFY(emptied.open(QIODevice::WriteOnly | QIODevice::Truncate));
        }
        QProcess run;
        run.start(QStringLiteral(DAVIVEDO_BINARY_DIR "/davivedo"), {QStringLiteral("--backup")});
        QVERIFY(run.waitForFinished(30000));
        QCOMPARE(run.exitCode(), 1);
        QCOMPARE(QString::fromUtf8(run.readAllStandardError()).trimmed(), message + file);
        QCOMPARE(BackupGenerations::list(Shared().BackUpDir).size(), 1);
        QCOMPARE(hashOf(good + QStringLiteral("davivedo.db")), goodHash);
        if (folderMissing)
            QVERIFY(!QFileInfo::exists(Shared().OrgDir));
        else
            QCOMPARE(QFileInfo(file).size(), 0);
    }

    // After a backup, and after the program has closed its data, the database file alone (copied
    // without its log) holds every row, even while the diary keeps the file open.
    void theFileAloneHoldsEveryRow()
    {
        Office office;
        const QString live = Shared().OrgDir + QStringLiteral("davivedo.db");
        {
            QSqlDatabase diary = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("diary"));
            diary.setDatabaseName(live);
            QVERIFY(diary.open());
            QSqlQuery q(diary);
            QVERIFY(q.exec(QStringLiteral("SELECT count(*) FROM info")) && q.next());
            q.finish();  // open, and between reads as the diary is

            addContracts(office.db(), 1, 20);
            QVERIFY(QFileInfo(live + QStringLiteral("-wal")).size() > 0);
            QVERIFY(!backUpNow(office.db(), office.folders().base() + QStringLiteral("bk/")).isEmpty());
            QVERIFY(QFile::copy(live, office.folders().base() + QStringLiteral("after-backup.db")));
            QCOMPARE(BackupFile::summarize(office.folders().base() + QStringLiteral("after-backup.db")).contracts, qint64(20));

            addContracts(office.db(), 21, 5);
            CloseOfficeData();
            QVERIFY(QFile::copy(live, office.folders().base() + QStringLiteral("after-exit.db")));
            QCOMPARE(BackupFile::summarize(office.folders().base() + QStringLiteral("after-exit.db")).contracts, qint64(25));
            diary.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("diary"));
    }

    void commandLineBackup_data()
    {
        QTest::addColumn<QString>("backupFolder");  // relative to the base folder
        QTest::addColumn<int>("exitCode");
        QTest::newRow("made") << QStringLiteral("nightly/copy/") << 0;
        QTest::newRow("inside the data folder") << QStringLiteral("DATA/copy/") << 1;
    }
    void commandLineBackup()
    {
        QFETCH(QString, backupFolder);
        QFETCH(int, exitCode);
        Office office;
        const QString folder = office.folders().base() + backupFolder;
        Registry().setValue(QString::fromLatin1(RegistryConfigKey), QStringLiteral("BackUpDir"), folder);
        QProcess run;
        run.start(QStringLiteral(DAVIVEDO_BINARY_DIR "/davivedo"), {QStringLiteral("--backup")});
        QVERIFY(run.waitForFinished(30000));
        QCOMPARE(run.exitCode(), exitCode);
        const QString out = QString::fromUtf8(run.readAllStandardOutput());
        if (exitCode == 0) {
            QVERIFY(newestFile(folder).startsWith(folder));
            QVERIFY(out.contains(newestFile(folder)));
            QVERIFY(out.contains(QStringLiteral("자료보관(BACKUP) 완료.")));
            QCOMPARE(countRows(newestFile(folder), QStringLiteral("info")), 1);
            office.module().TB_Info->refresh();
            QCOMPARE(office.module().TB_Info->value(QStringLiteral("BkDate")).toDateTime().date(), QDate::currentDate());
        } else {
            QVERIFY(QString::fromUtf8(run.readAllStandardError()).contains(QStringLiteral("자료폴더 안에는")));
            QVERIFY(!QFile::exists(folder));
        }
    }

    // On the office server the command-line backup writes the same single data file: every
    // table copied from one snapshot, openable by itself.
    void commandLineBackupFromServer()
    {
        SKIP_WITHOUT_CLUSTER();
        Office office;
        const DataLocation server = TestStore::newServerDatabase();
        {
            TDM office;
            QVERIFY2(office.open(server), qPrintable(office.errorText()));
            addContracts(office.database(), 1, 25);
            office.close();
        }
        const QString key = QString::fromLatin1(RegistryConfigKey);
        QVERIFY(server.toRegistry(Registry(), key));
        const QString folder = office.folders().base() + QStringLiteral("nightly/");
        Registry().setValue(key, QStringLiteral("BackUpDir"), folder);
        QProcess run;
        run.start(QStringLiteral(DAVIVEDO_BINARY_DIR "/davivedo"), {QStringLiteral("--backup")});
        QVERIFY(run.waitForFinished(30000));
        QVERIFY2(run.exitCode() == 0, run.readAllStandardError().constData());
        const QString file = newestFile(folder);
        QVERIFY(file.endsWith(Database::fileName()));
        QVERIFY(QString::fromUtf8(run.readAllStandardOutput()).contains(file));
        QString integrity;
        QCOMPARE(countRows(file, QStringLiteral("contract"), &integrity), 25);
        QCOMPARE(integrity, QStringLiteral("ok"));
        QCOMPARE(countRows(file, QStringLiteral("info")), 1);
        // The copy opens as an office of its own, its rows as they were on the server.
        TDM copy;
        QVERIFY2(copy.open(QFileInfo(file).path(), Database::Creation::Never), qPrintable(copy.errorText()));
        QCOMPARE(copy.database().scalar(QStringLiteral("SELECT Salename FROM contract WHERE Recno = 7")).toString(),
                 QStringLiteral("매도인7"));
    }
};

QTEST_MAIN(TestBackup)
#include "tst_backup.moc"
