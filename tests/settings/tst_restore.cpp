// The restore: everything or single groups, each family's checklists on their own, a damaged
// backup refused, a failing group left as it was, the question first and the office kept before
// (so a restore can be undone), the chosen backup among several, a backup of an earlier version,
// a stray log beside the backup ignored, the dialog's texts, and one family restored into the office server.
#include "common/paths.h"
#include "common/sharedstate.h"
#include "common/diskroom.h"
#include "common/ui.h"
#include "data/database.h"
#include "data/datamodule.h"
#include "data/officedata.h"
#include "data/rowcopy.h"
#include "settings/databackup.h"
#include "settings/datarestore.h"
#include "settings/loadconfig.h"
#include "settings/restorescr.h"
#include "settings/startoffice.h"
#include "support/officefixture.h"
#include "support/scriptedui.h"
#include "support/tempfolders.h"

#include <QCheckBox>
#include <QCryptographicHash>
#include <QSqlQuery>
#include <QTreeWidget>
#include <QtTest>

namespace {

// A small office: a contract with its documents, a pre-sale transfer and a store sale with
// their checklists and confirmation documents, and the office's name; backed up, then every
// row changed in the live file ("after").
struct Office : OfficeFixture
{
    ScriptedUi port;
    QStringList progress;

    Office()
    {
        if (!ok())
            qFatal("cannot open data: %s", qPrintable(error()));
        port.install();
        LoadConfig();
        fill(QStringLiteral("before"));
        backupFolder = backUp();
        wipe();
        fill(QStringLiteral("after"));
        port.shown.clear();
    }
    QString backupFolder;  // the generation holding "before"

    QString backUp()
    {
        QString made;
        QString error;
        if (DataBackup::prepareFolder(Shared().BackUpDir, Shared().OrgDir) != DataBackup::FolderState::Ready
            || !DataBackup::backUp(db(), Shared().BackUpDir, BackupGenerations::Kind::Backup, &made, nullptr, &error))
            qFatal("cannot back up: %s", qPrintable(error));
        return made;
    }
    // The backups as the restore lists them, and the one of that folder.
    QList<BackupGenerations::Generation> generations() { return BackupGenerations::list(Shared().BackUpDir); }
    BackupGenerations::Generation generation(const QString &folder = {})
    {
        for (const BackupGenerations::Generation &generation : generations())
            if (generation.folder == (folder.isEmpty() ? backupFolder : folder))
                return generation;
        qFatal("no backup in %s", qPrintable(folder));
        return {};
    }
    TDM &module() { return *TDM::instance(); }
    Database &db() { return module().database(); }

