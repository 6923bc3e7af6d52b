#include "data/backupfile.h"

#include "data/backupsql.h"
#include "data/database.h"
#include "data/schema.h"
#include "data/sqlitefile.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <sqlite3.h>
#include <thread>

namespace BackupFile {

namespace {

void removeWithLogs(const QString &file)
{
    for (const char *suffix : {"", "-journal", "-wal", "-shm"})
        QFile::remove(file + QLatin1String(suffix));
}

// The pages of `from` into `to` in one step, so the whole copy is read in one snapshot. A
// moment of contention (the log being recovered by another connection) is waited out.
bool copyPages(SqliteFile &from, SqliteFile &to, QString *error)
{
    sqlite3_backup *backup = sqlite3_backup_init(to.handle(), "main", from.handle(), "main");
    if (!backup)
        return to.fail(error);
    int rc;
    for (int attempt = 0;; ++attempt) {
        rc = sqlite3_backup_step(backup, -1);
        if ((rc != SQLITE_BUSY && rc != SQLITE_LOCKED) || attempt * 50 >= Database::BusyTimeoutMs)
            break;
        sqlite3_sleep(50);
    }
    const int finished = sqlite3_backup_finish(backup);
    if (rc == SQLITE_DONE && finished == SQLITE_OK)
        return true;
    if (error)
        *error = QStringLiteral("%1 (%2)").arg(QString::fromUtf8(sqlite3_errstr(rc == SQLITE_DONE ? finished : rc)),
                                               QString::fromUtf8(sqlite3_errmsg(to.handle())));
    return false;
}

// The quick check of the copy, read as the file alone holds it.
bool check(const QString &target, QString *error)
{
    SqliteFile copy;
    QString verdict;
    if (!copy.openUnchanging(target, error) || !copy.run(BackupSql::mapFile(), nullptr, error)
        || !copy.run(BackupSql::quickCheck(), &verdict, error))
        return false;
    if (verdict != QLatin1String("ok")) {
        if (error)
            *error = QStringLiteral("The copy of the database does not pass its check: %1").arg(verdict);
        return false;
    }
    return true;
}

// The copy's header still names the live file's log mode; in rollback-journal mode the file
// alone is readable anywhere, even read-only, without a log made beside it.
bool settle(const QString &target, QString *error)
{
    SqliteFile copy;
    return copy.open(target, SQLITE_OPEN_READWRITE, error) && copy.run(BackupSql::noSync(), nullptr, error)
           && copy.run(BackupSql::rollbackJournal(), nullptr, error);
}

// Waits until the pages written through the connection are on the disk.
bool writeOut(SqliteFile &connection)
{
    sqlite3_file *file = nullptr;
    if (sqlite3_file_control(connection.handle(), "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file
        || !file->pMethods)
        return false;
    return file->pMethods->xSync(file, SQLITE_SYNC_FULL) == SQLITE_OK;
}

bool copyChecked(const QString &source, const QString &target, QString *error)
{
    SqliteFile from;
    SqliteFile to;
    // The copy is written where nobody reads it until it is complete and checked, and is thrown
    // away whole when anything fails: it needs no journal, no page cache (each page is written
    // once) and one wait for the disk at the end.
    if (!from.open(source, SQLITE_OPEN_READWRITE, error) || !from.run(BackupSql::mapFile(), nullptr, error)
        || !to.open(target, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, error)
        || !to.run(BackupSql::noJournal(), nullptr, error) || !to.run(BackupSql::noSync(), nullptr, error)
        || !to.run(BackupSql::smallCache(), nullptr, error) || !copyPages(from, to, error))
        return false;
    if (!settle(target, error))
        return false;
    // The check reads the copy from the system's cache while the copy goes out to the disk.
    bool written = false;
    std::thread writing([&] { written = writeOut(to); });
    const bool checked = check(target, error);
    writing.join();
    if (checked && !written && error)
        *error = QStringLiteral("%1: the copy could not be written to the disk").arg(target);
    return checked && written;
}

bool failed(QString *error, const QString &text)
{
    if (error)
        *error = text;
    return false;
}

// A read of the server that stopped before its end.
bool cutOff(QString *error, const QString &table, qint64 read, const QString &engineText)
{
    return failed(error, QStringLiteral("사무실 서버에서 %1 표를 읽다가 멈춰 자료를 보관하지 못했읍니다 (%2건까지 읽음).\n"
                                        "서버와의 연결이 끊겼으면 서버가 다시 연결된 뒤에 다시 보관하십시오.\n(%3)")
                             .arg(table)
                             .arg(read)
                             .arg(engineText));
}

// One table's rows from the server into the new file, its row identity kept; compares counts.
bool copyTable(Database &from, Database &to, const TableDef &table, QString *error, const TableProgress &progress)
{
    QStringList columns;
    if (!table.numbered)
        columns << QStringLiteral("rowid");
    for (const FieldDef &field : table.fields)
        columns << Sql::quoted(field.name);
    const QString list = columns.join(QStringLiteral(", "));
    const QString name = Sql::quoted(table.name);
    QSqlQuery rows(from.connection());
    rows.setForwardOnly(true);
    if (!from.exec(QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid").arg(list, name), {}, &rows))
        return cutOff(error, table.name, 0, from.errorText());
    QStringList marks;
    marks.fill(QStringLiteral("?"), columns.size());
    const QString insert = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(name, list, marks.join(QStringLiteral(", ")));
    qint64 copied = 0;
    while (rows.next()) {
        QVariantList values;
        for (int column = 0; column < columns.size(); ++column)
            values << StatementCache::fromServer(rows.value(column));
        if (!to.exec(insert, values))
            return failed(error, to.errorText());
        if (++copied % 4096 == 0 && progress)
            progress(table.name, copied);
    }
    if (rows.lastError().isValid())
        return cutOff(error, table.name, copied, rows.lastError().text());
    bool ok = false;
    const qint64 there = from.scalar(BackupSql::countRows(table.name), {}, &ok).toLongLong();
    if (!ok)
        return cutOff(error, table.name, copied, from.errorText());
    const qint64 here = to.scalar(BackupSql::countRows(table.name), {}, &ok).toLongLong();
    if (!ok)
        return failed(error, to.errorText());
    if (there != copied || here != copied)
        return failed(error, QStringLiteral("%1 표: 서버에는 %2건이 있는데 %3건을 읽어 %4건을 보관했읍니다.")
                                 .arg(table.name).arg(there).arg(copied).arg(here));
    if (progress)
        progress(table.name, copied);
    return true;
}

bool copyServerTables(Database &from, const QString &target, QString *error, const TableProgress &progress)
{
    Database to;
    if (!to.open(DataLocation::file(QFileInfo(target).path()), Database::Creation::Fresh))
        return failed(error, to.errorText());
    // One snapshot of every table: desks may go on writing while the copy is read.
    if (!from.begin())
        return failed(error, from.errorText());
    bool done = from.exec(QStringLiteral("SET TRANSACTION ISOLATION LEVEL REPEATABLE READ, READ ONLY"));
    if (!done && error)
        *error = from.errorText();
    done = done && to.begin();
    for (const TableDef &table : Schema::tables()) {
        if (!done)
            break;
        // The new file's own rows (none are expected) give way to the server's.
        done = to.exec(QStringLiteral("DELETE FROM %1").arg(Sql::quoted(table.name)))
               && copyTable(from, to, table, error, progress);
    }
    from.rollback();
    if (!done) {
        to.rollback();
        if (error && error->isEmpty())
            *error = to.errorText();
        return false;
    }
    if (!to.commit())
        return failed(error, to.errorText());
    to.close();
    return true;
}

}  // namespace

bool copyFromServer(Database &source, const QString &target, QString *error, const TableProgress &progress)
{
    if (!source.isServer() || !source.isOpen())
        return failed(error, QStringLiteral("The office server is not open"));
    if (QFileInfo(target).fileName() != Database::fileName())
        return failed(error, QStringLiteral("%1: a copy of the server is always named %2").arg(target, Database::fileName()));
    removeWithLogs(target);
    QString reason;
    if (copyServerTables(source, target, &reason, progress) && settle(target, &reason) && check(target, &reason))
        return true;
    if (error)
        *error = reason;
    removeWithLogs(target);
    return false;
}

bool copy(const QString &source, const QString &target, QString *error)
{
    if (!QFile::exists(source)) {
        if (error)
            *error = QStringLiteral("%1: the database file does not exist").arg(source);
        return false;
    }
    removeWithLogs(target);
    if (copyChecked(source, target, error))
        return true;
    removeWithLogs(target);
    return false;
}

Summary summarize(const QString &file)
{
    Summary summary;
    if (!QFile::exists(file))
        return summary;
    SqliteFile backup;
    QStringList tables;
    if (!backup.openUnchanging(file, nullptr) || !backup.column(BackupSql::tableNames(), &tables, nullptr))
        return summary;
    for (const QString &table : contractTables()) {
        if (!tables.contains(table, Qt::CaseInsensitive))
            continue;  // a file of an earlier version that did not have the table yet
        QString rows;
        if (!backup.run(BackupSql::countRows(table), &rows, nullptr))
            return summary;
        summary.contracts += rows.toLongLong();
    }
    summary.readable = true;
    return summary;
}

qint64 contracts(Database &db)
{
    qint64 total = 0;
    for (const QString &table : contractTables()) {
        bool ok = false;
        total += db.scalar(BackupSql::countRows(table), {}, &ok).toLongLong();
        if (!ok)
            return -1;
    }
    return total;
}

QStringList contractTables()
{
    QStringList names;
    for (const TableDef &table : Schema::tables())
        if (table.numbered)
            names << table.name;
    return names;
}

}
