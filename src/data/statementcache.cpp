// Statements on the SQLite connection itself; see statementcache.h.
#include "data/statementcache.h"

#include "data/sqltext.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <sqlite3.h>

namespace {
// A value that Qt's driver binds as NULL: no value, or a null text, byte array or date.
bool isNullValue(const QVariant &value)
{
    if (value.isNull())
        return true;
    switch (value.typeId()) {
    case QMetaType::QString: return static_cast<const QString *>(value.constData())->isNull();
    case QMetaType::QByteArray: return static_cast<const QByteArray *>(value.constData())->isNull();
    case QMetaType::QDate: return static_cast<const QDate *>(value.constData())->isNull();
    case QMetaType::QDateTime: return static_cast<const QDateTime *>(value.constData())->isNull();
    case QMetaType::QTime: return static_cast<const QTime *>(value.constData())->isNull();
    default: return false;
    }
}

int bindText(sqlite3_stmt *statement, int index, const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    return sqlite3_bind_text64(statement, index, utf8.constData(), sqlite3_uint64(utf8.size()), SQLITE_TRANSIENT,
                               SQLITE_UTF8);
}

// Binds as Qt's SQLite driver does, so that a statement means the same on either path.
int bind(sqlite3_stmt *statement, int index, const QVariant &value)
{
    if (isNullValue(value))
        return sqlite3_bind_null(statement, index);
    switch (value.typeId()) {
    case QMetaType::QByteArray: {
        const QByteArray *bytes = static_cast<const QByteArray *>(value.constData());
        return sqlite3_bind_blob64(statement, index, bytes->constData(), sqlite3_uint64(bytes->size()), SQLITE_TRANSIENT);
    }
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::UShort:
        return sqlite3_bind_int(statement, index, value.toInt());
    case QMetaType::Double:
    case QMetaType::Float:
        return sqlite3_bind_double(statement, index, value.toDouble());
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
        return sqlite3_bind_int64(statement, index, value.toLongLong());
    case QMetaType::QDateTime:
        return bindText(statement, index, value.toDateTime().toString(Qt::ISODateWithMs));
    case QMetaType::QTime:
        return bindText(statement, index, value.toTime().toString(QStringLiteral("hh:mm:ss.zzz")));
    case QMetaType::QString:
        return bindText(statement, index, *static_cast<const QString *>(value.constData()));
    default:
        return bindText(statement, index, value.toString());
    }
}
}  // namespace

// ---- StatementCache ----

void StatementCache::setConnection(sqlite3 *connection)
{
    clear();
    m_connection = connection;
}

void StatementCache::setServer(const QString &server)
{
    clear();
    m_server = server;
}

void StatementCache::clear()
{
    for (const Entry &entry : std::as_const(m_entries)) {
        sqlite3_finalize(entry.statement);
        delete entry.query;
    }
    m_entries.clear();
    m_connection = nullptr;
    m_server.clear();
}

QVariant StatementCache::serverValue(const QVariant &value)
{
    return isNullValue(value) ? QVariant(value.metaType()) : value;
}

QVariant StatementCache::fromServer(const QVariant &value)
{
    if (value.isNull())
        return QVariant(QMetaType::fromType<QString>());
    switch (value.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return QVariant(value.toLongLong());
    case QMetaType::Float:
        return QVariant(value.toDouble());
    default:
        return value;
    }
}

void StatementCache::makeRoom()
{
    if (m_entries.size() < MaxStatements)
        return;
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        if (it->inUse) {
            ++it;
        } else {
            sqlite3_finalize(it->statement);
            delete it->query;
            it = m_entries.erase(it);
        }
    }
}