    void exec(const QString &sql, const QVariantList &values = {})
    {
        if (!db().exec(sql, values))
            qFatal("%s: %s", qPrintable(sql), qPrintable(db().errorText()));
    }
    void fill(const QString &tag)
    {
        exec(QStringLiteral("INSERT INTO contract (Recno, ContName, Salename) VALUES (1, '1', ?)"), {tag});
        for (const char *table : {"confirm", "confirm2"})
            exec(QStringLiteral("INSERT INTO %1 (Recno, ContName, Address) VALUES (1, '1', ?)").arg(QLatin1String(table)), {tag});
        exec(QStringLiteral("INSERT INTO transfer (Recno, ContName, Salename) VALUES (1, '2', ?)"), {tag});
        exec(QStringLiteral("INSERT INTO store (Recno, ContName, Salename) VALUES (1, '7', ?)"), {tag});
        exec(QStringLiteral("INSERT INTO Midiate (Recno, ContName, F009) VALUES (1, 1, ?)"), {tag});
        for (const char *code : {"1", "2", "7"})
            exec(QStringLiteral("INSERT INTO Nconf (Recno, ContName, F001) VALUES (1, ?, ?)"), {QLatin1String(code), tag});
        for (const char *code : {"2", "7"})
            exec(QStringLiteral("INSERT INTO confirmX (Recno, ContName, Address) VALUES (1, ?, ?)"), {QLatin1String(code), tag});
        exec(QStringLiteral("UPDATE info SET Brokerfirm = ?, Title = ?"), {tag, tag});
    }
    void wipe()
    {
        for (const char *table : {"contract", "confirm", "confirm2", "transfer", "store", "Midiate", "Nconf", "confirmX"})
            exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
    }
    // The tag a row carries now: the text field of the row of that table (and family code).
    QString tag(const QString &table, const QString &code = {}, Database *on = nullptr)
    {
        Database &source = on ? *on : db();
        const QString field = table == QLatin1String("Nconf") ? QStringLiteral("F001")
                              : table == QLatin1String("Midiate") ? QStringLiteral("F009")
                              : table.startsWith(QLatin1String("confirm")) ? QStringLiteral("Address")
                              : table == QLatin1String("info") ? QStringLiteral("Brokerfirm")
                                                                : QStringLiteral("Salename");
        QString sql = QString::fromLatin1(source.isServer() ? "SELECT string_agg(%1, ',') FROM %2" : "SELECT group_concat(%1) FROM %2")
                          .arg(field, table);
        QVariantList values;
        if (!code.isEmpty()) {
            sql += QStringLiteral(" WHERE ContName = ?");
            values << code;
        }
        return source.scalar(sql, values).toString();
    }
    DataRestore::Outcome restore(const QStringList &checked, bool everything = false, const QString &folder = {})
    {
        return restoreFrom(generation(folder), checked, everything);
    }
    // The question before the restore is answered yes unless the test gave its own answers.
    DataRestore::Outcome restoreFrom(const BackupGenerations::Generation &from, const QStringList &checked, bool everything)
    {
        if (port.answers.isEmpty())
            port.answers = {QStringLiteral("yes")};
        return DataRestore::run(module(), Shared().BackUpDir, from, checked, everything,
                                [this](const QString &text) { progress << text; });
    }
};

const QString before = QStringLiteral("before");
const QString after = QStringLiteral("after");

QByteArray hashOf(const QString &file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

}  // namespace

class TestRestore : public QObject
{
    Q_OBJECT
private slots:
    void everythingComesBackWithTheChecklistGroupOnce()
    {
        Office office;
        office.exec(QStringLiteral("INSERT INTO Nconf (Recno, ContName, F001) VALUES (9, '7', 'new')"));
        const DataRestore::Outcome outcome = office.restore({}, true);
        QVERIFY(outcome.started && outcome.clean);
        for (const char *table : {"contract", "confirm", "confirm2", "transfer", "store", "Midiate", "info"})
            QCOMPARE(office.tag(QLatin1String(table)), before);
        QCOMPARE(office.tag(QStringLiteral("Nconf")), QStringLiteral("before,before,before"));
        QCOMPARE(office.tag(QStringLiteral("confirmX")), QStringLiteral("before,before"));
        // Each table is copied once: the checklist group's progress appears once after the
        // contract group's own.
        const QString checklist = QStringLiteral("확인설명서(I) 자료복구");
        QCOMPARE(office.progress.count(checklist), 2);
        QCOMPARE(office.progress.mid(0, 4), (QStringList{checklist, QStringLiteral("확인설명서(II) 자료복구"),
                                                         QStringLiteral("아파트/reredi 자료복구"), QStringLiteral("등록자정보 자료 복구")}));
        QCOMPARE(office.progress.mid(4, 2), (QStringList{checklist, QStringLiteral("아파트분양권계약서 자료 복구")}));
        QCOMPARE(office.progress.last(), QStringLiteral("중개계약서 자료 복구"));
        QCOMPARE(office.port.texts(), QStringList{DataRestore::question(office.generation())});
        // The open screens read the restored rows; the footer follows the settings row.
        QCOMPARE(office.module().TB_Contract->value(QStringLiteral("Salename")).toString(), before);
        QCOMPARE(office.module().TB_Info->value(QStringLiteral("Brokerfirm")).toString(), before);
        QVERIFY(Shared().PrintFooter.startsWith(before));
    }

