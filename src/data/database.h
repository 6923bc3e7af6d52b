// The database file of a data folder, "davivedo.db": one SQLite connection with write-ahead
// logging, full synchronisation and a 5 s busy timeout, so every committed write is on disk
// when it returns and the diary program can work on the same file at once. Opening a folder
// creates it, and the schema, when they are missing. Failures leave their text in errorText().
#pragma once
#include "data/statementcache.h"

#include <QList>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>

class DataTable;

class Database
{
public:
    static constexpr int BusyTimeoutMs = 5000;
    static constexpr int CacheKiB = 16384;
    static QString fileName() { return QStringLiteral("davivedo.db"); }

    Database();
    ~Database();
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    // Opens (creating when missing) the database of the folder and brings its schema up to date.
    bool open(const QString &dataFolder);
    void close();
    // Writes every committed page of the log into the database file and empties the log, so that
    // a copy of the file alone holds all the data. False when a reader held part of it back.
    bool checkpoint();
    bool isOpen() const { return m_db.isValid() && m_db.isOpen(); }
    QString folder() const { return m_folder; }
    QString filePath() const;
    QString errorText() const { return m_error; }

    // Runs one statement with its bound values; `query` (when given) keeps the result.
    bool exec(const QString &sql, const QVariantList &values = {}, QSqlQuery *query = nullptr);
    // The first column of the first row, or a null value (and false in *ok) on failure.
    QVariant scalar(const QString &sql, const QVariantList &values = {}, bool *ok = nullptr);
    // The statements prepared once on the SQLite connection itself, for reads that run often
    // (see statementcache.h): `CachedStatement rows(db.statements(), sql, values)`.
    StatementCache &statements() { return m_statements; }

    // Transactions nest: the outermost one holds the write lock, inner ones are savepoints.
    bool begin();
    bool commit();
    void rollback();
    int transactionDepth() const { return m_depth; }

    // Tables of the table layer open on this database, told when the rules change rows
    // behind their back.
    void attach(DataTable *table);
    void detach(DataTable *table);
    QList<DataTable *> openTables(const QString &name) const;

    // Sets the error text the caller will see.
    void setError(const QString &text) { m_error = text; }
    QSqlDatabase connection() const { return m_db; }

private:
    bool configure();
    QSqlDatabase m_db;
    StatementCache m_statements;
    QString m_connectionName;
    QString m_folder;
    QString m_error;
    int m_depth = 0;
    QList<DataTable *> m_tables;
};

// A transaction that rolls back unless committed.
class Transaction
{
public:
    explicit Transaction(Database &db) : m_db(db), m_open(db.begin()) {}
    ~Transaction() { if (m_open) m_db.rollback(); }
    bool isOpen() const { return m_open; }
    bool commit()
    {
        if (!m_open)
            return false;
        m_open = false;
        return m_db.commit();
    }

private:
    Database &m_db;
    bool m_open;
};
