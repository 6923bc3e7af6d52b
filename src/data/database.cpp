// Opening the data folder's database file and running statements on it.
#include "data/database.h"

#include "common/serverpassword.h"
#include "common/ui.h"
#include "data/backupsql.h"
#include "data/datatable.h"
#include "data/libpq.h"
#include "data/migrations.h"
#include "data/sqltext.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSqlDriver>
#include <QSqlError>
#include <sqlite3.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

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

Database::Database()
{
    m_statements.setReopen([this](QString *why) { return reopenServer(why); });
}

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

QString Database::workFolder() const { return isServer() ? QDir::tempPath() : m_folder; }

qint64 Database::sizeOnDisk() const { return isServer() ? 0 : QFileInfo(filePath()).size(); }

bool Database::open(const QString &dataFolder, Creation creation)
{
    return open(DataLocation::file(dataFolder), creation);
}

// Closes what is open and forgets the last failure, for a new open of the location.
void Database::startOver(const DataLocation &location)
{
    close();
    m_error.clear();
    m_code = 0;
    m_sqlState.clear();
    m_problem = Problem::None;
    m_location = location;
}

bool Database::open(const DataLocation &location, Creation creation)
{
    startOver(location);
    if (location.isServer())
        return openServer(creation);
    const QString dataFolder = location.folder;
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
        const int version = scalar(Sql::userVersion(dialect()), {}, &ok).toInt();
        return openFailed(ok && version > Migrations::latestVersion() ? Problem::NewerSchema : problemOfLastFailure(),
                          m_error);
    }
    return true;
}

bool Database::connectWithPassword()
{
    m_db.setHostName(m_location.host);
    m_db.setPort(m_location.port);
    m_db.setDatabaseName(m_location.database);
    m_db.setUserName(m_location.user);
    m_db.setConnectOptions(m_location.connectOptions());
    QString error;
    const bool connected = ServerPassword::connect(
        m_location,
        [&](const QString &password) {
            m_db.setPassword(password);
            return m_db.open() ? QString() : describe(m_db.lastError());
        },
        [](const QString &question) { return ui().askText(question, {}, true); }, &error);
    if (!connected)
        setError(error);
    return connected;
}

// Connects to the server of the location and counts the office's tables in its database (-1
// on failure).
int Database::connectAndCountTables(const DataLocation &location)
{
    startOver(location);
    m_folder.clear();
    m_connectionName = QStringLiteral("davivedo-%1").arg(++nextConnection);
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), m_connectionName);
    if (!m_db.isValid()) {
        openFailed(Problem::Other, QStringLiteral("The PostgreSQL driver of Qt is not installed (libqt6sql6-psql)"));
        return -1;
    }
    if (!connectWithPassword()) {
        openFailed(Problem::Other, m_error);
        return -1;
    }
    if (!setServerConnection()) {
        openFailed(Problem::Other, m_error);
        return -1;
    }
    bool ok = false;
    const int tables = scalar(Sql::tableCount(dialect()), {}, &ok).toInt();
    if (!ok) {
        openFailed(Problem::Other, m_error);
        return -1;
    }
    return tables;
}

// The frequent statements run through libpq on the driver's own connection.
bool Database::setServerConnection()
{
    const QVariant handle = m_db.driver()->handle();
    // (Qt names the type as the compiler spells it: libpq's typedef or its struct.)
    const bool isConnection = handle.isValid()
                              && (qstrcmp(handle.typeName(), "PGconn*") == 0 || qstrcmp(handle.typeName(), "pg_conn*") == 0);
    PGconn *connection = isConnection ? *static_cast<PGconn *const *>(handle.constData()) : nullptr;
    if (!connection) {
        setError(QStringLiteral("%1: the PostgreSQL driver of Qt gives no connection handle").arg(placeName()));
        return false;
    }
    if (!LibPq::load()) {
        setError(QStringLiteral("%1: the PostgreSQL client library (libpq.so.5) cannot be loaded").arg(placeName()));
        return false;
    }
    m_statements.setServer(connection);
    return true;
}

