// The benchmark's store and its bare floor; see benchstore.h.
#include "benchstore.h"

#include "officegenerator.h"

#include "data/database.h"
#include "data/sqltext.h"

#include <QVarLengthArray>
#include <libpq-fe.h>
#include <sqlite3.h>

#include <cstdio>
#include <ctime>

namespace {

// libpq's connection string of a location ('' quotes every value).
QByteArray conninfo(const DataLocation &location)
{
    // Backslashes are doubled before quotes are escaped, so the backslash added for a quote is not
    // doubled again; the value is then wrapped in single quotes, so O'Neil becomes 'O\'Neil'.
    auto quoted = [](const QString &value) {
        QString v = value;
        v.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('\''), QStringLiteral("\\'"));
        return QLatin1Char('\'') + v + QLatin1Char('\'');
    };
    // The port goes in as a bare number, and the two-argument arg fills %3 and %4 in one pass.
    QString text = QStringLiteral("host=%1 port=%2 dbname=%3 user=%4 connect_timeout=10")
                       .arg(quoted(location.host)).arg(location.port).arg(quoted(location.database), quoted(location.user));
    // Without a mode in the string, libpq's own default applies.
    if (!location.sslMode.isEmpty())
        text += QStringLiteral(" sslmode=") + quoted(location.sslMode);
    return text.toUtf8();
}

// A view of the statement's current row, read only inside the callback of each: the text SQLite
// hands out belongs to it and changes at the next step.
class SqliteRow : public BareRow
{
public:
    sqlite3_stmt *statement = nullptr;
    const char *text(int column) const override
    {
        // SQLite gives a null pointer for a NULL column, so both stores answer NULL the same way.
        return reinterpret_cast<const char *>(sqlite3_column_text(statement, column));
    }
    int columnCount() const override { return sqlite3_column_count(statement); }
};

