// The backup: a consistent copy while another connection writes, the dialog's label, folders and
// messages, the backup at exit and the command-line backup.
#include "app/officeinfo.h"
#include "app/topmenu.h"
#include "common/inistore.h"
#include "common/paths.h"
#include "common/sharedstate.h"
#include "common/ui.h"
#include "data/database.h"
#include "data/datamodule.h"
#include "settings/autobackup.h"
#include "settings/backupscr.h"
#include "settings/databackup.h"
#include "settings/loadconfig.h"
#include "support/tempfolders.h"

#include <QProcess>
#include <QSqlQuery>
#include <QThread>
#include <QtTest>
#include <atomic>

namespace {

struct Office
{
    TempFolders folders;
    ScriptedUi port;
    Office()
    {
        port.install();
        Shared() = SharedState();
        LoadConfig();
        QString failure;
        if (!OpenOfficeData(Shared().OrgDir, &failure))
            qFatal("cannot open data: %s", qPrintable(failure));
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
        const QString backup = office.folders.base() + QStringLiteral("copies/");
        QDir().mkpath(backup);
        for (int round = 0; round < 5; ++round) {
            QString error;
            QVERIFY2(DataBackup::backUp(office.db(), backup, nullptr, &error), qPrintable(error));
            QString integrity;
            const int rows = countRows(backup + QStringLiteral("davivedo.db"), QStringLiteral("contract"), &integrity);
            QCOMPARE(integrity, QStringLiteral("ok"));
            QVERIFY(rows >= 0);
            QCOMPARE(rows % 10, 0);
        }
        stop = true;
        writer->wait();
        delete writer;
        QVERIFY(batches > 2);
        QVERIFY(!QFile::exists(backup + QStringLiteral("davivedo.db-wal")));
        QVERIFY(!QFile::exists(backup + QStringLiteral("davivedo.db.partial")));
    }

    // The other files of the data folder go along; the database's own log files do not.
    void otherFilesOfTheDataFolderAreCopied()
    {
        Office office;
        QFile memo(Shared().OrgDir + QStringLiteral("memo.txt"));
        QVERIFY(memo.open(QIODevice::WriteOnly));
        memo.write("office notes");
        memo.close();
        const QString backup = office.folders.base() + QStringLiteral("bk/");
        QDir().mkpath(backup);
        QStringList copied;
        QString error;
        QVERIFY(DataBackup::backUp(office.db(), backup, &copied, &error));
        QCOMPARE(copied, (QStringList{QStringLiteral("davivedo.db"), QStringLiteral("memo.txt")}));
        QVERIFY(QFile::exists(backup + QStringLiteral("memo.txt")));
        QVERIFY(QFile::exists(Shared().OrgDir + QStringLiteral("davivedo.db-wal")));
        QVERIFY(!QFile::exists(backup + QStringLiteral("davivedo.db-wal")));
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
        const QString deep = office.folders.base() + QStringLiteral("a/b/c/");
        dialog.setFolderText(deep);
        const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
        dialog.SaveBtnClick();
        QCOMPARE(office.port.texts(), QStringList{QStringLiteral("자료보관(BACKUP) 완료.")});
        QVERIFY(QFile::exists(deep + QStringLiteral("davivedo.db")));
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
        QFile plain(office.folders.base() + QStringLiteral("plain.txt"));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        TBackupScr dialog;
        const QString path = office.folders.base() + folder;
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
            dialog.setFolderText(office.folders.base() + QStringLiteral("elsewhere"));
            dialog.reject();
            QCOMPARE(dialog.folderText(), office.folders.base() + QStringLiteral("elsewhere/"));
        }
        QCOMPARE(Registry().value(key, QStringLiteral("BackUpDir")), office.folders.base() + QStringLiteral("elsewhere/"));
        QCOMPARE(Shared().BackUpDir, office.folders.base() + QStringLiteral("elsewhere/"));
        {
            TBackupScr dialog;
            dialog.DefaultBtnClick();
            QCOMPARE(dialog.folderText(), Paths::defaultBackupDir());
            dialog.setFolderText(QString());
            dialog.reject();  // a blank folder keeps the folder the dialog began with
        }
        QCOMPARE(Registry().value(key, QStringLiteral("BackUpDir")), office.folders.base() + QStringLiteral("elsewhere/"));
        QVERIFY(office.port.texts().isEmpty());

        Registry().removeSection(key);
        {
            TBackupScr dialog;
            dialog.setFolderText(office.folders.base() + QStringLiteral("third/"));
            dialog.reject();
        }
        QCOMPARE(office.port.texts(), QStringList{QStringLiteral("레지스트리 정보를 찾을수가 없읍니다.")});
        QCOMPARE(Shared().BackUpDir, office.folders.base() + QStringLiteral("elsewhere/"));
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
        QFile plain(office.folders.base() + QStringLiteral("plain.txt"));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        Shared().BackUpDir = office.folders.base() + (reachable ? QStringLiteral("at/exit/") : QStringLiteral("plain.txt/x/"));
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
            QCOMPARE(countRows(Shared().BackUpDir + QStringLiteral("davivedo.db"), QStringLiteral("info")), 1);
            QVERIFY(!office.module().TB_Info->value(QStringLiteral("BkDate")).toDateTime().isValid());
        } else {
            QCOMPARE(office.port.texts(), QStringList{QStringLiteral("디렉토리를 만들수 없읍니다 : ") + Shared().BackUpDir});
        }
    }

    // A copy that cannot be put in place (here a folder stands where the copy goes) is
    // reported, and the files around it are left alone.
    void failedCopyAtCloseIsReported()
    {
        Office office;
        Shared().BackUpDir = office.folders.base() + QStringLiteral("blocked/");
        QVERIFY(QDir().mkpath(Shared().BackUpDir + QStringLiteral("davivedo.db/inside")));
        AutoBackup();
        QCOMPARE(office.port.texts(), QStringList{QStringLiteral("자료 보관시 Error가발생되었습니다.")});
        QVERIFY(QFileInfo(Shared().BackUpDir + QStringLiteral("davivedo.db/inside")).isDir());
        QVERIFY(!QFile::exists(Shared().BackUpDir + QStringLiteral("davivedo.db.partial")));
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
        const QString folder = office.folders.base() + backupFolder;
        Registry().setValue(QString::fromLatin1(RegistryConfigKey), QStringLiteral("BackUpDir"), folder);
        QProcess run;
        run.start(QStringLiteral(DAVIVEDO_BINARY_DIR "/davivedo"), {QStringLiteral("--backup")});
        QVERIFY(run.waitForFinished(30000));
        QCOMPARE(run.exitCode(), exitCode);
        const QString out = QString::fromUtf8(run.readAllStandardOutput());
        if (exitCode == 0) {
            QVERIFY(out.contains(folder + QStringLiteral("davivedo.db")));
            QVERIFY(out.contains(QStringLiteral("자료보관(BACKUP) 완료.")));
            QCOMPARE(countRows(folder + QStringLiteral("davivedo.db"), QStringLiteral("info")), 1);
            office.module().TB_Info->refresh();
            QCOMPARE(office.module().TB_Info->value(QStringLiteral("BkDate")).toDateTime().date(), QDate::currentDate());
        } else {
            QVERIFY(QString::fromUtf8(run.readAllStandardError()).contains(QStringLiteral("자료폴더 안에는")));
            QVERIFY(!QFile::exists(folder));
        }
    }
};

QTEST_MAIN(TestBackup)
#include "tst_backup.moc"
