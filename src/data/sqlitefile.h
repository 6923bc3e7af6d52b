// A database file handled through a SQLite connection of its own (not the program's connection
// under Qt's driver): the backup's page copy and checks, and reading a data or backup file
// row by row with each value as SQLite holds it. Closed when it goes out of scope, so it may
// live on any thread.
#pragma once
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

struct sqlite3;
struct sqlite3_stmt;

class SqliteFile
{
public:
    SqliteFile() = default;
    ~SqliteFile();
    SqliteFile(const SqliteFile &) = delete;
    SqliteFile &operator=(const SqliteFile &) = delete;

    // Opens with SQLite's open flags; the program's busy timeout.
    bool open(const QString &name, int flags, QString *error);
    // Opens the file read-only as an unchanging file: no locks, and no log read or made beside
    // it (a kept backup, a fresh copy).
    bool openUnchanging(const QString &file, QString *error);
    // Opens the file read-only as it is now, its log read too (a live data file others write).
    bool openReadOnly(const QString &file, QString *error);
    sqlite3 *handle() const { return m_db; }

    // Runs a statement to its end; *values (when given) gets each row's first column.
    bool column(const QString &sql, QStringList *values, QString *error, const QVariantList &bound = {});
    // Runs a statement to its end; *first (when given) gets the first column of its first row.
    bool run(const QString &sql, QString *first, QString *error, const QVariantList &bound = {});
    // The connection's last failure as SQLite words it.
    bool fail(QString *error) const;

    // The rows of a statement, each value as SQLite holds it: a whole number, a real number,
    // text (empty text stays empty, not NULL), bytes, or a null QVariant for NULL.
    class Rows
    {
    public:
        Rows(SqliteFile &file, const QString &sql, const QVariantList &bound = {});
        ~Rows();
        Rows(const Rows &) = delete;
        Rows &operator=(const Rows &) = delete;
        bool next();
        QVariantList values() const;
        // False when the statement failed (before or while stepping); *error says why.
        bool ok(QString *error) const;

    private:
        SqliteFile &m_file;
        sqlite3_stmt *m_statement = nullptr;
        bool m_failed = false;
    };

private:
    sqlite3 *m_db = nullptr;
};
