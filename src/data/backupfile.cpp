#include "data/backupfile.h"

#include "data/backupsql.h"
#include "data/database.h"
#include "data/schema.h"

#include <QFile>
#include <QUrl>
#include <sqlite3.h>
#include <thread>

namespace BackupFile {

namespace {

// A connection of this module's own, closed when it goes out of scope.
class Connection
{
public:
    Connection() = default;
    ~Connection() { sqlite3_close_v2(m_db); }
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    bool open(const QString &name, int flags, QString *error)
    {
        if (sqlite3_open_v2(name.toUtf8().constData(), &m_db, flags, nullptr) == SQLITE_OK) {
            sqlite3_busy_timeout(m_db, Database::BusyTimeoutMs);
            return true;
        }
        return fail(error);
    }
    sqlite3 *handle() const { return m_db; }

    // Runs a statement to its end; *values (when given) gets each row's first column.
    bool column(const QString &sql, QStringList *values, QString *error)
    {
        sqlite3_stmt *statement = nullptr;
        if (sqlite3_prepare_v2(m_db, sql.toUtf8().constData(), -1, &statement, nullptr) != SQLITE_OK)
            return fail(error);
        int rc;
        while ((rc = sqlite3_step(statement)) == SQLITE_ROW)
            if (values)
                *values << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, 0)));
        sqlite3_finalize(statement);
        return rc == SQLITE_DONE || fail(error);
    }

    // Runs a statement to its end; *first (when given) gets the first column of its first row.
    bool run(const QString &sql, QString *first, QString *error)
    {
        QStringList values;
        if (!column(sql, &values, error))
            return false;
        if (first)
            *first = values.value(0);
        return true;
    }

    bool fail(QString *error) const
    {
        if (error)
            *error = m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QStringLiteral("out of memory");
        return false;
    }

private:
    sqlite3 *m_db = nullptr;
};

void removeWithLogs(const QString &file)
{
    for (const char *suffix : {"", "-journal", "-wal", "-shm"})
        QFile::remove(file + QLatin1String(suffix));
}

// The pages of `from` into `to` in one step, so the whole copy is read in one snapshot. A
// moment of contention (the log being recovered by another connection) is waited out.
bool copyPages(Connection &from, Connection &to, QString *error)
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

// A file opened read-only as an unchanging file: no locks, and no log read or made beside it.
bool openUnchanging(Connection &connection, const QString &file, QString *error)
{
    QUrl uri = QUrl::fromLocalFile(file);
    uri.setQuery(QStringLiteral("immutable=1"));
    return connection.open(uri.toString(QUrl::FullyEncoded), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, error);
}

// The quick check of the copy, read as the file alone holds it.
bool check(const QString &target, QString *error)
{
    Connection copy;
    QString verdict;
    if (!openUnchanging(copy, target, error) || !copy.run(BackupSql::mapFile(), nullptr, error)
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
    Connection copy;
    return copy.open(target, SQLITE_OPEN_READWRITE, error) && copy.run(BackupSql::noSync(), nullptr, error)
           && copy.run(BackupSql::rollbackJournal(), nullptr, error);
}

// Waits until the pages written through the connection are on the disk.
bool writeOut(Connection &connection)
{
    sqlite3_file *file = nullptr;
    if (sqlite3_file_control(connection.handle(), "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file
        || !file->pMethods)
        return false;
    return file->pMethods->xSync(file, SQLITE_SYNC_FULL) == SQLITE_OK;
}

bool copyChecked(const QString &source, const QString &target, QString *error)
{
    Connection from;
    Connection to;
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

}  // namespace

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
    Connection backup;
    QStringList tables;
    if (!openUnchanging(backup, file, nullptr) || !backup.column(BackupSql::tableNames(), &tables, nullptr))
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
