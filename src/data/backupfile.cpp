#include "data/backupfile.h"

#include "data/backupsql.h"
#include "data/database.h"
#include "data/schema.h"

#include <QFile>
#include <QUrl>
#include <sqlite3.h>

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

    // Runs a statement to its end; *first gets the first column of its first row.
    bool run(const QString &sql, QString *first, QString *error)
    {
        sqlite3_stmt *statement = nullptr;
        if (sqlite3_prepare_v2(m_db, sql.toUtf8().constData(), -1, &statement, nullptr) != SQLITE_OK)
            return fail(error);
        bool firstRow = true;
        int rc;
        while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
            if (firstRow && first)
                *first = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, 0)));
            firstRow = false;
        }
        sqlite3_finalize(statement);
        return rc == SQLITE_DONE || fail(error);
    }

    // Every row's first column.
    bool column(const QString &sql, QStringList *values, QString *error)
    {
        sqlite3_stmt *statement = nullptr;
        if (sqlite3_prepare_v2(m_db, sql.toUtf8().constData(), -1, &statement, nullptr) != SQLITE_OK)
            return fail(error);
        int rc;
        while ((rc = sqlite3_step(statement)) == SQLITE_ROW)
            *values << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, 0)));
        sqlite3_finalize(statement);
        return rc == SQLITE_DONE || fail(error);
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

// The copy's header still names the live file's log mode; a rollback journal makes the file
// readable alone. Then the quick check.
bool settleAndCheck(const QString &target, QString *error)
{
    Connection copy;
    if (!copy.open(target, SQLITE_OPEN_READWRITE, error))
        return false;
    QString mode;
    QString verdict;
    if (!copy.run(BackupSql::rollbackJournal(), &mode, error) || !copy.run(BackupSql::quickCheck(), &verdict, error))
        return false;
    if (verdict != QLatin1String("ok")) {
        if (error)
            *error = QStringLiteral("The copy of the database does not pass its check: %1").arg(verdict);
        return false;
    }
    return true;
}

bool copyChecked(const QString &source, const QString &target, QString *error)
{
    {
        Connection from;
        Connection to;
        if (!from.open(source, SQLITE_OPEN_READWRITE, error)
            || !to.open(target, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, error) || !copyPages(from, to, error))
            return false;
    }
    return settleAndCheck(target, error);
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
    QUrl uri = QUrl::fromLocalFile(file);
    uri.setQuery(QStringLiteral("immutable=1"));
    Connection backup;
    QStringList tables;
    if (!backup.open(uri.toString(QUrl::FullyEncoded), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr)
        || !backup.column(BackupSql::tableNames(), &tables, nullptr))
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
