// Statements on the SQLite connection itself; see statementcache.h.
#include "data/statementcache.h"

#include "data/libpq.h"
#include "data/schema.h"
#include "data/sqltext.h"

#include <QDateTime>
#include <QVarLengthArray>
#include <charconv>
#include <cmath>
#include <poll.h>
#include <sqlite3.h>

namespace {

// libpq, loaded by the time a server connection is set (StatementCache::setServer).
const LibPq::Functions &pq() { return LibPq::functions(); }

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

// ---- the server's side ----

// The server's numbers of the types its answers' columns have that are read as numbers or bytes
// (fixed numbers of the server's catalogue, which libpq's header does not name).
enum : Oid {
    BoolType = 16,
    ByteaType = 17,
    Int8Type = 20,
    Int2Type = 21,
    Int4Type = 23,
    OidType = 26,
    Float4Type = 700,
    Float8Type = 701,
    NumericType = 1700
};

// The text written for SQLite with its "?" marks as the server's numbered parameters ($1, $2,
// ...); a "?" inside a quoted text or name stays as it is.
QByteArray withNumberedParameters(const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    QByteArray numbered;
    numbered.reserve(utf8.size() + 32);
    char quote = 0;
    int parameters = 0;
    for (const char c : utf8) {
        if (quote == 0 && c == '?') {
            numbered += '$' + QByteArray::number(++parameters);
            continue;
        }
        if (c == quote)
            quote = 0;
        else if (quote == 0 && (c == '\'' || c == '"'))
            quote = c;
        numbered += c;
    }
    return numbered;
}

bool isWholeNumber(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::LongLong:
        return true;
    default:
        return false;
    }
}

// A value as the text of a parameter, which the server reads with the parameter's type: written
// as SQLite's path binds it (a truth as 1 or 0, moments in ISO form), a number in full: the
// shortest text that reads back as the same double. False, with the reason, for a text the
// server cannot hold (libpq ends a parameter at its first NUL byte, which would cut the text
// short without a word).
bool parameterText(const QVariant &value, QByteArray *text, QString *error)
{
    switch (value.typeId()) {
    case QMetaType::ULongLong:
        *text = QByteArray::number(value.toULongLong());
        return true;
    case QMetaType::Double:
    case QMetaType::Float: {
        const double number = value.toDouble();
        if (std::isnan(number)) {
            *text = "NaN";
        } else if (std::isinf(number)) {
            *text = number < 0 ? "-Infinity" : "Infinity";
        } else {
            char digits[32];
            const auto written = std::to_chars(digits, digits + sizeof digits, number);
            *text = QByteArray(digits, written.ptr - digits);
        }
        return true;
    }
    case QMetaType::QDateTime:
        *text = value.toDateTime().toString(Qt::ISODateWithMs).toUtf8();
        return true;
    case QMetaType::QTime:
        *text = value.toTime().toString(QStringLiteral("hh:mm:ss.zzz")).toUtf8();
        return true;
    case QMetaType::QByteArray:
        *text = value.toByteArray();  // read as a text of the server's (it must be UTF-8)
        break;
    case QMetaType::QString:
        *text = static_cast<const QString *>(value.constData())->toUtf8();
        break;
    default:
        if (isWholeNumber(value)) {
            *text = QByteArray::number(value.toLongLong());
            return true;
        }
        *text = value.toString().toUtf8();
        break;
    }
    if (!text->contains('\0'))
        return true;
    *error = QStringLiteral("A text holds the character U+0000, which the office server cannot store");
    return false;
}

// A column of a row of the server's answer in the forms the table layer reads (integers and
// truths as whole numbers, fractions and decimals as doubles, bytes as bytes, the rest as UTF-8
// text, which is what the connection is set to send). `buffer` keeps the bytes of a bytea.
StoredRow::Piece serverPiece(const PGresult *result, int row, int column, QByteArray *buffer)
{
    StoredRow::Piece piece;
    if (pq().getisnull(result, row, column))
        return piece;
    const char *text = pq().getvalue(result, row, column);
    const char *end = text + pq().getlength(result, row, column);
    switch (pq().ftype(result, column)) {
    case BoolType:
        piece.kind = StoredRow::Piece::Integer;
        piece.integer = text[0] == 't' ? 1 : 0;
        return piece;
    case Int2Type:
    case Int4Type:
    case Int8Type:
    case OidType:
        if (std::from_chars(text, end, piece.integer).ptr == end) {
            piece.kind = StoredRow::Piece::Integer;
            return piece;
        }
        break;
    case Float4Type:
    case Float8Type:
    case NumericType:
        // "NaN", "Infinity" and "-Infinity" included.
        if (std::from_chars(text, end, piece.real).ptr == end) {
            piece.kind = StoredRow::Piece::Real;
            return piece;
        }
        break;
    case ByteaType: {
        size_t size = 0;
        unsigned char *bytes = pq().unescapeBytea(reinterpret_cast<const unsigned char *>(text), &size);
        *buffer = QByteArray(reinterpret_cast<const char *>(bytes), qsizetype(size));
        pq().freemem(bytes);
        piece.kind = StoredRow::Piece::Blob;
        piece.bytes = *buffer;
        return piece;
    }
    default:
        break;
    }
    piece.kind = StoredRow::Piece::Text;
    piece.bytes = QByteArrayView(text, end - text);
    return piece;
}
}  // namespace

