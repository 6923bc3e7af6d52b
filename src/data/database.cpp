// Opening the data folder's database file and running statements on it.
#include "data/database.h"

#include "data/backupsql.h"
#include "data/datatable.h"
#include "data/migrations.h"
#include "data/sqltext.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <sqlite3.h>

namespace {
int nextConnection = 0;

QString describe(const QSqlError &error)
{
    QString text = error.databaseText();
    if (text.isEmpty())
        text = error.text();
    return text.trimmed();
}
}  // namespace

Database::Database() = default;

Database::~Database() { close(); }

QString Database::filePath() const { return m_folder + fileName(); }

bool Database::openFailed(Problem problem, const QString &text)
{
    const int code = m_code;
    close();
    m_error = text;
    m_code = code;
    m_problem = problem;
    return false;
}

Database::Problem Database::problemOfLastFailure() const
{
    sqlite3 *connection = m_statements.connection();
    const int code = connection ? sqlite3_extended_errcode(connection) : m_code;
    switch ((code ? code : m_code) & 0xff) {
    case SQLITE_CORRUPT:
        return Problem::Damaged;
    case SQLITE_NOTADB:
        return Problem::NotDatabase;
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_CANTOPEN:
        return Problem::ReadOnly;
    default:
        return Problem::Other;
    }
}

// A log left beside a data file that is gone or empty belongs to an office that is not there:
// SQLite would replay it into the new one. It is kept under another name, never deleted.
void Database::setAsideLeftoverLog()
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    for (const char *suffix : {"-wal", "-shm"}) {
        const QString log = filePath() + QLatin1String(suffix);
        if (QFileInfo::exists(log))
            QFile::rename(log, log + QStringLiteral(".남은기록-") + stamp);
    }
}

bool Database::open(const QString &dataFolder, Creation creation)
{
    close();
    m_error.clear();
    m_code = 0;
    m_problem = Problem::None;
    m_folder = QDir::fromNativeSeparators(dataFolder);
    if (!m_folder.endsWith(QLatin1Char('/')))
        m_folder += QLatin1Char('/');
    const QFileInfo folder(m_folder);
    const QFileInfo file(filePath());
    if (creation == Creation::Never && !folder.isDir())
        return openFailed(Problem::NoFolder, QStringLiteral("%1: the data folder does not exist").arg(m_folder));
    if (creation == Creation::Never && !file.exists())
        return openFailed(Problem::NoFile, QStringLiteral("%1: the data file does not exist").arg(filePath()));
    if (!QDir().mkpath(m_folder))
        return openFailed(Problem::NoFolder, QStringLiteral("Cannot create the data folder %1").arg(m_folder));
    // A file the program may not write is said now, not at the first save that fails.
    if ((file.exists() && !file.isWritable()) || !QFileInfo(m_folder).isWritable())
        return openFailed(Problem::ReadOnly, QStringLiteral("%1: the data file or its folder is read-only").arg(filePath()));
    const bool existed = file.exists();
    if (creation == Creation::Fresh && (!existed || file.size() == 0))
        setAsideLeftoverLog();

    m_connectionName = QStringLiteral("davivedo-%1").arg(++nextConnection);
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
    if (!m_db.isValid())
        return openFailed(Problem::Other, QStringLiteral("The SQLite driver of Qt is not installed"));
    m_db.setDatabaseName(filePath());
    m_db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(BusyTimeoutMs));
    if (!m_db.open())
        return openFailed(Problem::Other, QStringLiteral("%1: %2").arg(filePath(), describe(m_db.lastError())));
    // Qt's driver and this program use the same SQLite library (the system's), so its
    // connection handle can run the table layer's statements directly.
    const QVariant handle = m_db.driver()->handle();
    sqlite3 *connection = handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0
                              ? *static_cast<sqlite3 *const *>(handle.constData())
                              : nullptr;
    if (!connection)
        return openFailed(Problem::Other,
                          QStringLiteral("%1: the SQLite driver of Qt gives no connection handle").arg(filePath()));
    m_statements.setConnection(connection);
    if (existed && creation != Creation::Fresh) {
        // A file that is there but holds no tables (emptied, or made by something else) is
        // not an office; making one in it would hide the loss of the real one.
        bool ok = false;
        const int tables = scalar(Sql::tableCount(), {}, &ok).toInt();
        if (!ok)
            return openFailed(problemOfLastFailure(), m_error);
        if (tables == 0)
            return openFailed(Problem::EmptyFile, QStringLiteral("%1: the data file is empty").arg(filePath()));
    }
    if (!configure())
        return openFailed(problemOfLastFailure(), m_error);
    if (!Migrations::run(*this)) {
        bool ok = false;
        const int version = scalar(Sql::userVersion(), {}, &ok).toInt();
        return openFailed(ok && version > Migrations::latestVersion() ? Problem::NewerSchema : problemOfLastFailure(),
                          m_error);
    }
    return true;
}