// A server connection that was lost is opened again with the same settings (and the password
// given this run), its prepared statements made anew as they are next used. Not while a
// transaction was under way: it went with the connection, and the statements after it must
// fail until its caller has rolled it back, never run one by one on the new connection.
bool Database::reopenServer(QString *why)
{
    if (!m_statements.isServer() || m_depth > 0)
        return false;
    m_db.close();
    m_statements.setServer(nullptr);  // nothing runs on the closed connection
    if (!m_db.open()) {
        if (why)
            *why = describe(m_db.lastError());
        return false;
    }
    const QString error = m_error;
    if (!setServerConnection()) {
        if (why)
            *why = m_error;
        m_error = error;
        m_db.close();
        m_statements.setServer(nullptr);
        return false;
    }
    return true;
}

bool Database::openServer(Creation creation)
{
    const int tables = connectAndCountTables(m_location);
    if (tables < 0)
        return false;
    // A server database without the office's tables is a new office only when one may be made.
    if (tables == 0 && creation == Creation::Never)
        return openFailed(Problem::EmptyFile, QStringLiteral("%1: the database holds no office").arg(placeName()));
    if (!Migrations::run(*this)) {
        bool ok = false;
        const int version = scalar(Sql::userVersion(dialect()), {}, &ok).toInt();
        return openFailed(ok && version > Migrations::latestVersion() ? Problem::NewerSchema : Problem::Other, m_error);
    }
    return true;
}

bool Database::testServer(const DataLocation &location, bool *holdsOffice)
{
    const int tables = connectAndCountTables(location);
    if (tables < 0)
        return false;
    if (holdsOffice)
        *holdsOffice = tables > 0;
    close();
    return true;
}

bool Database::connectServer(const DataLocation &location)
{
    return location.isServer() && connectAndCountTables(location) >= 0;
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
void Database::takeError(const QString &text, const QString &sqlState)
{
    m_error = text;
    m_sqlState = sqlState;
    m_rowNotStored = false;
    sqlite3 *connection = m_statements.connection();
    m_code = connection ? sqlite3_extended_errcode(connection) : 0;
    // A damaged page is said as such, never taken for a row that is not there.
    // (A statement of the cache has said so already.)
    if (StatementCache::isDamage(m_code) && text != m_statements.damageText()) {
        m_error = DamagedFileText(filePath(), text);
        m_statements.noteDamage(m_error);
    }
}

void Database::close()
{
    if (m_connectionName.isEmpty())
        return;
    while (m_depth > 0)
        rollback();
    m_statements.clear();  // no statement may outlive the connection
    m_db.close();
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_connectionName);
    m_connectionName.clear();
}

