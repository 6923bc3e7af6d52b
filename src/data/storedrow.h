// The values of one row as SQLite (or the office server) handed them over, copied out of the
// statement in one piece when the row is read (numbers as they are, texts as their UTF-8 bytes
// side by side). Each value becomes the QVariant the table layer works with on its first use and
// is kept, so a list that shows ten of a contract's sixty columns turns only those ten into Qt
// values, and copies of a record share the work. Rows belong to the thread that reads them, as
// the rest of the table layer does.
#pragma once
#include <QByteArray>
#include <QVariant>
#include <QVariantList>
#include <memory>
#include <vector>

struct sqlite3_stmt;

class StoredRow
{
public:
    // Copies `count` columns from `first` on of the statement's current row.
    static std::shared_ptr<const StoredRow> read(sqlite3_stmt *statement, int first, int count);
    // One value of a row as another source hands it over (the office server's answer), in the
    // forms SQLite has: numbers as they are, texts and blobs as their bytes (valid until the row
    // is made of them).
    struct Piece
    {
        enum Kind { Null, Integer, Real, Text, Blob };
        Kind kind = Null;
        qint64 integer = 0;
        double real = 0;
        QByteArrayView bytes;
    };
    // A row of these pieces, copied as read() copies a statement's row.
    static std::shared_ptr<const StoredRow> fromPieces(const Piece *pieces, int count);
    // One piece as the table layer keeps it (as value() gives it).
    static QVariant valueOf(const Piece &piece);

    int size() const { return int(m_cells.size()); }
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
