// The database file of a data folder, "davivedo.db": one SQLite connection with write-ahead
// logging, full synchronisation and a 5 s busy timeout, so every committed write is on disk
// when it returns and the diary program can work on the same file at once. Opening a folder
// creates it, and the schema, when they are missing. Failures leave their text in errorText().
// The office's data may live on a PostgreSQL server instead (DataLocation): one connection
// through Qt's driver, the same schema and statements in the server's spelling (sqltext.h).
#pragma once
#include "common/datalocation.h"
#include "data/sqltext.h"
#include "data/statementcache.h"

#include <QList>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>

class DataTable;

// What tells a reader whether rows may have changed since it last looked: equal stamps mean
// nothing was written in between. On the file, SQLite's count of commits by other connections
// (any program, any table) and this connection's count of rows written; on the server, the
// table's own count of writing statements, every desk's (this one's included).
struct ChangeStamp
{
    qint64 others = -1;
    qint64 own = -1;
    QString failure;  // why it could not be read, in Korean (the office server out of reach)
    bool isValid() const { return others >= 0 && own >= 0; }
    bool operator==(const ChangeStamp &other) const { return others == other.others && own == other.own; }
};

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

    // Whether opening may make a new office. A missing or empty data file is never silently
    // taken for a new office by the program: it opens with Never, and makes one (Fresh) only on
    // a first start or when the person has said so.
    enum class Creation {
        IfMissing,  // folder and file made when missing; an existing file without tables refused
        Never,      // the folder and a file with the office's tables must be there
        Fresh       // a new office here, also over an existing empty file
    };
    // Why the last open failed, for the person (see problemText()).
    enum class Problem { None, NoFolder, NoFile, EmptyFile, ReadOnly, Damaged, NotDatabase, NewerSchema, Other };

    // Opens the database of the folder and brings its schema up to date.
    bool open(const QString &dataFolder, Creation creation = Creation::IfMissing);
    // Opens the data where the location says: a folder's file, or the office server. A server
    // that wants a password libpq did not find in the password file asks for it once per run
    // (through Ui) and keeps it in memory only.
    bool open(const DataLocation &location, Creation creation = Creation::IfMissing);
    // Connects to the server of the location and closes the connection again, touching no table:
    // whether the settings reach it (a password asked as open() asks it). *holdsOffice tells
    // whether the database has the office's tables. On failure, problemText() says why.
    bool testServer(const DataLocation &location, bool *holdsOffice);
    // Connects to the server of the location and leaves its tables as they are, neither making
    // nor migrating an office there (an office's rows are copied into an empty database so,
    // see RowCopy). A password is asked as open() asks it; on failure problemText() says why.
    bool connectServer(const DataLocation &location);
    DataLocation location() const { return m_location; }
    bool isServer() const { return m_location.isServer(); }
    SqlDialect dialect() const { return isServer() ? SqlDialect::PostgreSQL : SqlDialect::SQLite; }
    // The data file, or the server's database as the person reads it.
    QString placeName() const { return isServer() ? m_location.displayName() : filePath(); }
    void close();
    // Writes every committed page of the log into the database file and empties the log, so that
    // a copy of the file alone holds all the data. False when a reader held part of it back.
    bool checkpoint();
    // Gives the memory the page cache holds beyond the pages in use, and the heap's free
    // pages, back to the system: a list stays open all day, and the pages a count or a search
    // read would otherwise stay resident until the program ends.
    void releaseSpareMemory();
    // The office server stays open while its connection is lost: the next statement opens it
    // again (see StatementCache::setReopen).
    bool isOpen() const { return m_db.isValid() && (m_db.isOpen() || m_statements.isServer()); }
    QString folder() const { return m_folder; }
    QString filePath() const;
    // A folder of this computer for the program's private working files of this office (a copy
    // of a backup being restored): the data folder, or the temporary folder when the data is
    // on the office server.
    QString workFolder() const;
    // The bytes the office takes on this computer's drive: the data file's size; 0 on the server.
    qint64 sizeOnDisk() const;
    QString errorText() const { return m_error; }
    Problem problem() const { return m_problem; }
    // The failed open in Korean: what happened to which file and what to do about it.
    QString problemText() const { return problemText(m_problem, m_error); }
    QString problemText(Problem problem, const QString &detail) const;
    // What the connection's last failure says of the file (Damaged, NotDatabase, ReadOnly or
    // Other), for a failure met after the open, while reading the first tables.
    Problem problemOfLastFailure() const;
    // SQLite's extended result code of the last failure (0 when the failure was not SQLite's).
    int errorCode() const { return m_code; }
    // Whether the last failure was a duplicate key (a number another desk took meanwhile).
    bool lastFailureWasDuplicate() const;
    // Whether the last failure was the office server's connection lost, or not to be opened
    // again (the server restarting, the network down); errorText() then says so in Korean.
    bool lastFailureWasLostServer() const;
    // Whether the last failure was an insert that the database took without storing a row (a
    // rule of its own, a trigger, dropped it).
    bool lastFailureWasRowNotStored() const { return m_rowNotStored; }
    // The last damage met while reading or writing the data file since it was opened, in
    // Korean with the file named and what to do (empty when none was met).
    QString damageText() const { return m_statements.damageText(); }

    // Runs one statement with its bound values; `query` (when given) keeps the result.
    bool exec(const QString &sql, const QVariantList &values = {}, QSqlQuery *query = nullptr);
    // Inserts a row (an insertRow or insertNumberedRow statement of this database's dialect);
    // *rowId gets its id (on the server from the insert's own answer: in a numbered table the
    // row id is its Recno, as stored).
    bool insert(const QString &sql, const QVariantList &values, qint64 *rowId = nullptr);
    // Runs a statement that writes rows; *rows gets how many it wrote.
    bool write(const QString &sql, const QVariantList &values, int *rows);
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
    // Whether the table may have changed: one small read (an invalid stamp when it failed).
    ChangeStamp changeStamp(const TableDef &table);

    // Keeps other desks from numbering rows of the table until this transaction ends (the
    // server; on the file the transaction's write lock does it already).
    bool lockNumbering(const TableDef &table);
    // begin() and lockNumbering() (in one exchange with the server for the outermost
    // transaction), then *largest gets the table's largest Recno (null when it has no rows).
    // False, with nothing begun, on failure.
    bool beginNumbering(const TableDef &table, QVariant *largest);

    // Tables of the table layer open on this database, told when the rules change rows
    // behind their back.
    void attach(DataTable *table);
    void detach(DataTable *table);
    QList<DataTable *> openTables(const QString &name) const;

    // Sets the error text the caller will see.
    void setError(const QString &text)
    {
        m_error = text;
        m_code = 0;
        m_sqlState.clear();
        m_rowNotStored = false;
    }
    QSqlDatabase connection() const { return m_db; }