// ---- StatementCache ----

void StatementCache::setConnection(sqlite3 *connection)
{
    clear();
    m_connection = connection;
}

void StatementCache::setServer(PGconn *connection)
{
    clear();
    m_server = connection;
    m_onServer = true;
}

bool StatementCache::serverLost() const
{
    return m_onServer && (!m_server || pq().status(m_server) == CONNECTION_BAD);
}

bool StatementCache::serverIdle() const
{
    return m_server && pq().transactionStatus(m_server) == PQTRANS_IDLE;
}

bool StatementCache::reopenIfLost(QString *why)
{
    // A server that closed the connection while it lay idle (it restarted, or ended the session)
    // has said so on the socket already: an idle connection has nothing to read unless the
    // server spoke, and reading what is there (its farewell, then the end of the connection)
    // finds the connection lost before anything is sent.
    if (m_server && pq().status(m_server) == CONNECTION_OK && pq().transactionStatus(m_server) == PQTRANS_IDLE) {
        pollfd socket{pq().socket(m_server), POLLIN, 0};
        for (int reads = 0; reads < 8 && socket.fd >= 0 && poll(&socket, 1, 0) > 0; ++reads)
            if (!pq().consumeInput(m_server))
                break;
    }
    if (!serverLost())
        return true;
    if (m_server && why)
        *why = QString::fromUtf8(pq().errorMessage(m_server)).trimmed();
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    if (now < m_retryAfterMs) {
        if (why)
            *why = m_lastReopenFailure;
        return false;
    }
    if (!m_reopen)
        return false;
    QString reason;
    const bool reopened = m_reopen(&reason);
    if (why)
        *why = reason;
    const qint64 took = QDateTime::currentMSecsSinceEpoch() - now;
    // Waiting three times as long as the failed try took keeps the window free most of the time.
    m_retryAfterMs = !reopened && took > 1000 ? now + 4 * took : 0;
    m_lastReopenFailure = reason;
    return reopened;
}

bool StatementCache::mayRunAgain(const QString &sql, const QString &sqlState)
{
    // 57P01..57P03: the server ended the session (shut down, restarted) before it ran anything
    // more of it; a failed statement outside a transaction then left nothing behind.
    if (sqlState.startsWith(QLatin1String("57P")))
        return true;
    // Otherwise the statement may have run before the connection broke: only a read may run twice.
    return QStringView(sql).trimmed().startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive);
}

bool StatementCache::isLostState(const QString &sqlState)
{
    return sqlState.startsWith(QLatin1String("08")) || sqlState.startsWith(QLatin1String("57P"));
}

bool StatementCache::isDamage(int code)
{
    return (code & 0xff) == SQLITE_CORRUPT || (code & 0xff) == SQLITE_NOTADB;
}

void StatementCache::clear()
{
    for (const Entry &entry : std::as_const(m_entries))
        sqlite3_finalize(entry.statement);
    // The server's prepared statements end with its connection, which closes now.
    m_entries.clear();
    m_forgotten.clear();
    m_damage.clear();
    m_connection = nullptr;
    m_server = nullptr;
    m_onServer = false;
}

QVariant StatementCache::serverValue(const QVariant &value)
{
    return isNullValue(value) ? QVariant(value.metaType()) : value;
}

bool StatementCache::storedAsSent(const FieldDef &field, const QVariant &sent, QVariant *stored)
{
    // The server's columns (see Sql::createTable) have no defaults and no rules of their own: a
    // value sent is kept as its type reads the parameter's text.
    if (isNullValue(sent)) {
        *stored = QVariant(QMetaType::fromType<QString>());
        return true;
    }
    const QString type = Schema::sqlType(field);
    const int kind = sent.typeId();
    if (type == QLatin1String("INTEGER")) {
        if (!isWholeNumber(sent))
            return false;
        *stored = QVariant(sent.toLongLong());
        return true;
    }
    if (type == QLatin1String("REAL")) {
        // A number is sent as the shortest text that reads back as it; a whole number as its
        // digits, which the server rounds to the nearest double as the conversion here does.
        if (kind != QMetaType::Double && kind != QMetaType::Float && !isWholeNumber(sent))
            return false;
        *stored = QVariant(kind == QMetaType::Double || kind == QMetaType::Float ? sent.toDouble()
                                                                                 : double(sent.toLongLong()));
        return true;
    }
    if (kind != QMetaType::QString)
        return false;
    // A text as its UTF-8, and UTF-8 has no form for a lone half of a surrogate pair.
    const QString &text = *static_cast<const QString *>(sent.constData());
    *stored = QVariant(QStringView(text).isValidUtf16() ? text : QString::fromUtf8(text.toUtf8()));
    return true;
}