    // One family comes back with its own checklist and confirmation rows; the other families'
    // rows of the same shared tables keep what they hold now.
    void singleGroupsTouchOnlyTheirFamily_data()
    {
        QTest::addColumn<QStringList>("checked");
        QTest::addColumn<QStringList>("restored");  // "table" or "table:code"
        QTest::addColumn<QStringList>("kept");
        QTest::newRow("pre-sale transfer")
            << QStringList{QStringLiteral("아파트분양권계약서")}
            << QStringList{QStringLiteral("transfer"), QStringLiteral("Nconf:2"), QStringLiteral("confirmX:2")}
            << QStringList{QStringLiteral("store"), QStringLiteral("Nconf:7"), QStringLiteral("confirmX:7"), QStringLiteral("Nconf:1"),
                           QStringLiteral("contract"), QStringLiteral("info")};
        QTest::newRow("contracts")
            << QStringList{QStringLiteral("아파트/reredi")}
            << QStringList{QStringLiteral("contract"), QStringLiteral("confirm"), QStringLiteral("confirm2"), QStringLiteral("Nconf:1")}
            << QStringList{QStringLiteral("Nconf:2"), QStringLiteral("Nconf:7"), QStringLiteral("confirmX:2"), QStringLiteral("transfer")};
        QTest::newRow("transfer and store")
            << QStringList{QStringLiteral("점포매매(권리양도)계약서"), QStringLiteral("아파트분양권계약서")}
            << QStringList{QStringLiteral("transfer"), QStringLiteral("store"), QStringLiteral("Nconf:2"), QStringLiteral("Nconf:7"),
                           QStringLiteral("confirmX:7")}
            << QStringList{QStringLiteral("Nconf:1"), QStringLiteral("contract"), QStringLiteral("Midiate")};
        QTest::newRow("office and mandates")
            << QStringList{QStringLiteral("등록자정보"), QStringLiteral("중개계약서")}
            << QStringList{QStringLiteral("info"), QStringLiteral("Midiate")}
            << QStringList{QStringLiteral("contract"), QStringLiteral("Nconf:2")};
    }
    void singleGroupsTouchOnlyTheirFamily()
    {
        QFETCH(QStringList, checked);
        QFETCH(QStringList, restored);
        QFETCH(QStringList, kept);
        Office office;
        const DataRestore::Outcome outcome = office.restore(checked);
        QVERIFY(outcome.started && outcome.clean);
        for (const QString &which : restored)
            QVERIFY2(office.tag(which.section(':', 0, 0), which.section(':', 1)) == before, qPrintable(which));
        for (const QString &which : kept)
            QVERIFY2(office.tag(which.section(':', 0, 0), which.section(':', 1)) == after, qPrintable(which));
    }

