// Every SQL statement of the program, in one place. Names of tables and fields come only from
// the schema description; every value is a bound parameter ("?"), never part of the text.
// The statements are plain SQL written for SQLite; on the office server (PostgreSQL) the schema,
// the set-up and the transactions have texts of their own (the Dialect arguments), and the few
// SQLite spellings of the reads (NOCASE, instr) are turned into the server's by forServer().
// Every table has a "rowid" column there too, so the reads name rows the same way.
#pragma once
#include "data/rowfilter.h"
#include "data/schema.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

// A statement with its bound values.
struct SqlStatement
{
    QString text;
    QVariantList values;
};

enum class SqlDialect { SQLite, PostgreSQL };

namespace Sql {
using Dialect = SqlDialect;
// Identifier quoting, for names taken from the schema description.
QString quoted(const QString &identifier);

// SQLite connection set-up.
QString walMode();          // PRAGMA journal_mode=WAL
QString fullSync();         // PRAGMA synchronous=FULL
QString busyTimeout(int milliseconds);
QString cacheSize(int kibibytes);  // PRAGMA cache_size=-N
QString dataVersion();      // PRAGMA data_version: moves with every commit of another connection
QString userVersion(Dialect dialect = Dialect::SQLite);
// The number of the office's tables in the file or database (0 for an empty or new one).
QString tableCount(Dialect dialect = Dialect::SQLite);
QString setUserVersion(int version, Dialect dialect = Dialect::SQLite);
// The server keeps the schema version in a table of its own (SQLite in the file's header).
QString createVersionTable();

// The server's count of writes per table, so that a desk can tell cheaply whether any desk
// changed a table since it last looked (the file has SQLite's data_version for that): a table
// of counters, the function that bumps one, and per table a trigger that runs it once for
// every statement that writes the table. The counter is bumped inside the writing transaction,
// so readers see it change exactly when the rows do.
QStringList createChangeCounters();
QString countChanges(const TableDef &table);
// The table's counter (? = table name); 0 before its first write.
QString tableChanges();

// The server's own spelling of a statement written for SQLite: NOCASE comparisons and orders
// become comparisons of lower(...) (the server's columns compare byte by byte, "C", and lower()
// folds ASCII letters only there, as NOCASE does), instr() becomes strpos(), and a bare
// parameter whose type the server cannot infer gets one.
QString forServer(const QString &sqliteText);
// Takes the server's lock of a table's numbering for the rest of the transaction
// (? = lock key, see numberingLockKey).
QString lockNumbering();
qint64 numberingLockKey(const TableDef &table);
// The server's transaction begun with the lock of a table's numbering already taken: one text
// of two statements, run without values.
QString beginWithNumberingLock(const TableDef &table);
// The lock key of the schema's migrations.
inline constexpr qint64 MigrationLockKey = 0x6461766900000000;
// The server's error code of a duplicate key.
inline constexpr auto UniqueViolation = "23505";

// Transactions: the outermost takes the write lock at once (so a reader never has to upgrade
// and fail), nested ones are savepoints.
QString beginImmediate(Dialect dialect = Dialect::SQLite);
QString commit();
QString rollback();
QString savepoint(int depth);
QString release(int depth);
QString rollbackTo(int depth);

// Schema.
QString createTable(const TableDef &table, Dialect dialect = Dialect::SQLite);
QStringList createIndexes(const TableDef &table, Dialect dialect = Dialect::SQLite);
// Adds a field of the schema's table to a table made before the field was there.
QString addColumn(const TableDef &table, const QString &field, Dialect dialect = Dialect::SQLite);
QString tableExists(Dialect dialect = Dialect::SQLite);  // ? = table name
// A table's columns, the name in the second column of each row, in their order.
QString tableColumns(const QString &table);  // SQLite's
SqlStatement tableColumns(const QString &table, Dialect dialect);
QString dropTable(const QString &table);
QString renameTable(const QString &from, const QString &to);

// The order of a table as an ORDER BY clause; `reversed` turns every direction round.
QString orderBy(const TableDef &table, const OrderDef *order, bool reversed = false);
// The WHERE clause (without the keyword; "1=1" when empty) of a filter.
SqlStatement where(const TableDef &table, const RowFilter &filter);
// Rows that come before the row with these key values (the order's fields, then the identity)
// in that order; `reversed` gives the rows that come after it.
SqlStatement before(const TableDef &table, const OrderDef *order, const QVariantList &key,
                    bool reversed = false);

// Rows.
SqlStatement selectRows(const TableDef &table, const OrderDef *order, const SqlStatement &condition,
                        int limit = -1, int offset = 0, bool reversed = false);
SqlStatement countRows(const TableDef &table, const SqlStatement &condition);
// 1 when any row meets the condition, else 0: stops at the first one, in no order.
SqlStatement anyRow(const TableDef &table, const SqlStatement &condition);
QString selectByIdentity(const TableDef &table);   // ? = identity
// The condition narrowed to the one row of that row id (? = row id, after the condition's).
SqlStatement withRowId(const SqlStatement &condition, qint64 rowId);
// The same, locking the row until the transaction ends (the server; SQLite's write lock
// already covers the whole file).
QString selectByIdentityForUpdate(const TableDef &table);
QString maxRecno(const TableDef &table);
// On the server it answers with the new row's id.
QString insertRow(const TableDef &table, const QStringList &fields, Dialect dialect = Dialect::SQLite);
// The server's insert of a numbered row that takes its Recno itself: the value given for Recno
// when it is beyond every stored number, else the next free one; answers the row's id, which is
// the Recno it took.
QString insertNumberedRow(const TableDef &table, const QStringList &fields);
QString updateRow(const TableDef &table, const QStringList &fields);  // values, then identity
QString deleteRow(const TableDef &table);           // ? = identity

// Rules of the data module.
QString deleteDetailRows(const TableDef &detail);   // ? = Recno, ContName
QString markChecklistSaved(const TableDef &family); // ? = "Y", Recno, ContName
QString countAll(const QString &table);
QString setInfoVersion();                           // ? = version text
QString copyRowsByPosition(const QString &from, const QStringList &fromColumns,
                           const QString &to, const QStringList &toColumns);

// Lists. The rows after the row with these key values (the order's field, then the identity)
// as ranges an index seeks to, in the sequence they follow one another in the order; each is
// read in the order itself. `reversed` gives the rows before it, nearest first (read each
// range reversed). Empty for an order of more than one part or a row without identity.
QList<SqlStatement> rangesAfter(const TableDef &table, const OrderDef *order, const QVariantList &key,
                                bool reversed = false);
// A select of the row id and some fields only (a list reads just the columns it shows).
SqlStatement selectFields(const TableDef &table, const QStringList &fields, const OrderDef *order,
                          const SqlStatement &condition, int limit, int offset = 0, bool reversed = false);
}