bool Database::configure()
{
    bool ok = false;
    const QString mode = scalar(Sql::walMode(), {}, &ok).toString();
    if (!ok)
        return false;
    if (mode.compare(QStringLiteral("wal"), Qt::CaseInsensitive) != 0) {
        m_error = QStringLiteral("%1: write-ahead logging is not available (journal mode %2)").arg(filePath(), mode);
        return false;
    }
    // The one connection serves every screen: a page cache that holds the indexes a list counts
    // and seeks in, so that they are not read from the file again on every question.
    return exec(Sql::fullSync()) && exec(Sql::busyTimeout(BusyTimeoutMs)) && exec(Sql::cacheSize(CacheKiB));
}

// The failure as SQLite reported it on this connection, kept before anything else runs.
void Database::takeError(const QString &text)
{
    m_error = text;
    sqlite3 *connection = m_statements.connection();
    m_code = connection ? sqlite3_extended_errcode(connection) : 0;
}

void Database::close()
{
    if (m_connectionName.isEmpty())
        return;
    while (m_depth > 0)
        rollback();
    m_statements.setConnection(nullptr);  // no statement may outlive the connection
    m_db.close();
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_connectionName);
    m_connectionName.clear();
}

bool Database::checkpoint()
{
    // The answer's first column is 1 when the checkpoint could not run to its end.
    bool ok = false;
    const bool blocked = scalar(BackupSql::checkpoint(), {}, &ok).toInt() != 0;
    return ok && !blocked;
}

bool Database::exec(const QString &sql, const QVariantList &values, QSqlQuery *query)
{
    if (!isOpen()) {
        m_error = QStringLiteral("The database is not open");
        return false;
    }
    QSqlQuery own(m_db);
    QSqlQuery &q = query ? *query : own;
    q = QSqlQuery(m_db);
    q.setForwardOnly(true);
    if (!q.prepare(sql)) {
        takeError(describe(q.lastError()));
        return false;
    }
    for (const QVariant &value : values)
        q.addBindValue(value);
    if (!q.exec()) {
        const QString text = describe(q.lastError());
        takeError(text.isEmpty() ? QStringLiteral("The statement failed: %1").arg(sql) : text);
        return false;
    }
    return true;
}

QVariant Database::scalar(const QString &sql, const QVariantList &values, bool *ok)
{
    if (ok)
        *ok = false;
    if (!isOpen()) {
        m_error = QStringLiteral("The database is not open");
        return QVariant();
    }
    CachedStatement q(m_statements, sql, values);
    QVariant value;
    if (q.next())
        value = q.value(0);
    if (!q.isValid()) {
        takeError(q.errorText());
        return QVariant();
    }
    if (ok)
        *ok = true;
    return value;
}

bool Database::begin()
{
    const bool ok = exec(m_depth == 0 ? Sql::beginImmediate() : Sql::savepoint(m_depth));
    if (ok)
        ++m_depth;
    return ok;
}

bool Database::commit()
{
    if (m_depth == 0)
        return false;
    const int depth = m_depth - 1;
    if (!exec(depth == 0 ? Sql::commit() : Sql::release(depth))) {
        rollback();  // keeps the commit's failure as the error
        return false;
    }
    m_depth = depth;
    return true;
}

void Database::rollback()
{
    if (m_depth == 0)
        return;
    const QString error = m_error;  // the cause stays the error the caller sees
    const int code = m_code;
    const int depth = m_depth - 1;
    if (depth == 0)
        exec(Sql::rollback());
    else if (exec(Sql::rollbackTo(depth)))
        exec(Sql::release(depth));
    m_depth = depth;
    m_error = error;
    m_code = code;
}

void Database::attach(DataTable *table)
{
    if (!m_tables.contains(table))
        m_tables << table;
}

void Database::detach(DataTable *table) { m_tables.removeAll(table); }

QList<DataTable *> Database::openTables(const QString &name) const
{
    QList<DataTable *> found;
    for (DataTable *table : m_tables)
        if (table->name().compare(name, Qt::CaseInsensitive) == 0)
            found << table;
    return found;
}