    void damagedBackupIsRefused_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QString>("message");
        const QString damaged = QStringLiteral("보관된 자료가 손상되어 복구할 수 없읍니다. : ");
        QTest::newRow("not a database") << QStringLiteral("garbage") << damaged;
        QTest::newRow("torn in half") << QStringLiteral("truncate") << damaged;
        QTest::newRow("a table missing") << QStringLiteral("drop") << damaged;
        QTest::newRow("no backup at all") << QStringLiteral("remove") << QStringLiteral("보관된 자료를 찾을수가 없읍니다. : ");
    }
    void damagedBackupIsRefused()
    {
        QFETCH(QString, damage);
        QFETCH(QString, message);
        Office office;
        // Listed while it was sound, spoilt before the restore reads it.
        const BackupGenerations::Generation from = office.generation();
        const QString file = from.file();
        if (damage == QLatin1String("drop")) {
            Database backup;
            QVERIFY(backup.open(office.backupFolder));
            QVERIFY(backup.exec(QStringLiteral("DROP TABLE transfer")));
            backup.close();
        } else if (damage == QLatin1String("remove")) {
            QVERIFY(QFile::remove(file));
        } else {
            QFile f(file);
            QVERIFY(f.open(QIODevice::ReadWrite));
            if (damage == QLatin1String("truncate")) {
                f.seek(f.size() / 2);
                f.write(QByteArray(4096, '\x5a'));
            } else {
                f.write(QByteArray(8192, 'x'));
            }
            f.close();
        }
        const DataRestore::Outcome outcome = office.restoreFrom(from, {}, true);
        QVERIFY(!outcome.started);
        QStringList expected{message + file};
        if (damage != QLatin1String("remove"))
            expected.prepend(DataRestore::question(from));
        QCOMPARE(office.port.texts(), expected);
        for (const char *table : {"contract", "transfer", "Nconf", "info"})
            QVERIFY(office.tag(QLatin1String(table)).startsWith(after));
        QVERIFY(office.progress.isEmpty());
        QCOMPARE(BackupGenerations::list(Shared().BackUpDir, false).size(), 1);  // nothing kept, nothing touched
        // The restore list offers only a backup whose file is there and opens (one torn inside
        // opens, and is refused by the check above).
        QCOMPARE(office.generations().size(), damage == QLatin1String("garbage") || damage == QLatin1String("remove") ? 0 : 1);
    }

    // A restore cut off after any of its groups (the program killed, the power lost) leaves the
    // office as it was: what the disk holds at that moment opens to today's rows in every
    // table. The private copy of the backup is there while the restore runs and gone after.
    void cutOffRestoreLeavesTheOfficeAsItWas()
    {
        Office office;
        const QString data = office.db().folder();
        QStringList moments;
        QStringList privateCopies;
        office.port.answers = {QStringLiteral("yes")};
        const DataRestore::Outcome outcome = DataRestore::run(
            office.module(), Shared().BackUpDir, office.generation(), {}, true, [&](const QString &) {
                // The files as a kill at this moment would leave them (the shared-memory index
                // is rebuilt from the log when the file is next opened).
                const QString moment = office.folders().base() + QStringLiteral("cut-%1/").arg(moments.size() + 1);
                QDir().mkpath(moment);
                for (const char *suffix : {"", "-wal"})
                    QFile::copy(data + Database::fileName() + QLatin1String(suffix),
                                moment + Database::fileName() + QLatin1String(suffix));
                moments << moment;
                privateCopies << QDir(data).entryList({QStringLiteral(".restore-*")}, QDir::Dirs | QDir::Hidden);
            });
        QVERIFY(outcome.clean);
        QVERIFY(moments.size() >= DataRestore::fullOrder().size());
        const QStringList tables = {QStringLiteral("contract"), QStringLiteral("confirm"), QStringLiteral("confirm2"),
                                    QStringLiteral("transfer"), QStringLiteral("store"),    QStringLiteral("Midiate"),
                                    QStringLiteral("Nconf"),    QStringLiteral("confirmX"), QStringLiteral("info")};
        for (const QString &moment : std::as_const(moments)) {
            Database cut;
            QVERIFY2(cut.open(moment, Database::Creation::Never), qPrintable(cut.errorText()));
            for (const QString &table : tables) {
                const QString tag = office.tag(table, {}, &cut);
                QVERIFY2(tag.startsWith(after) && !tag.contains(before), qPrintable(moment + table + QLatin1Char('=') + tag));
            }
        }
        for (const QString &table : tables)
            QVERIFY2(office.tag(table).startsWith(before), qPrintable(table));
        QCOMPARE(privateCopies.size(), moments.size());
        QVERIFY(QDir(data).entryList({QStringLiteral(".restore-*")}, QDir::Dirs | QDir::Hidden).isEmpty());
    }

