// A row's values as SQLite or the office server gave them; see storedrow.h.
#include "data/storedrow.h"

#include <QString>
#include <QVarLengthArray>
#include <sqlite3.h>

// Builds one Piece per column of the statement's current row, texts and blobs as views into
// SQLite's own buffers, and hands them to fromPieces, which copies them before this returns. Up to
// 128 columns the pieces stay on the stack.
StoredRowPtr StoredRow::read(sqlite3_stmt *statement, int first, int count)
{
    // Texts and blobs stay where SQLite keeps them until the next step, long enough to copy.
    QVarLengthArray<Piece, 128> pieces(count);
    for (int i = 0; i < count; ++i) {
        Piece &piece = pieces[i];
        const int column = first + i;
        // The storage class is asked first, and each case then calls only the accessor that
        // matches it, so SQLite has no conversion to make.
        switch (sqlite3_column_type(statement, column)) {
        case SQLITE_INTEGER:
            piece.kind = Piece::Integer;
            piece.integer = sqlite3_column_int64(statement, column);
            break;
        case SQLITE_FLOAT:
            piece.kind = Piece::Real;
            piece.real = sqlite3_column_double(statement, column);
            break;
        case SQLITE_NULL:
            piece.kind = Piece::Null;
            break;
        case SQLITE_BLOB:
            piece.kind = Piece::Blob;
            // A zero-length blob comes back as a null pointer with size 0, and fromPieces copies
            // nothing for it.
            piece.bytes = QByteArrayView(static_cast<const char *>(sqlite3_column_blob(statement, column)),
                                         sqlite3_column_bytes(statement, column));
            break;
        default:  // text, as stored (UTF-8)
            piece.kind = Piece::Text;
            piece.bytes = QByteArrayView(reinterpret_cast<const char *>(sqlite3_column_text(statement, column)),
                                         sqlite3_column_bytes(statement, column));
            break;
        }
    }
    return fromPieces(pieces.constData(), count);
}

// Works in two passes. The first adds up every text and blob size so m_bytes is allocated once;
// the second copies each one in at a running offset that its Cell keeps. Example: Text "ab",
// Integer 5 and a 3-byte Blob give a 5-byte buffer, with the text at offset 0 size 2 and the blob
// at offset 2 size 3.
StoredRowPtr StoredRow::fromPieces(const Piece *pieces, int count)
{
    auto row = std::make_shared<StoredRow>();
    row->m_cells.resize(size_t(count));
    qsizetype bytes = 0;
    for (int i = 0; i < count; ++i)
        bytes += pieces[i].bytes.size();
    // Every text and blob of the row in one buffer.
    row->m_bytes.resize(bytes);
    char *out = row->m_bytes.data();
    qsizetype offset = 0;
    for (int i = 0; i < count; ++i) {
        const Piece &piece = pieces[i];
        Cell &cell = row->m_cells[size_t(i)];
        // integer shares the union with real and offset, so zeroing it clears a NULL cell, and
        // size stays 0 for every cell that is not text or blob.
        cell.size = 0;
        cell.integer = 0;
        switch (piece.kind) {
        case Piece::Integer:
            cell.type = SQLITE_INTEGER;
            cell.integer = piece.integer;
            break;
        case Piece::Real:
            cell.type = SQLITE_FLOAT;
            cell.real = piece.real;
            break;
        case Piece::Null:
            cell.type = SQLITE_NULL;
            break;
        case Piece::Text:
        case Piece::Blob:
            cell.type = piece.kind == Piece::Text ? SQLITE_TEXT : SQLITE_BLOB;
            cell.size = int(piece.bytes.size());
            cell.offset = offset;
            // The guard skips empty pieces, whose data pointer may be null.
            if (cell.size > 0)
                memcpy(out + offset, piece.bytes.data(), size_t(cell.size));
            offset += cell.size;
            break;
        }
    }
    return row;
}

QVariant StoredRow::valueOf(const Piece &piece)
{
    switch (piece.kind) {
    case Piece::Integer:
        return QVariant(piece.integer);
    case Piece::Real:
        return QVariant(piece.real);
    case Piece::Null:
        // A typed null QVariant is still valid, which is how converted() tells a NULL already
        // converted from a slot not converted yet.
        return QVariant(QMetaType::fromType<QString>());
    case Piece::Blob:
        return QVariant(piece.bytes.toByteArray());
    case Piece::Text:
        break;
    }
    // UTF-8 to the QString in one step; an empty text stays an empty, not a null, text.
    const QString text = QString::fromUtf8(piece.bytes);
    return QVariant(text.isNull() ? QString::fromLatin1("", 0) : text);
}

// Rebuilds a Piece from the Cell, with a text or blob as a view into m_bytes at its offset, so
// stored values and server pieces convert through the same valueOf. A NULL cell leaves the Piece
// at its default kind.
QVariant StoredRow::convert(const Cell &cell) const
{
    Piece piece;
    switch (cell.type) {
    case SQLITE_INTEGER:
        piece.kind = Piece::Integer;
        piece.integer = cell.integer;
        break;
    case SQLITE_FLOAT:
        piece.kind = Piece::Real;
        piece.real = cell.real;
        break;
    case SQLITE_NULL:
        break;
    default:
        piece.kind = cell.type == SQLITE_BLOB ? Piece::Blob : Piece::Text;
        piece.bytes = QByteArrayView(m_bytes.constData() + cell.offset, cell.size);
        break;
    }
    return valueOf(piece);
}

// Sizes the cache to the row on the first call, then converts each slot once and serves it from
// then on; the index must be in range.
const QVariant &StoredRow::converted(int index) const
{
    if (m_values.isEmpty())
        m_values.resize(size());
    QVariant &slot = m_values[index];
    if (!slot.isValid())
        slot = convert(m_cells[size_t(index)]);
    return slot;
}

QVariant StoredRow::value(int index) const
{
    // Any index out of range, negative ones included, gives an invalid QVariant and leaves the
    // cache untouched.
    return index >= 0 && index < size() ? converted(index) : QVariant();
}

const QVariantList &StoredRow::values() const
{
    // Forces every slot to convert so the returned list is complete; a row with no columns returns
    // the empty list.
    for (int i = 0; i < size(); ++i)
        converted(i);
    return m_values;
}