QSqlQuery *StatementCache::takeQuery(const QString &sql, bool *cached, QString *error)
{
    *cached = false;
    auto found = m_entries.find(sql);
    if (found != m_entries.end() && !found->inUse) {
        found->inUse = true;
        *cached = true;
        return found->query;
    }
    auto *query = new QSqlQuery(QSqlDatabase::database(m_server, false));
    if (!query->prepare(Sql::forServer(sql))) {
        *error = query->lastError().text();
        delete query;
        return nullptr;
    }
    if (found != m_entries.end())
        return query;  // the same text already running: a copy of its own for this run
    makeRoom();
    m_entries.insert(sql, Entry{nullptr, query, true});
    *cached = true;
    return query;
}

void StatementCache::giveBackQuery(const QString &sql, QSqlQuery *query, bool cached, bool failed)
{
    query->finish();
    auto found = cached ? m_entries.find(sql) : m_entries.end();
    if (found == m_entries.end() || found->query != query) {
        delete query;
        return;
    }
    if (failed) {
        delete query;
        m_entries.erase(found);
        return;
    }
    found->inUse = false;
}

sqlite3_stmt *StatementCache::take(const QString &sql, bool *cached, QString *error)
{
    *cached = false;
    if (!m_connection) {
        *error = QStringLiteral("The database is not open");
        return nullptr;
    }
    auto found = m_entries.find(sql);
    if (found != m_entries.end() && !found->inUse) {
        found->inUse = true;
        *cached = true;
        return found->statement;
    }
    sqlite3_stmt *statement = nullptr;
    const QByteArray text = sql.toUtf8();
    if (sqlite3_prepare_v3(m_connection, text.constData(), int(text.size()), SQLITE_PREPARE_PERSISTENT, &statement,
                           nullptr)
        != SQLITE_OK) {
        *error = QString::fromUtf8(sqlite3_errmsg(m_connection));
        sqlite3_finalize(statement);
        return nullptr;
    }
    if (!statement) {  // only blanks or a comment
        *error = QStringLiteral("No statement in: %1").arg(sql);
        return nullptr;
    }
    // A statement already running (a read started while another of the same text is open)
    // gets a copy of its own, dropped after the run.
    if (found != m_entries.end())
        return statement;
    makeRoom();
    m_entries.insert(sql, Entry{statement, nullptr, true});
    *cached = true;
    return statement;
}

void StatementCache::giveBack(const QString &sql, sqlite3_stmt *statement, bool cached, bool failed)
{
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    if (!cached) {
        sqlite3_finalize(statement);
        return;
    }
    auto found = m_entries.find(sql);
    if (found == m_entries.end() || found->statement != statement) {
        sqlite3_finalize(statement);  // the cache was cleared meanwhile
        return;
    }
    if (failed) {
        // Prepared for a schema that may be gone (a dropped table): prepare it again next time.
        sqlite3_finalize(statement);
        m_entries.erase(found);
        return;
    }
    found->inUse = false;
}

// ---- CachedStatement ----

CachedStatement::CachedStatement(StatementCache &cache, const QString &sql, const QVariantList &values)
    : m_cache(cache), m_sql(sql)
{
    ++cache.m_runs;
    if (cache.isServer()) {
        m_query = cache.takeQuery(sql, &m_cached, &m_error);
        if (!m_query)
            return;
        for (int i = 0; i < values.size(); ++i)
            m_query->bindValue(i, StatementCache::serverValue(values[i]));
        if (!m_query->exec())
            failOnServer();
        return;
    }
    m_statement = cache.take(sql, &m_cached, &m_error);
    if (!m_statement)
        return;
    const int parameters = sqlite3_bind_parameter_count(m_statement);
    if (parameters != values.size()) {
        m_error = QStringLiteral("Parameter count mismatch (%1 given, %2 wanted): %3").arg(values.size()).arg(parameters).arg(sql);
        m_failed = true;
        return;
    }
    for (int i = 0; i < values.size(); ++i)
        if (bind(m_statement, i + 1, values[i]) != SQLITE_OK) {
            fail("binding");
            return;
        }
}

CachedStatement::~CachedStatement()
{
    if (m_query)
        m_cache.giveBackQuery(m_sql, m_query, m_cached, m_failed);
    if (m_statement)
        m_cache.giveBack(m_sql, m_statement, m_cached, m_failed);
}