    // Private copies left by restores that were killed go at the next start; one a running
    // restore holds stays.
    void privateCopiesOfCutOffRestoresGoAtTheNextStart()
    {
        Office office;
        const QString data = office.db().folder();
        LeaveAbandonedWorkFolder(data + QStringLiteral(".restore-AbCd12/"));
        const DataRestore::PrivateCopy running(data);
        QVERIFY(running.take(office.generation().file()));
        RemoveLeftoversAtStart();
        QVERIFY(!QFileInfo::exists(data + QStringLiteral(".restore-AbCd12")));
        QVERIFY(QFileInfo::exists(running.file()));
    }

    // Restoring needs room beside the data for the private copy; a drive without it is named.
    void fullDriveIsNamed()
    {
        const QString text = NoRoomText(QDir::tempPath(), std::numeric_limits<qint64>::max() / 2);
        QVERIFY2(text.contains(QStringLiteral("드라이브에 빈 자리가 모자랍니다")), qPrintable(text));
        QVERIFY(NoRoomText(QDir::tempPath() + QStringLiteral("/not/made/yet"), 1).isEmpty());
    }

    // A group that fails half-way is left as it was and reported; the other groups still come
    // back, and the run is not called complete.
    void failingGroupIsLeftWhole()
    {
        Office office;
        office.exec(QStringLiteral("CREATE TEMP TRIGGER refuse BEFORE INSERT ON main.transfer BEGIN SELECT RAISE(ABORT, 'refused'); END"));
        TRestoreScr dialog;
        dialog.everythingBox()->click();
        dialog.itemBox(QStringLiteral("아파트분양권계약서"))->setChecked(true);
        dialog.itemBox(QStringLiteral("점포매매(권리양도)계약서"))->setChecked(true);
        office.port.answers = {QStringLiteral("yes")};
        dialog.RestoreBtnClick();
        office.exec(QStringLiteral("DROP TRIGGER temp.refuse"));
        QCOMPARE(office.port.texts(), (QStringList{DataRestore::question(office.generation()),
                                                   QStringLiteral("아파트분양권계약서 자료 복구 ERROR")}));
        QCOMPARE(office.tag(QStringLiteral("transfer")), after);
        QCOMPARE(office.tag(QStringLiteral("Nconf"), QStringLiteral("2")), after);
        QCOMPARE(office.tag(QStringLiteral("confirmX"), QStringLiteral("2")), after);
        QCOMPARE(office.tag(QStringLiteral("store")), before);
        QCOMPARE(office.tag(QStringLiteral("Nconf"), QStringLiteral("7")), before);
        QCOMPARE(dialog.resultText(), QStringLiteral("상가/점포매매계약서 자료 복구"));
    }

    void dialogTexts()
    {
        Office office;
        TRestoreScr dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("자료 복구(RESTORE)"));
        QVERIFY(dialog.everythingBox()->isChecked());
        QCheckBox *land = dialog.itemBox(QStringLiteral("토지매매계약서"));
        QVERIFY(!land->isEnabled());

        // Nothing checked: the request, and nothing touched.
        dialog.everythingBox()->click();
        QVERIFY(land->isEnabled());
        dialog.RestoreBtnClick();
        QCOMPARE(office.port.texts(), QStringList{QStringLiteral("복구할 항목을 체크하십시요....")});
        QCOMPARE(office.tag(QStringLiteral("contract")), after);
        QVERIFY(dialog.resultText().isEmpty());