QVariant StatementCache::fromServer(const QVariant &value)
{
    if (value.isNull())
        return QVariant(QMetaType::fromType<QString>());
    if (isWholeNumber(value) || value.typeId() == QMetaType::ULongLong)
        return QVariant(value.toLongLong());
    if (value.typeId() == QMetaType::Float)
        return QVariant(value.toDouble());
    return value;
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
            if (!it->serverName.isEmpty())
                m_forgotten << it->serverName;
            it = m_entries.erase(it);
        }
    }
}

QByteArray StatementCache::prepared(const QString &sql, PGresult **result)
{
    // The server's answer is read whole by each run, so one prepared statement serves any
    // number of runs at once.
    if (const auto found = m_entries.constFind(sql); found != m_entries.cend())
        return found->serverName;
    dropForgotten();
    makeRoom();
    const QByteArray name = "davivedo_" + QByteArray::number(++m_serverNames);
    *result = pq().prepare(m_server, name.constData(), withNumberedParameters(Sql::forServer(sql)).constData(), 0, nullptr);
    if (pq().resultStatus(*result) != PGRES_COMMAND_OK)
        return QByteArray();
    pq().clear(*result);
    *result = nullptr;
    m_entries.insert(sql, Entry{nullptr, name, false});
    return name;
}

void StatementCache::forgetOnServer(const QString &sql, bool deallocate)
{
    const auto found = m_entries.find(sql);
    if (found == m_entries.end())
        return;
    if (deallocate)
        m_forgotten << found->serverName;
    m_entries.erase(found);
}

void StatementCache::dropForgotten()
{
    // Only between transactions: a failure here must never end one that is under way.
    if (m_forgotten.isEmpty() || pq().transactionStatus(m_server) != PQTRANS_IDLE)
        return;
    QByteArray text;
    for (const QByteArray &name : std::as_const(m_forgotten))
        text += "DEALLOCATE " + name + ';';
    pq().clear(pq().exec(m_server, text.constData()));
    m_forgotten.clear();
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
        runOnServer(values);
        return;
    }
    m_statement = cache.take(sql, &m_cached, &m_error);
    if (!m_statement) {
        if (sqlite3 *connection = cache.connection()) {
            m_code = sqlite3_extended_errcode(connection);
            if (StatementCache::isDamage(m_code)) {
                m_error = DamagedFileText(QString::fromUtf8(sqlite3_db_filename(connection, "main")), m_error);
                cache.noteDamage(m_error);
            }
        }
        return;
    }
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
    if (m_result)
        pq().clear(m_result);
    if (m_statement)
        m_cache.giveBack(m_sql, m_statement, m_cached, m_failed);
}

bool CachedStatement::fail(const char *what)
{
    m_failed = true;
    sqlite3 *connection = m_cache.connection();
    m_error = QString::fromUtf8(sqlite3_errmsg(connection));
    m_code = sqlite3_extended_errcode(connection);
    if (m_error.isEmpty())
        m_error = QStringLiteral("The statement failed in %1: %2").arg(QLatin1String(what), m_sql);
    if (StatementCache::isDamage(m_code)) {
        m_error = DamagedFileText(QString::fromUtf8(sqlite3_db_filename(connection, "main")), m_error);
        m_cache.noteDamage(m_error);
    }
    return false;
}

// A connection the server dropped (it restarted, the network broke) is opened again by itself:
// before the statement when it is known to be lost, and after it when the statement failed
// because of it and nothing of it took effect (see mayRunAgain), which then runs once more.
void CachedStatement::runOnServer(const QVariantList &values)
{
    QString why;
    if (!m_cache.reopenIfLost(&why)) {
        m_failed = true;
        m_sqlState = StatementCache::lostState();
        m_error = LostServerText(why);
        return;
    }
    const bool idle = m_cache.serverIdle();
    execOnServer(values);
    if (!m_failed || !idle || !m_cache.serverLost() || !StatementCache::mayRunAgain(m_sql, m_sqlState))
        return;
    if (!m_cache.reopenIfLost(&why)) {
        m_error = LostServerText(why);
        return;
    }
    if (m_result)
        pq().clear(m_result);
    m_result = nullptr;
    m_error.clear();
    m_sqlState.clear();
    m_failed = false;
    execOnServer(values);
}

