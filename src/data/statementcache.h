// Reading straight from the SQLite connection under Qt's driver. Qt's driver has SQLite turn
// every text into UTF-16, copies it into a QVariant and copies that again on every value()
// call, and prepares each statement anew; for a page of contract rows that cost several times
// SQLite's own work. Here a statement is prepared once per SQL text (the text follows from the
// table, the order and the filter's shape; values are always bound, never part of it), kept
// until the database closes, and each value is converted once, from SQLite's own form to the
// QVariant the table layer keeps.
// On the office server the same is done through libpq on the connection of Qt's PostgreSQL
// driver: Qt's driver writes every value into the text of an EXECUTE and reads every column
// through a QVariant; here a statement is prepared once per connection and run with its values
// sent apart from the text, and the answer is read from libpq's own result.
#pragma once
#include "data/storedrow.h"

#include <QHash>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <functional>

struct FieldDef;
struct sqlite3;
struct sqlite3_stmt;
typedef struct pg_conn PGconn;      // libpq's
typedef struct pg_result PGresult;  // libpq's

// The prepared statements of one connection.
class StatementCache
{
public:
    StatementCache() = default;
    ~StatementCache() { clear(); }
    StatementCache(const StatementCache &) = delete;
    StatementCache &operator=(const StatementCache &) = delete;

    void setConnection(sqlite3 *connection);
    // The server's connection, the one Qt's driver holds (statements run through libpq on it,
    // between the driver's own, never leaving an answer behind); connection() is then null.
    void setServer(PGconn *connection);
    sqlite3 *connection() const { return m_connection; }
    // On the server, also while its connection is lost (a null one, until it is opened again).
    bool isServer() const { return m_onServer; }
    // Finalizes every statement and forgets the connection; it cannot close while one is left.
    void clear();
    // How many statements have been run through the cache on this connection (what a caller
    // that means to read little can check it did).
    quint64 statementsRun() const { return m_runs; }

    // Opens the server's connection again once it was lost (the server restarted, the network
    // dropped), set by the database that owns the connection: true when a new connection has
    // been set (setServer). It refuses while a transaction was under way, which went with the
    // connection and must be ended by its caller first.
    void setReopen(std::function<bool(QString *why)> reopen) { m_reopen = std::move(reopen); }
    // Whether the server's connection is known to be lost (or could not be opened again).
    bool serverLost() const;
    // Whether the server's connection is outside any transaction.
    bool serverIdle() const;
    // Opens a lost server connection again; false, with the reason, when it stays lost. A
    // connection the server closed while it lay idle is found lost here, before anything is sent.
    bool reopenIfLost(QString *why);
    // Whether a statement that failed as the connection was lost may run again on a new one,
    // nothing of it having taken effect: it was sent outside a transaction, and the server had
    // ended the session before it (it said so), or it only reads.
    static bool mayRunAgain(const QString &sql, const QString &sqlState);
    // Whether the server's SQLSTATE of a failure says that the session was lost.
    static bool isLostState(const QString &sqlState);
    // The SQLSTATE given to a failure on a lost connection that the server did not name one for.
    static QString lostState() { return QStringLiteral("08006"); }

    // Whether a failure with SQLite's extended result code means the file is damaged.
    static bool isDamage(int code);
    // Damage met while reading or writing the file, in Korean (empty when none was met).
    QString damageText() const { return m_damage; }
    void noteDamage(const QString &text) { m_damage = text; }