        // Checking everything again clears the items.
        land->setChecked(true);
        dialog.everythingBox()->click();
        QVERIFY(!land->isChecked());
        QVERIFY(!land->isEnabled());
        office.port.answers = {QStringLiteral("yes")};
        dialog.RestoreBtnClick();
        QCOMPARE(office.port.texts().last(), DataRestore::question(office.generation()));
        QCOMPARE(dialog.resultText(), QStringLiteral("복구가 완료되었읍니다.!!!"));
        QCOMPARE(office.tag(QStringLiteral("land")), QString());
        QCOMPARE(office.tag(QStringLiteral("contract")), before);
    }

    // The person is asked first, naming the backup; "no" leaves everything as it is. On "yes" the
    // office as it was is kept first, listed as "복구 전 자료", and restoring that undoes it.
    void askedFirstAndTheOfficeKeptBefore()
    {
        Office office;
        const BackupGenerations::Generation from = office.generation();
        const QString question = DataRestore::question(from);
        QVERIFY(question.contains(QDir::toNativeSeparators(office.backupFolder)));
        QVERIFY(question.contains(QStringLiteral("보관일시 : ") + BackupGenerations::momentText(from.taken)));
        QVERIFY(question.contains(QStringLiteral("보관자료 : 자료보관, 계약서 4건")));

        office.port.answers = {QStringLiteral("no")};
        DataRestore::Outcome outcome = office.restore({}, true);
        QVERIFY(!outcome.started);
        QCOMPARE(office.port.texts(), QStringList{question});
        QCOMPARE(office.tag(QStringLiteral("contract")), after);
        QCOMPARE(office.generations().size(), 1);

        office.port.answers = {QStringLiteral("yes")};
        outcome = office.restore({}, true);
        QVERIFY(outcome.started && outcome.clean);
        QCOMPARE(office.tag(QStringLiteral("contract")), before);
        const QList<BackupGenerations::Generation> listed = office.generations();
        QCOMPARE(listed.size(), 2);
        QCOMPARE(listed.first().folder, outcome.keptCopy);
        QCOMPARE(listed.first().kind, BackupGenerations::Kind::BeforeRestore);
        QCOMPARE(listed.first().contracts, qint64(4));
        QVERIFY(QDir(outcome.keptCopy).dirName().endsWith(QStringLiteral("_복구전")));

        // The wrong restore undone from the copy kept before it.
        office.port.answers = {QStringLiteral("yes")};
        outcome = office.restore({}, true, listed.first().folder);
        QVERIFY(outcome.started && outcome.clean);
        for (const char *table : {"contract", "confirm", "transfer", "store", "Midiate", "info"})
            QCOMPARE(office.tag(QLatin1String(table)), after);
        QCOMPARE(office.tag(QStringLiteral("Nconf")), QStringLiteral("after,after,after"));
    }

    // A log file of another state lying beside the backup (a stray davivedo.db-wal) is never
    // read: the office comes back as the backup file alone holds it, and the backup file and
    // the stray log stay as they were, byte for byte.
    void strayLogBesideTheBackupIsIgnored()
    {
        Office office;
        const QString file = office.generation().file();
        const QString log = file + QStringLiteral("-wal");
        // The stray log: changes made to a copy of the backup, left in its log.
        const QString other = office.folders().base() + QStringLiteral("other/");
        QVERIFY(QDir().mkpath(other));
        QVERIFY(QFile::copy(file, other + QStringLiteral("davivedo.db")));
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
            db.setDatabaseName(other + QStringLiteral("davivedo.db"));
            QVERIFY(db.open());
            QSqlQuery q(db);
            for (const char *sql : {"PRAGMA journal_mode=WAL", "PRAGMA wal_autocheckpoint=0", "DELETE FROM contract",
                                    "DELETE FROM transfer", "UPDATE info SET Brokerfirm = 'stray'"})
                QVERIFY2(q.exec(QLatin1String(sql)), sql);
            QVERIFY(QFile::copy(other + QStringLiteral("davivedo.db-wal"), log));
            q.finish();
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("other"));
        // The log is a live threat: a plain open of the pair reads its state.
        const QString probe = office.folders().base() + QStringLiteral("probe/");
        QVERIFY(QDir().mkpath(probe));
        QVERIFY(QFile::copy(file, probe + QStringLiteral("davivedo.db")));
        QVERIFY(QFile::copy(log, probe + QStringLiteral("davivedo.db-wal")));
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("probe"));
            db.setDatabaseName(probe + QStringLiteral("davivedo.db"));
            QVERIFY(db.open());
            QSqlQuery q(db);
            QVERIFY(q.exec(QStringLiteral("SELECT Brokerfirm FROM info")) && q.next());
            QCOMPARE(q.value(0).toString(), QStringLiteral("stray"));
            q.finish();
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("probe"));

        const QByteArray fileHash = hashOf(file);
        const QByteArray logHash = hashOf(log);
        const BackupGenerations::Generation from = office.generation();
        QCOMPARE(from.contracts, qint64(4));  // the list reads the file alone too
        const DataRestore::Outcome outcome = office.restoreFrom(from, {}, true);
        QVERIFY(outcome.started && outcome.clean);
        for (const char *table : {"contract", "transfer", "store", "Midiate", "info"})
            QCOMPARE(office.tag(QLatin1String(table)), before);
        QCOMPARE(hashOf(file), fileHash);
        QCOMPARE(hashOf(log), logHash);
        QVERIFY(!QFile::exists(file + QStringLiteral("-shm")));
        QVERIFY(!QFile::exists(file + QStringLiteral("-journal")));
    }

    // A backup folder written by an earlier version (a single davivedo.db in the folder itself)
    // is listed and restored, and left as it was.
    void earlierSingleFileBackupRestores()
    {
        Office office;
        const QString earlier = Shared().BackUpDir + QStringLiteral("davivedo.db");
        QVERIFY(QFile::rename(office.generation().file(), earlier));
        QVERIFY(QDir(office.backupFolder).removeRecursively());
        const QByteArray hash = hashOf(earlier);
        const QList<BackupGenerations::Generation> listed = office.generations();
        QCOMPARE(listed.size(), 1);
        QCOMPARE(listed.first().kind, BackupGenerations::Kind::Earlier);
        QCOMPARE(listed.first().file(), earlier);
        QCOMPARE(listed.first().contracts, qint64(4));
        const DataRestore::Outcome outcome = office.restoreFrom(listed.first(), {}, true);
        QVERIFY(outcome.started && outcome.clean);
        for (const char *table : {"contract", "transfer", "store", "Midiate", "info"})
            QCOMPARE(office.tag(QLatin1String(table)), before);
        QCOMPARE(hashOf(earlier), hash);
        QCOMPARE(office.generations().size(), 2);
    }

    // The dialog lists the backups newest first with their moment, contracts and kind, and
    // restores the one chosen.
    void dialogRestoresTheChosenBackup()
    {
        Office office;
        const QString newer = office.backUp();  // holds "after"
        office.wipe();
        office.fill(QStringLiteral("later"));
        TRestoreScr dialog;
        QCOMPARE(dialog.generations().size(), 2);
        QCOMPARE(dialog.chosenGeneration()->folder, newer);
        QTreeWidgetItem *first = dialog.backupList()->topLevelItem(0);
        QCOMPARE(first->text(0), BackupGenerations::momentText(office.generation(newer).taken));
        QCOMPARE(first->text(1), QStringLiteral("4건"));
        QCOMPARE(first->text(2), QStringLiteral("자료보관"));

        dialog.chooseGeneration(1);
        QCOMPARE(dialog.chosenGeneration()->folder, office.backupFolder);
        office.port.answers = {QStringLiteral("yes")};
        dialog.RestoreBtnClick();
        QCOMPARE(office.port.texts(), QStringList{DataRestore::question(office.generation())});
        QCOMPARE(dialog.resultText(), QStringLiteral("복구가 완료되었읍니다.!!!"));
        for (const char *table : {"contract", "transfer", "info"})
            QCOMPARE(office.tag(QLatin1String(table)), before);
        QCOMPARE(dialog.generations().size(), 3);
        QCOMPARE(dialog.generations().first().kind, BackupGenerations::Kind::BeforeRestore);
        QCOMPARE(dialog.chosenGeneration()->folder, office.backupFolder);
        // Opened again, it offers the newest backup, not the copy kept before the restore.
        TRestoreScr again;
        QCOMPARE(again.generations().first().kind, BackupGenerations::Kind::BeforeRestore);
        QCOMPARE(again.chosenGeneration()->folder, newer);
    }

    // On the office server a family comes back as it does in the data file: its own rows and
    // its checklists (by ContName) are replaced in one transaction, every other family's rows
    // stay. A group the server refuses leaves the server's rows as they were and says why.
    void restoresOneFamilyIntoTheServer_data()
    {
        QTest::addColumn<bool>("refused");
        QTest::newRow("restored") << false;
        QTest::newRow("the server refuses a row") << true;
    }
    void restoresOneFamilyIntoTheServer()
    {
        QFETCH(bool, refused);
        SKIP_WITHOUT_CLUSTER();
        Office office;
        const DataLocation place = TestStore::newServerDatabase();
        {
            Database copy;
            QString error;
            QVERIFY(copy.connectServer(place));
            QVERIFY2(RowCopy::copyOffice(office.db().filePath(), copy, {}, &error), qPrintable(error));
            if (refused)
                QVERIFY(copy.exec(QStringLiteral("ALTER TABLE store ADD CONSTRAINT kept CHECK (Salename <> 'before')")));
        }
        TDM server;
        QVERIFY2(server.open(place), qPrintable(server.errorText()));
        office.port.answers = {QStringLiteral("yes")};
        const DataRestore::Outcome outcome = DataRestore::run(server, Shared().BackUpDir, office.generation(),
                                                              {QStringLiteral("점포매매(권리양도)계약서")}, false);
        QVERIFY(outcome.started);
        QCOMPARE(outcome.clean, !refused);
        Database &db = server.database();
        const QString family = refused ? after : before;
        QCOMPARE(office.tag(QStringLiteral("store"), {}, &db), family);
        QCOMPARE(office.tag(QStringLiteral("Nconf"), QStringLiteral("7"), &db), family);
        QCOMPARE(office.tag(QStringLiteral("confirmX"), QStringLiteral("7"), &db), family);
        for (const char *table : {"contract", "transfer", "confirm", "Midiate", "info"})
            QCOMPARE(office.tag(QLatin1String(table), {}, &db), after);
        for (const char *code : {"1", "2"})
            QCOMPARE(office.tag(QStringLiteral("Nconf"), QLatin1String(code), &db), after);
        QCOMPARE(office.tag(QStringLiteral("confirmX"), QStringLiteral("2"), &db), after);
        const QStringList texts = office.port.texts();
        QCOMPARE(texts.first(), DataRestore::question(office.generation()));
        if (refused) {
            QCOMPARE(texts.size(), 2);
            QVERIFY2(texts[1].startsWith(QStringLiteral("상가/점포매매계약서 자료 복구 ERROR\n")), qPrintable(texts[1]));
            QVERIFY2(texts[1].contains(QStringLiteral("store")) && texts[1].contains(QStringLiteral("kept")), qPrintable(texts[1]));
        } else {
            QCOMPARE(texts.size(), 1);
            QCOMPARE(outcome.restoredTables, (QStringList{QStringLiteral("confirmX"), QStringLiteral("Nconf"), QStringLiteral("store")}));
        }
    }

    void itemsKeepTheirOrder()
    {
        QStringList captions;
        for (const DataRestore::Item &item : DataRestore::items())
            captions << item.caption;
        QCOMPARE(captions, (QStringList{QStringLiteral("아파트/reredi"), QStringLiteral("아파트분양권계약서"),
                                        QStringLiteral("부동산권리양도계약서"), QStringLiteral("점포매매(권리양도)계약서"),
                                        QStringLiteral("표준계약서"), QStringLiteral("상가/점포임대차계약서"),
                                        QStringLiteral("등록자정보"), QStringLiteral("부동산교환계약서"),
                                        QStringLiteral("권리의무승계계약서"), QStringLiteral("부동산컨설팅계약서"),
                                        QStringLiteral("토지매매계약서"), QStringLiteral("중개계약서")}));
        QStringList sorted = DataRestore::fullOrder();
        sorted.sort();
        captions.sort();
        QCOMPARE(sorted, captions);
    }
};

QTEST_MAIN(TestRestore)
#include "tst_restore.moc"
