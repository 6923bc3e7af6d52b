// The values of one row as SQLite handed them over, copied out of the statement in one piece
// when the row is read (numbers as they are, texts as their UTF-8 bytes side by side). Each
// value becomes the QVariant the table layer works with on its first use and is kept, so a list
// that shows ten of a contract's sixty columns turns only those ten into Qt values, and copies
// of a record share the work. Rows belong to the thread that reads them, as the rest of the
// table layer does.
#pragma once
#include <QByteArray>
#include <QVariant>
#include <QVariantList>
#include <algorithm>
#include <memory>
#include <vector>

struct sqlite3_stmt;

class StoredRow
{
public:
    // Copies `count` columns from `first` on of the statement's current row.
    static std::shared_ptr<const StoredRow> read(sqlite3_stmt *statement, int first, int count);
    // A row whose values are already in the table layer's form (read from the office server).
    static std::shared_ptr<const StoredRow> fromValues(QVariantList values);

    int size() const { return int(std::max(m_cells.size(), size_t(m_values.size()))); }
    // The value as Qt's SQLite driver gives it: INTEGER as qint64, REAL as double, TEXT as
    // QString, BLOB as QByteArray, NULL as a null QString variant. A null QVariant past the end.
    QVariant value(int index) const;
    // Every value, converted.
    const QVariantList &values() const;

private:
    struct Cell
    {
        union {
            qint64 integer;
            double real;
            qsizetype offset;  // of a text or blob in m_bytes
        };
        int size;              // bytes of a text or blob
        int type;              // SQLite's storage class
    };
    QVariant convert(const Cell &cell) const;
    const QVariant &converted(int index) const;  // index in range

    std::vector<Cell> m_cells;
    QByteArray m_bytes;
    // Converted values; an invalid QVariant is one not converted yet (every converted value is
    // valid, NULL included).
    mutable QVariantList m_values;
};

using StoredRowPtr = std::shared_ptr<const StoredRow>;