bool Database::checkpoint()
{
    if (isServer())
        return isOpen();  // the server keeps its own log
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
    if (isServer() && !query && !values.isEmpty()) {
        // Rows written with values: prepared once per connection, as the reads are.
        CachedStatement q(m_statements, sql, values);
        if (!q.run()) {
            takeError(q.errorText(), q.sqlState());
            return false;
        }
        return true;
    }
    QSqlQuery own(m_db);
    QSqlQuery &q = query ? *query : own;
    q = QSqlQuery(m_db);
    if (isServer())
        return execOnServer(sql, values, q);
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

// The server prepares only reads and writes of rows: the rest (schema, transactions) runs as it
// is; it never carries values. A connection the server dropped is opened again and the
// statement run once more as the statement cache does it (see CachedStatement::runOnServer).
bool Database::execOnServer(const QString &sql, const QVariantList &values, QSqlQuery &q)
{
    const QString text = Sql::forServer(sql);
    for (int attempt = 0;; ++attempt) {
        QString why;
        if (!m_statements.reopenIfLost(&why)) {
            takeError(LostServerText(why), StatementCache::lostState());
            return false;
        }
        const bool idle = m_statements.serverIdle();
        q = QSqlQuery(m_db);
        const bool done = values.isEmpty() ? q.exec(text) : q.prepare(text) && [&] {
            for (const QVariant &value : values)
                q.addBindValue(StatementCache::serverValue(value));
            return q.exec();
        }();
        if (done)
            return true;
        QString state = q.lastError().nativeErrorCode();
        if (!m_statements.serverLost()) {
            takeError(describe(q.lastError()), state);
            return false;
        }
        if (attempt == 0 && idle && StatementCache::mayRunAgain(text, state))
            continue;
        takeError(LostServerText(describe(q.lastError())), state.isEmpty() ? StatementCache::lostState() : state);
        return false;
    }
}

bool Database::lastFailureWasLostServer() const
{
    return isServer() && StatementCache::isLostState(m_sqlState);
}

bool Database::insert(const QString &sql, const QVariantList &values, qint64 *rowId)
{
    if (isServer() && isOpen()) {
        // Prepared once per connection; the server answers with the new row's id (RETURNING rowid).
        CachedStatement q(m_statements, sql, values);
        const bool answered = q.next();
        if (!q.isValid()) {
            takeError(q.errorText(), q.sqlState());
            return false;
        }
        if (!answered)
            return rowNotStored();
        if (rowId)
            *rowId = q.int64(0);
        return true;
    }
    QSqlQuery q;
    if (!exec(sql, values, &q))
        return false;
    // An insert that a trigger dropped changes no row (and the last row id is another row's).
    if (q.numRowsAffected() == 0)
        return rowNotStored();
    if (rowId)
        *rowId = q.lastInsertId().toLongLong();
    return true;
}

bool Database::rowNotStored()
{
    setError(QStringLiteral("%1: 새 자료를 넣었지만 저장된 행이 없습니다 (the insert stored no row)").arg(placeName()));
    m_rowNotStored = true;
    return false;
}

bool Database::write(const QString &sql, const QVariantList &values, int *rows)
{
    if (isServer() && isOpen()) {
        CachedStatement q(m_statements, sql, values);
        if (!q.run()) {
            takeError(q.errorText(), q.sqlState());
            return false;
        }
        *rows = q.rowsAffected();
        return true;
    }
    QSqlQuery q;
    if (!exec(sql, values, &q))
        return false;
    *rows = q.numRowsAffected();
    return true;
}

bool Database::lockNumbering(const TableDef &table)
{
    if (!isServer())
        return true;
    bool ok = false;
    scalar(Sql::lockNumbering(), {Sql::numberingLockKey(table)}, &ok);
    return ok;
}

ChangeStamp Database::changeStamp(const TableDef &table)
{
    ChangeStamp stamp;
    if (!isOpen())
        return stamp;
    if (isServer()) {
        CachedStatement q(m_statements, Sql::tableChanges(), {table.name});
        if (q.next()) {
            stamp.others = q.int64(0);
            stamp.own = 0;
        }
        if (!q.isValid()) {
            takeError(q.errorText(), q.sqlState());
            stamp.failure = m_error;
        }
        return stamp;
    }
    CachedStatement q(m_statements, Sql::dataVersion(), {});
    if (q.next()) {
        stamp.others = q.int64(0);
        stamp.own = sqlite3_total_changes64(m_statements.connection());
    }
    if (!q.isValid()) {
        takeError(q.errorText());
        stamp.failure = m_error;
    }
    return stamp;
}

bool Database::beginNumbering(const TableDef &table, QVariant *largest)
{
    if (!isServer() || m_depth > 0) {
        if (!begin())
            return false;
        if (!lockNumbering(table)) {
            rollback();
            return false;
        }
    } else {
        if (!exec(Sql::beginWithNumberingLock(table))) {
            // The transaction may have begun before the lock failed.
            const QString error = m_error;
            exec(Sql::rollback());
            m_error = error;
            return false;
        }
        ++m_depth;
    }
    bool ok = false;
    *largest = scalar(Sql::maxRecno(table), {}, &ok);
    if (!ok)
        rollback();
    return ok;
}

bool Database::lastFailureWasDuplicate() const
{
    if (isServer())
        return m_sqlState == QLatin1String(Sql::UniqueViolation);
    return (m_code & 0xff) == SQLITE_CONSTRAINT && (m_code == SQLITE_CONSTRAINT_PRIMARYKEY || m_code == SQLITE_CONSTRAINT_UNIQUE);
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
        takeError(q.errorText(), q.sqlState());
        return QVariant();
    }
    if (ok)
        *ok = true;
    return value;
}

bool Database::begin()
{
    const bool ok = exec(m_depth == 0 ? Sql::beginImmediate(dialect()) : Sql::savepoint(m_depth));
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
    const QString sqlState = m_sqlState;
    const int depth = m_depth - 1;
    if (depth == 0)
        exec(Sql::rollback());
    else if (exec(Sql::rollbackTo(depth)))
        exec(Sql::release(depth));
    m_depth = depth;
    m_error = error;
    m_code = code;
    m_sqlState = sqlState;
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

void Database::releaseSpareMemory()
{
    if (sqlite3 *connection = m_statements.connection())
        sqlite3_db_release_memory(connection);
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}
