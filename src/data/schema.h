// The description of every table of the data folder: its fields with their kinds and widths,
// its orders and its keys. The database is created from it, the table layer converts values by
// it, and editors limit typing by the widths kept here.
#pragma once
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// Kinds of stored fields, named by the letters the field lists use.
enum class FieldKind {
    Alpha,     // A n: text of at most n CP949 bytes (limited where it is typed, never cut)
    Number,    // N: floating-point number (Recno: whole number)
    Date,      // D: a day, stored as "YYYY-MM-DD" or NULL
    Short,     // S: small whole number
    Memo,      // M n: text of any length
    Logical,   // L: yes/no, stored as 0 or 1
    Long,      // I: whole number
    Timestamp  // T: date and time, stored as "YYYY-MM-DD HH:MM:SS" or NULL
};

struct FieldDef
{
    QString name;
    FieldKind kind = FieldKind::Alpha;
    int width = 0;  // CP949 bytes for Alpha (and the stored part of Memo); 0 otherwise
    // Display format of grids and labels, e.g. "###,###,###,##0"; empty for none.
    QString format;
};

// One part of an order: a field, its direction and whether text compares without case.
struct OrderPart
{
    QString field;
    bool descending = false;
    bool noCase = false;
};

// A secondary order. Rows with equal keys follow the table's tie-breaker (Recno, or the row
// id where a table has no record number) in the direction of the last part.
struct OrderDef
{
    QString name;    // "idx1" ...; empty for the table's natural order
    QList<OrderPart> parts;
    QString index;   // name of the SQLite index serving it (a descending order shares the
                     // ascending order's index, which SQLite reads backwards)
};

struct TableDef
{
    QString name;        // SQL table name, as the program names it
    QString component;   // TB_ name of the data module
    QList<FieldDef> fields;
    QStringList computed;      // display fields computed from the row (Count, ReqGubun, ...)
    QList<OrderDef> orders;
    QString defaultOrder;      // order a table opens in
    // Recno is the row's identity and numbered MAX+1 before each insert.
    bool numbered = false;
    // The ContName code all rows of a contract family carry ("1" contract ...); empty when
    // the table is no family reached by that code.
    QString familyCode;
    // Confirmation details: UNIQUE (Recno, ContName), deleted with their parent row.
    bool confirmationDetail = false;
    // Text primary key (the diary's day); empty for none.
    QString textKey;

    int indexOf(const QString &field) const;  // case-insensitive; -1 when absent
    // Field places by their exact names, made once for the schema's own tables: lists and
    // prints look fields up by name for every cell.
    QHash<QString, int> exactIndex;
    void indexFields();
    const FieldDef *field(const QString &name) const;
    const OrderDef *order(const QString &name) const;
    bool hasField(const QString &name) const { return indexOf(name) >= 0; }
    // The column that breaks ties and identifies a row in SQL: "Recno" or "rowid".
    QString identity() const { return numbered ? QStringLiteral("Recno") : QStringLiteral("rowid"); }
};

namespace Schema {
// Version of the schema that the migrations bring a database file to.
int version();
// Every table, in the order they are created.
const QList<TableDef> &tables();
// The table of that name (case-insensitive), or nullptr.
const TableDef *table(const QString &name);
// A table's name as callers write it, bare and in lower case: "contract" for "contract",
// "contract.DB" and the data module's "TB_Contract" (Schema::table finds it).
QString bareTableName(const QString &name);
// The family table whose rows carry that ContName code, or nullptr ("1" contract ...).
const TableDef *familyOf(const QString &contName);
// Width in CP949 bytes of a text field (0 when the field has none or does not exist), for
// editors that limit typing.
int fieldWidth(const QString &table, const QString &field);
// Parses a field list written as "Recno N, Single A1, Spccont M240, ...".
QList<FieldDef> parseFields(const QString &list);
// The SQL column type of a field: INTEGER, REAL or TEXT.
QString sqlType(const FieldDef &field);
}