private:
    void startOver(const DataLocation &location);
    bool openServer(Creation creation);
    bool connectWithPassword();
    int connectAndCountTables(const DataLocation &location);
    bool configure();
    bool openFailed(Problem problem, const QString &text);
    void setAsideLeftoverLog();
    void takeError(const QString &text, const QString &sqlState = {});
    bool reopenServer(QString *why);
    bool rowNotStored();
    bool setServerConnection();
    bool execOnServer(const QString &sql, const QVariantList &values, QSqlQuery &q);
    QSqlDatabase m_db;
    StatementCache m_statements;
    QString m_connectionName;
    QString m_folder;
    DataLocation m_location;
    QString m_error;
    int m_code = 0;
    QString m_sqlState;  // the server's SQLSTATE of the last failure
    Problem m_problem = Problem::None;
    bool m_rowNotStored = false;
    int m_depth = 0;
    QList<DataTable *> m_tables;
};

// A transaction that rolls back unless committed.
class Transaction
{
public:
    explicit Transaction(Database &db) : m_db(db), m_open(db.begin()) {}
    // A transaction that numbers a new row of the table: *largest gets its largest Recno.
    Transaction(Database &db, const TableDef &numbered, QVariant *largest)
        : m_db(db), m_open(db.beginNumbering(numbered, largest)) {}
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