bool CachedStatement::fail(const char *what)
{
    m_failed = true;
    m_error = QString::fromUtf8(sqlite3_errmsg(m_cache.connection()));
    if (m_error.isEmpty())
        m_error = QStringLiteral("The statement failed in %1: %2").arg(QLatin1String(what), m_sql);
    return false;
}

bool CachedStatement::failOnServer()
{
    m_failed = true;
    const QSqlError error = m_query->lastError();
    m_error = error.databaseText().trimmed();
    if (m_error.isEmpty())
        m_error = error.text();
    m_sqlState = error.nativeErrorCode();
    return false;
}

bool CachedStatement::next()
{
    if (!isValid())
        return false;
    if (m_query) {
        if (m_query->next())
            return true;
        return m_query->lastError().isValid() ? failOnServer() : false;
    }
    switch (sqlite3_step(m_statement)) {
    case SQLITE_ROW:
        return true;
    case SQLITE_DONE:
        return false;
    default:
        return fail("step");
    }
}

bool CachedStatement::run()
{
    while (next()) {
    }
    return isValid();
}

int CachedStatement::rowsAffected() const
{
    if (m_query)
        return m_query->numRowsAffected();
    return m_statement ? sqlite3_changes(m_cache.connection()) : 0;
}

int CachedStatement::columnCount() const
{
    if (m_query) {
        // The driver looks up the table of every column of the answer on the server to tell
        // them: a round trip asked once per prepared statement.
        const auto found = m_cache.m_entries.find(m_sql);
        if (found == m_cache.m_entries.end() || found->query != m_query)
            return m_query->record().count();
        if (found->columns < 0)
            found->columns = m_query->record().count();
        return found->columns;
    }
    return m_statement ? sqlite3_column_count(m_statement) : 0;
}

QVariant CachedStatement::value(int column) const
{
    if (m_query)
        return StatementCache::fromServer(m_query->value(column));
    // One value straight from SQLite's own form, converted as StoredRow converts it.
    switch (sqlite3_column_type(m_statement, column)) {
    case SQLITE_INTEGER:
        return QVariant(qint64(sqlite3_column_int64(m_statement, column)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(m_statement, column));
    case SQLITE_NULL:
        return QVariant(QMetaType::fromType<QString>());
    case SQLITE_BLOB: {
        const char *bytes = static_cast<const char *>(sqlite3_column_blob(m_statement, column));
        return QVariant(QByteArray(bytes ? bytes : "", sqlite3_column_bytes(m_statement, column)));
    }
    default: {
        const char *text = reinterpret_cast<const char *>(sqlite3_column_text(m_statement, column));
        return QVariant(QString::fromUtf8(QByteArrayView(text ? text : "", sqlite3_column_bytes(m_statement, column))));
    }
    }
}

qint64 CachedStatement::int64(int column) const
{
    if (m_query)
        return m_query->value(column).toLongLong();
    return sqlite3_column_int64(m_statement, column);
}

QByteArrayView CachedStatement::utf8(int column) const
{
    if (m_query) {
        // The server's value, kept as UTF-8 until the next call.
        const QVariant value = StatementCache::fromServer(m_query->value(column));
        if (value.isNull())
            return {};
        m_serverUtf8 = value.toString().toUtf8();
        return m_serverUtf8;
    }
    if (sqlite3_column_type(m_statement, column) == SQLITE_NULL)
        return {};
    const char *text = reinterpret_cast<const char *>(sqlite3_column_text(m_statement, column));
    return QByteArrayView(text ? text : "", sqlite3_column_bytes(m_statement, column));
}

StoredRowPtr CachedStatement::row(int first, int count) const
{
    if (m_query) {
        QVariantList values;
        values.reserve(count);
        for (int i = first; i < first + count; ++i)
            values << StatementCache::fromServer(m_query->value(i));
        return StoredRow::fromValues(std::move(values));
    }
    return StoredRow::read(m_statement, first, count);
}
