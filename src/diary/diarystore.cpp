/*
 * Keeps the diary table, one row per date text, either in a local SQLite file or on a PostgreSQL
 * server, as the DataLocation chooses. open must come first: it registers or reuses the named Qt
 * connection, and every later call looks that connection up by name without opening it again. Each
 * public call clears m_error first, and a failure sets it through fail to a subject, such as the
 * file, date, SQL text or server name, plus the driver's message. save updates or inserts inside a
 * transaction, range reads dates in order, and the destructor closes and unregisters the
 * connection.
 */
#include "diary/diarystore.h"

#include "common/serverpassword.h"
#include "diary/diarymessages.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {
constexpr int BusyTimeoutMs = 5000;

// Only the local file path runs this. The primary key on Diarydate allows one row per date. On a
// server, openServer checks that the table exists instead of creating it.
const char *const CreateDiaryTable =
    "CREATE TABLE IF NOT EXISTS diary ("
    " Diarydate TEXT NOT NULL PRIMARY KEY,"
    " week TEXT,"
    " Memo1 TEXT, Memo2 TEXT, Memo3 TEXT, Memo4 TEXT)";

// The columns are read by position, so every SELECT that feeds this must list Diarydate, week,
// then Memo1 to Memo4, which sit at positions 2 to 5.
DiaryEntry entryFrom(const QSqlQuery &query)
{
    DiaryEntry entry;
    entry.diarydate = query.value(0).toString();
    entry.week = query.value(1).toString();
    for (int i = 0; i < 4; ++i)
        entry.memos[i] = query.value(2 + i).toString();
    return entry;
}
}

DiaryStore::DiaryStore(QString file, QString connectionName)
    : m_file(std::move(file)), m_connection(std::move(connectionName))
{
}

// The file name is appended straight to folder, so folder must already end in a separator. A
// server place has no file.
DiaryStore::DiaryStore(DataLocation place, QString connectionName)
    : m_file(place.isServer() ? QString() : place.folder + QStringLiteral("davivedo.db")),
      m_place(std::move(place)),
      m_connection(std::move(connectionName))
{
}

bool DiaryStore::openServer()
{
    // A connection already registered under this name is reused and only gets new settings.
    // Otherwise a PostgreSQL one is added.
    QSqlDatabase db = QSqlDatabase::contains(m_connection)
                          ? QSqlDatabase::database(m_connection, false)
                          : QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), m_connection);
    db.setHostName(m_place.host);
    db.setPort(m_place.port);
    db.setDatabaseName(m_place.database);
    db.setUserName(m_place.user);
    db.setConnectOptions(m_place.connectOptions());
    // A password the password file does not hold is asked once this run, as the office program asks it.
    QString error;
    const bool connected = ServerPassword::connect(
        m_place,
        [&](const QString &password) {
            db.setPassword(password);
            // The callback returns an empty string when the password opened the database, or else
            // the driver's error text.
            return db.open() ? QString() : db.lastError().text();
        },
        [](const QString &question) { return AskDiaryPassword(nullptr, question); }, &error);
    if (!connected)
        return fail(m_place.displayName(), error);
    // The office program makes the diary table with the office; without it this is no office.
    QSqlQuery query(db);
    // to_regclass yields NULL for a missing table, so the query returns false rather than failing.
    if (!query.exec(QStringLiteral("SELECT to_regclass('diary') IS NOT NULL")) || !query.next())
        return fail(m_place.displayName(), query.lastError().text());
    if (!query.value(0).toBool())
        return fail(m_place.displayName(), QStringLiteral("사무실 서버의 데이터베이스에 사무실 자료가 없습니다."));
    return true;
}

DiaryStore::~DiaryStore()
{
    // The QSqlDatabase handle made on the next line goes away at the end of that statement, so no
    // handle is left in use when removeDatabase runs.
    if (QSqlDatabase::contains(m_connection)) {
        QSqlDatabase::database(m_connection, false).close();
        QSqlDatabase::removeDatabase(m_connection);
    }
}

// Always returns false, so callers can write return fail(...). For example, a subject of x.db with
// a driver message of locked gives "x.db" and "locked" on two lines. An empty detail leaves only
// the subject.
bool DiaryStore::fail(const QString &what, const QString &detail)
{
    m_error = detail.isEmpty() ? what : what + QStringLiteral("\n") + detail;
    return false;
}

// A failure names the SQL text itself as the subject of the error.
bool DiaryStore::exec(const QString &sql)
{
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    if (!query.exec(sql))
        return fail(sql, query.lastError().text());
    return true;
}