    // A value as the server's driver must be given it: the table layer's NULL (a null text,
    // as SQLite's path binds it) as a null value, the rest as it is.
    static QVariant serverValue(const QVariant &value);
    // A value the server's driver gave, in the form SQLite's path gives it (see value()).
    static QVariant fromServer(const QVariant &value);
    // The value the server keeps, read back in the form value() gives, when `sent` is written
    // into a column of the field's kind: known without asking when the server stores what was
    // sent unchanged (a text as a text, a whole number as a whole number, a number as a
    // number). False when only reading it back tells.
    static bool storedAsSent(const FieldDef &field, const QVariant &sent, QVariant *stored);

private:
    friend class CachedStatement;
    // Statements of many shapes are kept, but not without end (the keyset moves of the table
    // layer write NULL-aware texts that vary with the row).
    static constexpr int MaxStatements = 256;
    struct Entry
    {
        sqlite3_stmt *statement = nullptr;
        QByteArray serverName;  // of the statement prepared on the server
        bool inUse = false;
    };
    sqlite3_stmt *take(const QString &sql, bool *cached, QString *error);
    void giveBack(const QString &sql, sqlite3_stmt *statement, bool cached, bool failed);
    // The name of the server's prepared statement of the text, prepared now when it is new;
    // an empty name on failure (*result then holds the server's answer).
    QByteArray prepared(const QString &sql, PGresult **result);
    // A statement the server no longer runs (gone, or its answer's shape changed): prepared anew
    // the next time.
    void forgetOnServer(const QString &sql, bool deallocate);
    void dropForgotten();
    void makeRoom();

    sqlite3 *m_connection = nullptr;
    PGconn *m_server = nullptr;
    bool m_onServer = false;
    QHash<QString, Entry> m_entries;
    QList<QByteArray> m_forgotten;  // server statements still to deallocate
    std::function<bool(QString *why)> m_reopen;
    // A reopen that failed only after waiting (the server's computer off: each try waits for the
    // connect timeout) is not tried again for a while, so a list that looks every few seconds
    // does not hold the window up again and again; one refused at once may be tried at once.
    qint64 m_retryAfterMs = 0;  // since the epoch; 0: no wait
    QString m_lastReopenFailure;
    QString m_damage;
    quint64 m_serverNames = 0;
    quint64 m_runs = 0;
};

// One run of a statement: prepared (or taken from the cache), its values bound, stepped row by
// row; reset and handed back when it goes out of scope, so no read stays open behind the
// caller's back.
// The Korean words for a read or write that failed on a damaged data file, naming the file and
// what to do, and for one that failed as the office server's connection was lost or could not
// be opened again (the engine's own text follows in parentheses).
QString DamagedFileText(const QString &file, const QString &engineText);
QString LostServerText(const QString &engineText);

class CachedStatement
{
public:
    CachedStatement(StatementCache &cache, const QString &sql, const QVariantList &values);
    ~CachedStatement();
    CachedStatement(const CachedStatement &) = delete;
    CachedStatement &operator=(const CachedStatement &) = delete;

    // False when the statement could not be prepared or bound; errorText() tells why.
    bool isValid() const { return (m_statement != nullptr || m_result != nullptr) && m_error.isEmpty(); }
    QString errorText() const { return m_error; }
    // The server's SQLSTATE of the failure (empty on SQLite).
    QString sqlState() const { return m_sqlState; }
    // SQLite's extended result code of the failure (0 on the server).
    int errorCode() const { return m_code; }

    // Steps to the next row. False at the end and on failure (errorText() is then set).
    bool next();
    // Runs a statement that returns no rows (or whose rows are not wanted) to its end.
    bool run();

    int columnCount() const;
    // The rows a write changed.
    int rowsAffected() const;
    // A column of the current row as Qt's SQLite driver gives it: INTEGER as qint64, REAL as
    // double, TEXT as QString, BLOB as QByteArray, NULL as a null QString variant.
    QVariant value(int column) const;
    qint64 int64(int column) const;
    // A column's text as SQLite holds it (UTF-8), valid until the next step; a null view for
    // NULL. For a reader that makes its own text of it without a QVariant in between.
    QByteArrayView utf8(int column) const;
    // `count` columns from `first` on, copied out of the statement (see storedrow.h).
    StoredRowPtr row(int first, int count) const;

private:
    bool fail(const char *what);
    void runOnServer(const QVariantList &values);
    void execOnServer(const QVariantList &values);
    bool failOnServer();
    StatementCache &m_cache;
    QString m_sql;
    sqlite3_stmt *m_statement = nullptr;
    PGresult *m_result = nullptr;     // the server's whole answer
    int m_row = -1;                   // the server's current row
    mutable QByteArray m_serverUtf8;  // what utf8() last gave on the server
    QString m_sqlState;
    int m_code = 0;
    bool m_cached = false;
    bool m_failed = false;
    QString m_error;
};