void CachedStatement::execOnServer(const QVariantList &values)
{
    const QByteArray name = m_cache.prepared(m_sql, &m_result);
    if (name.isEmpty()) {
        failOnServer();
        return;
    }
    const int count = int(values.size());
    QVarLengthArray<QByteArray, 32> texts(count);
    QVarLengthArray<const char *, 32> parameters(count);
    for (int i = 0; i < count; ++i) {
        parameters[i] = nullptr;  // NULL
        if (isNullValue(values[i]))
            continue;
        if (!parameterText(values[i], &texts[i], &m_error)) {
            m_failed = true;
            return;
        }
        parameters[i] = texts[i].constData();
    }
    // Run to its end, the whole answer read: nothing is left on the connection for Qt's driver.
    m_result = pq().execPrepared(m_cache.m_server, name.constData(), count, parameters.constData(), nullptr, nullptr, 0);
    const ExecStatusType status = pq().resultStatus(m_result);
    if (status != PGRES_TUPLES_OK && status != PGRES_COMMAND_OK)
        failOnServer();
}

bool CachedStatement::failOnServer()
{
    m_failed = true;
    m_error = QString::fromUtf8(m_result ? pq().resultErrorMessage(m_result) : pq().errorMessage(m_cache.m_server)).trimmed();
    if (m_error.isEmpty())
        m_error = QStringLiteral("The statement failed on the server: %1").arg(m_sql);
    const char *state = m_result ? pq().resultErrorField(m_result, PG_DIAG_SQLSTATE) : nullptr;
    m_sqlState = QString::fromLatin1(state ? state : "");
    if (m_cache.serverLost()) {
        // Said in Korean by whoever shows it; the SQLSTATE tells the callers what happened.
        m_error = LostServerText(m_error);
        if (m_sqlState.isEmpty())
            m_sqlState = StatementCache::lostState();
    }
    // The statement is gone from the server (26000), or the shape of its answer changed with
    // the schema (0A000): prepared anew next time.
    if (m_sqlState == QLatin1String("26000") || m_sqlState == QLatin1String("0A000"))
        m_cache.forgetOnServer(m_sql, m_sqlState != QLatin1String("26000"));
    return false;
}

bool CachedStatement::next()
{
    if (!isValid())
        return false;
    if (m_result) {
        if (m_row + 1 >= pq().ntuples(m_result))
            return false;
        ++m_row;
        return true;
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
    if (m_result)
        return QByteArray(pq().cmdTuples(m_result)).toInt();
    return m_statement ? sqlite3_changes(m_cache.connection()) : 0;
}

int CachedStatement::columnCount() const
{
    if (m_result)
        return pq().nfields(m_result);
    return m_statement ? sqlite3_column_count(m_statement) : 0;
}

QVariant CachedStatement::value(int column) const
{
    if (m_result) {
        QByteArray bytes;
        return StoredRow::valueOf(serverPiece(m_result, m_row, column, &bytes));
    }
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
    if (m_result)
        return value(column).toLongLong();
    return sqlite3_column_int64(m_statement, column);
}

QByteArrayView CachedStatement::utf8(int column) const
{
    if (m_result) {
        const StoredRow::Piece piece = serverPiece(m_result, m_row, column, &m_serverUtf8);
        switch (piece.kind) {
        case StoredRow::Piece::Null:
            return {};
        case StoredRow::Piece::Text:
        case StoredRow::Piece::Blob:
            return piece.bytes;  // the server's own text (or kept until the next call)
        default:
            // A number as the table layer writes it, kept until the next call.
            m_serverUtf8 = StoredRow::valueOf(piece).toString().toUtf8();
            return m_serverUtf8;
        }
    }
    if (sqlite3_column_type(m_statement, column) == SQLITE_NULL)
        return {};
    const char *text = reinterpret_cast<const char *>(sqlite3_column_text(m_statement, column));
    return QByteArrayView(text ? text : "", sqlite3_column_bytes(m_statement, column));
}

StoredRowPtr CachedStatement::row(int first, int count) const
{
    if (m_result) {
        QVarLengthArray<StoredRow::Piece, 128> pieces(count);
        QVarLengthArray<QByteArray, 128> blobs(count);
        for (int i = 0; i < count; ++i)
            pieces[i] = serverPiece(m_result, m_row, first + i, &blobs[i]);
        return StoredRow::fromPieces(pieces.constData(), count);
    }
    return StoredRow::read(m_statement, first, count);
}