bool DiaryStore::open()
{
    m_error.clear();
    if (m_place.isServer())
        return openServer();
    // Creates the file's folder first, since SQLite creates only the file.
    QDir().mkpath(QFileInfo(m_file).absolutePath());
    QSqlDatabase db = QSqlDatabase::contains(m_connection)
                          ? QSqlDatabase::database(m_connection, false)
                          : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    db.setDatabaseName(m_file);
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(BusyTimeoutMs));
    if (!db.open())
        return fail(m_file, db.lastError().text());
    // The steps run in order and stop at the first failure. WAL lets readers go on while one
    // connection writes, and synchronous FULL makes each commit reach the disk before it returns.
    return exec(QStringLiteral("PRAGMA busy_timeout=%1").arg(BusyTimeoutMs))
           && exec(QStringLiteral("PRAGMA journal_mode=WAL"))
           && exec(QStringLiteral("PRAGMA synchronous=FULL"))
           && exec(QString::fromLatin1(CreateDiaryTable));
}

// nullopt means either that no row exists or that the query failed. Only in the failure case is
// m_error non-empty.
std::optional<DiaryEntry> DiaryStore::find(const QString &diarydate)
{
    m_error.clear();
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.prepare(QStringLiteral(
        "SELECT Diarydate, week, Memo1, Memo2, Memo3, Memo4 FROM diary WHERE Diarydate = ?"));
    query.addBindValue(diarydate);
    if (!query.exec()) {
        fail(diarydate, query.lastError().text());
        return std::nullopt;
    }
    if (!query.next())
        return std::nullopt;
    return entryFrom(query);
}

bool DiaryStore::save(const DiaryEntry &entry)
{
    m_error.clear();
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    // Taking the write lock up front makes SQLite wait (busy timeout) for the office program
    // rather than fail half-way through a read that turns into a write.
    if (!exec(m_place.isServer() ? QStringLiteral("BEGIN") : QStringLiteral("BEGIN IMMEDIATE")))
        return false;
    QSqlQuery update(db);
    update.prepare(QStringLiteral(
        "UPDATE diary SET week = ?, Memo1 = ?, Memo2 = ?, Memo3 = ?, Memo4 = ? WHERE Diarydate = ?"));
    update.addBindValue(entry.week);
    for (const QString &memo : entry.memos)
        update.addBindValue(memo);
    update.addBindValue(entry.diarydate);
    bool ok = update.exec();
    QString problem = ok ? QString() : update.lastError().text();
    // An UPDATE that touches no row means the date is new, so it is inserted inside the same
    // transaction.
    if (ok && update.numRowsAffected() == 0) {
        QSqlQuery insert(db);
        insert.prepare(QStringLiteral(
            "INSERT INTO diary (Diarydate, week, Memo1, Memo2, Memo3, Memo4) VALUES (?, ?, ?, ?, ?, ?)"));
        insert.addBindValue(entry.diarydate);
        insert.addBindValue(entry.week);
        for (const QString &memo : entry.memos)
            insert.addBindValue(memo);
        ok = insert.exec();
        if (!ok)
            problem = insert.lastError().text();
    }
    // Releases the update statement before COMMIT or ROLLBACK runs.
    update.finish();
    if (!ok) {
        exec(QStringLiteral("ROLLBACK"));
        return fail(entry.diarydate, problem);
    }
    if (!exec(QStringLiteral("COMMIT"))) {
        // The ROLLBACK's exec could overwrite m_error, so the COMMIT's error is kept and put back.
        const QString error = m_error;
        exec(QStringLiteral("ROLLBACK"));
        m_error = error;
        return false;
    }
    return true;
}

// Both bounds are inclusive and are compared as text against Diarydate. A failed query gives an
// empty list with m_error set. An empty list with no error means no rows were found.
QList<DiaryEntry> DiaryStore::range(const QString &from, const QString &to)
{
    m_error.clear();
    QList<DiaryEntry> rows;
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.prepare(QStringLiteral(
        "SELECT Diarydate, week, Memo1, Memo2, Memo3, Memo4 FROM diary"
        " WHERE Diarydate >= ? AND Diarydate <= ? ORDER BY Diarydate"));
    query.addBindValue(from);
    query.addBindValue(to);
    if (!query.exec()) {
        fail(from + QStringLiteral(" - ") + to, query.lastError().text());
        return rows;
    }
    while (query.next())
        rows.append(entryFrom(query));
    return rows;
}

// Returns an empty string when the info table is missing, when a query fails, or when info has no
// row, and leaves m_error empty in each of these cases. Only the first row's brokerfirm is read.
QString DiaryStore::brokerFirm()
{
    m_error.clear();
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    // Alone (no office program yet) the file has no info table: the office name stays empty.
    const QString infoExists = m_place.isServer()
                                   ? QStringLiteral("SELECT 1 WHERE to_regclass('info') IS NOT NULL")
                                   : QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'info'");
    if (!query.exec(infoExists) || !query.next())
        return {};
    if (!query.exec(QStringLiteral("SELECT brokerfirm FROM info LIMIT 1")) || !query.next())
        return {};
    return query.value(0).toString();
}