class SqliteConnection : public BareConnection
{
public:
    explicit SqliteConnection(const Database &program)
    {
        if (sqlite3_open_v2(program.filePath().toUtf8().constData(), &m_db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
            qFatal("bare open failed");
        // The settings of the program's connection: durability, waiting and page cache.
        for (const QString &pragma : {Sql::fullSync(), Sql::cacheSize(Database::CacheKiB)})
            if (!exec(pragma.toUtf8()))
                qFatal("%s: %s", qPrintable(pragma), sqlite3_errmsg(m_db));
        sqlite3_busy_timeout(m_db, Database::BusyTimeoutMs);
    }
    ~SqliteConnection() override
    {
        for (sqlite3_stmt *s : std::as_const(m_statements))
            sqlite3_finalize(s);
        sqlite3_close(m_db);
    }
    // Each SQL text is prepared once with SQLITE_PREPARE_PERSISTENT and kept until the destructor
    // finalizes it; later calls only rebind, step and reset.
    bool each(const QByteArray &sql, const QList<QByteArray> &params, const std::function<void(const BareRow &)> &each) override
    {
        // The reference into the hash inserts a null entry on first use, and sqlite3_prepare_v3
        // writes the prepared statement straight into it.
        sqlite3_stmt *&s = m_statements[sql];
        if (!s && sqlite3_prepare_v3(m_db, sql.constData(), -1, SQLITE_PREPARE_PERSISTENT, &s, nullptr) != SQLITE_OK)
            qFatal("%s: %s", sql.constData(), sqlite3_errmsg(m_db));
        for (int i = 0; i < params.size(); ++i)
            sqlite3_bind_text(s, i + 1, params[i].constData(), int(params[i].size()), SQLITE_STATIC);
        SqliteRow row;
        row.statement = s;
        int step;
        // The loop ends on the first result that is not a row, so true comes back only when the
        // statement ran to SQLITE_DONE and an error gives false.
        while ((step = sqlite3_step(s)) == SQLITE_ROW)
            each(row);
        // The reset lets the next call bind and step the same statement from its start.
        sqlite3_reset(s);
        return step == SQLITE_DONE;
    }
    bool exec(const QByteArray &sql) override { return sqlite3_exec(m_db, sql.constData(), nullptr, nullptr, nullptr) == SQLITE_OK; }
    QByteArray errorText() const override { return sqlite3_errmsg(m_db); }

private:
    sqlite3 *m_db = nullptr;
    QHash<QByteArray, sqlite3_stmt *> m_statements;
};

// One row of a server result; the callback sees the rows in turn as row is advanced.
class ServerRow : public BareRow
{
public:
    PGresult *result = nullptr;
    int row = 0;
    const char *text(int column) const override
    {
        // PQgetvalue gives an empty string for NULL, so the null test is needed to tell NULL from
        // an empty text.
        return PQgetisnull(result, row, column) ? nullptr : PQgetvalue(result, row, column);
    }
    int columnCount() const override { return PQnfields(result); }
};

class ServerConnection : public BareConnection
{
public:
    // The backend's process id is kept so that processorTime can add the server's own processor
    // time to the thread's.
    explicit ServerConnection(const DataLocation &location)
    {
        m_db = PQconnectdb(conninfo(location).constData());
        if (PQstatus(m_db) != CONNECTION_OK)
            qFatal("bare connection: %s", PQerrorMessage(m_db));
        m_backend = PQbackendPID(m_db);
    }
    ~ServerConnection() override { PQfinish(m_db); }
    bool each(const QByteArray &sql, const QList<QByteArray> &params, const std::function<void(const BareRow &)> &each) override
    {
        // A new entry's name is empty, so the statement is prepared only on the first call with
        // this text; its name follows the hash's size after the insert, so the first is bare1 and
        // the second bare2.
        QByteArray &name = m_statements[sql];
        if (name.isEmpty()) {
            name = "bare" + QByteArray::number(m_statements.size());
            // "?" becomes the server's numbered parameter.
            QByteArray text;
            int n = 0;
            // Each ? gets the next number, so "a = ? AND b = ?" becomes "a = $1 AND b = $2".
            for (const char c : sql)
                text += c == '?' ? "$" + QByteArray::number(++n) : QByteArray(1, c);
            PGresult *prepared = PQprepare(m_db, name.constData(), text.constData(), 0, nullptr);
            if (PQresultStatus(prepared) != PGRES_COMMAND_OK)
                qFatal("%s: %s", text.constData(), PQerrorMessage(m_db));
            PQclear(prepared);
        }
        // The values point into params, which outlive the call; with no types, lengths or formats
        // given, the server takes every parameter as text.
        QVarLengthArray<const char *, 16> values;
        for (const QByteArray &p : params)
            values << p.constData();
        ServerRow row;
        row.result = PQexecPrepared(m_db, name.constData(), int(params.size()), values.constData(), nullptr, nullptr, 0);
        const ExecStatusType status = PQresultStatus(row.result);
        const bool ok = status == PGRES_TUPLES_OK || status == PGRES_COMMAND_OK;
        // Rows are visited only on success; a command's result has no rows.
        for (const int rows = PQntuples(row.result); ok && row.row < rows; ++row.row)
            each(row);
        // The result is freed once the callbacks are done, so no text from a row may be kept past
        // them.
        PQclear(row.result);
        return ok;
    }
    bool exec(const QByteArray &sql) override
    {
        PGresult *result = PQexec(m_db, sql.constData());
        // A result with rows counts as success too, so a SELECT passes.
        const bool ok = PQresultStatus(result) == PGRES_COMMAND_OK || PQresultStatus(result) == PGRES_TUPLES_OK;
        PQclear(result);
        return ok;
    }
    // NULL first in an ascending order and last in a descending one, as SQLite and the
    // program's orders sort it.
    QByteArray ascending() const override { return " ASC NULLS FIRST"; }
    QByteArray descending() const override { return " DESC NULLS LAST"; }
    qint64 backend() const override { return m_backend; }
    QByteArray errorText() const override { return PQerrorMessage(m_db); }

private:
    PGconn *m_db = nullptr;
    qint64 m_backend = 0;
    QHash<QByteArray, QByteArray> m_statements;
};

double seconds(clockid_t clock)
{
    timespec t{};
    clock_gettime(clock, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// The processor time a process has had, in seconds (its first schedstat figure, in ns).
double processSeconds(qint64 pid)
{
    char path[64];
    std::snprintf(path, sizeof path, "/proc/%lld/schedstat", static_cast<long long>(pid));
    FILE *file = std::fopen(path, "r");
    // /proc shows only this machine's processes, so the server's backend must run here.
    if (!file)
        qFatal("cannot read %s: the server must run on this machine for BENCH_STORE=server", path);
    unsigned long long ns = 0;
    if (std::fscanf(file, "%llu", &ns) != 1)
        ns = 0;
    std::fclose(file);
    return double(ns) * 1e-9;
}

// The server's database of the benchmark, made when missing.
DataLocation serverDatabase(int contracts)
{
    // BENCH_SERVER comes first and DAVIVEDO_TEST_PG stands in when it is unset.
    const QString settings = qEnvironmentVariable("BENCH_SERVER", qEnvironmentVariable("DAVIVEDO_TEST_PG"));
    if (settings.isEmpty())
        qFatal("BENCH_STORE=server needs BENCH_SERVER or DAVIVEDO_TEST_PG (eval \"$(scripts/pg-cluster start)\")");
    const DataLocation cluster = DataLocation::server(settings);
    DataLocation location = cluster;
    // The default name carries the count, so 1000 contracts give bench_1000 and offices of
    // different sizes keep separate databases.
    location.database = qEnvironmentVariable("BENCH_DATABASE", QStringLiteral("bench_%1").arg(contracts));
    ServerConnection maintenance(cluster);
    // The database is created only when the catalogue lacks it; the name is put in double quotes
    // with inner ones doubled, so my"db becomes "my""db" and stays one identifier.
    if (maintenance.scalar("SELECT count(*) FROM pg_database WHERE datname = ?", {location.database.toUtf8()}) == 0
        && !maintenance.exec("CREATE DATABASE \"" + location.database.toUtf8().replace('"', "\"\"") + '"'))
        qFatal("making the database %s: %s", qPrintable(location.database), maintenance.errorText().constData());
    return location;
}

}  // namespace

qint64 BareConnection::scalar(const QByteArray &sql, const QList<QByteArray> &params)
{
    // The value of the first row whose first column is not NULL; -1 when there is none.
    qint64 value = -1;
    each(sql, params, [&](const BareRow &row) {
        if (value == -1 && row.text(0))
            value = QByteArray(row.text(0)).toLongLong();
    });
    return value;
}

QByteArray BareConnection::text(const QByteArray &sql, const QList<QByteArray> &params)
{
    // Only the first row counts; the result is empty when there is no row or its first column is
    // NULL.
    QByteArray value;
    bool first = true;
    each(sql, params, [&](const BareRow &row) {
        if (first && row.text(0))
            value = row.text(0);
        first = false;
    });
    return value;
}

std::unique_ptr<BareConnection> BareConnection::open(const Database &program)
{
    if (program.isServer())
        return std::make_unique<ServerConnection>(program.location());
    return std::make_unique<SqliteConnection>(program);
}

namespace BenchStore {

// Only the exact value server chooses the server; anything else, unset included, means SQLite.
bool onServer() { return qEnvironmentVariable("BENCH_STORE") == QLatin1String("server"); }

DataLocation office(const QString &scratch, int contracts)
{
    // BENCH_CONTRACTS, when set, overrides the count given.
    if (qEnvironmentVariableIsSet("BENCH_CONTRACTS"))
        contracts = qEnvironmentVariableIntValue("BENCH_CONTRACTS");
    if (!onServer())
        return DataLocation::file(OfficeGenerator::benchmarkOffice(scratch, contracts));
    const DataLocation location = serverDatabase(contracts);
    Database db;
    if (!db.open(location))
        qFatal("opening %s: %s", qPrintable(location.displayName()), qPrintable(db.errorText()));
    // An office already holding contracts is reused as it stands, so the generation cost is paid
    // once per database.
    if (db.scalar(Sql::countAll(QStringLiteral("contract"))).toInt() > 0)
        return location;
    fprintf(stderr, "generating %d contracts on %s ...\n", contracts, qPrintable(location.displayName()));
    const double started = wallTime();
    OfficeGenerator::Options options;
    options.contracts = contracts;
    if (!OfficeGenerator::generate(db, options))
        qFatal("generating the office: %s", qPrintable(db.errorText()));
    // The server's statistics and visibility map, as a working office has them (counts read
    // the indexes alone only then).
    ServerConnection bare(location);
    if (!bare.exec("VACUUM ANALYZE"))
        qFatal("VACUUM ANALYZE: %s", bare.errorText().constData());
    fprintf(stderr, "generated in %.1f s\n", wallTime() - started);
    return location;
}

double processorTime(qint64 backend)
{
    const double own = seconds(CLOCK_THREAD_CPUTIME_ID);
    // SQLite runs inside this thread, so its time is already counted; a server's backend adds its
    // own, so 0.2 s here and 0.5 s on the backend give 0.7 s.
    return backend > 0 ? own + processSeconds(backend) : own;
}

// A monotonic clock, so changes to the system clock do not bend the generation time reported.
double wallTime() { return seconds(CLOCK_MONOTONIC); }

}  // namespace BenchStore
