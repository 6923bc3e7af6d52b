// Rows of a data file (the office's own, or a kept backup) copied into the office server's
// database inside the caller's transaction, and checked: each table's rows are read on both
// sides in row-id order and summed up in one canonical form (a Tally), so the copy is known to
// hold every value the file holds, whole numbers, real numbers, text, empty text and NULL each
// as itself. Moving a whole office onto an empty server database is built on it, and so is the
// restore of a family from a backup into the server.
#pragma once
#include <QByteArray>
#include <QCryptographicHash>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>
#include <optional>

class Database;
class SqliteFile;
struct TableDef;

namespace RowCopy {

// A table's rows summed up: their number and a checksum over every value in a canonical text
// (its kind and its value), the same whichever engine read it.
class Tally
{
public:
    void add(const QVariantList &row);
    qint64 rows() const { return m_rows; }
    QByteArray checksum() const { return m_hash.result().toHex(); }
    bool operator==(const Tally &other) const { return m_rows == other.m_rows && checksum() == other.checksum(); }

private:
    qint64 m_rows = 0;
    QCryptographicHash m_hash{QCryptographicHash::Sha256};
};

// The rows of one table that a copy takes.
struct TableRows
{
    const TableDef *table = nullptr;
    QStringList columns;              // the columns copied and compared, as the schema names them
    std::optional<QString> contName;  // only the rows of this ContName code; every row without one
    // The row id of a table without Recno kept too (a whole office moved keeps its identities;
    // a restore lets the server number the rows it adds, as the file's restore does).
    bool keepRowIds = false;
};

// The table's columns that the file's table has too, as the schema names them, in the schema's
// order; empty when the file has no such table.
QStringList sharedColumns(SqliteFile &file, const TableDef &table);
// The table's columns among `present` (names compared without case), as the schema names them.
QStringList columnsIn(const TableDef &table, const QStringList &present);

// The check of a file before anything is read from it: SQLite's integrity check passes and it
// has every table named. False with the reason in Korean.
bool checkFile(SqliteFile &file, const QStringList &tables, QString *error);

// The rows summed up as the file holds them, or as the server holds them.
bool tally(SqliteFile &file, const TableRows &rows, Tally *result, QString *error);
bool tally(Database &db, const TableRows &rows, Tally *result, QString *error);

// Inserts the file's rows into the server's table with bound values, a batch at a time, then
// reads them back from the server and compares number and checksum. Runs inside the caller's
// transaction on the server; false with the reason in Korean (the caller rolls back).
// `inserted` is told the rows inserted so far after each batch.
using RowsSoFar = std::function<void(qint64 rows)>;
bool copyRows(SqliteFile &from, Database &to, const TableRows &rows, QString *error, const RowsSoFar &inserted = {});
// The same after deleting the server's rows of the table (those of the ContName, or all).
bool replaceRows(SqliteFile &from, Database &to, const TableRows &rows, QString *error, const RowsSoFar &inserted = {});

// Where the copy of a whole office has got to: the table being copied and its rows so far, the
// tables finished before it and the number of tables; `finished` once the table is copied and
// checked (its rows then all it has). Told once before the file is checked too (no table yet).
struct Step
{
    QString table;
    qint64 rows = 0;
    int tablesDone = 0;
    int tables = 0;
    bool finished = false;
};
using Progress = std::function<void(const Step &step)>;

// Copies the office of the data file `dataFile` into the server database `server` is connected
// to (Database::connectServer), which must be empty: no table at all in its schema, not
// even an empty office's. In one server transaction the tables are made from the schema as for
// a new office, every table's rows copied and checked, and the numbering of tables without
// Recno set past the copied rows; the file is read in one snapshot. False with the reason in
// Korean; the server database is then left as it was.
bool copyOffice(const QString &dataFile, Database &server, const Progress &progress, QString *error);

}
