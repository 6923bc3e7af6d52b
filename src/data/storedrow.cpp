// A row's values as SQLite gave them; see storedrow.h.
#include "data/storedrow.h"

#include <QString>
#include <QVarLengthArray>
#include <sqlite3.h>

StoredRowPtr StoredRow::read(sqlite3_stmt *statement, int first, int count)
{
    auto row = std::make_shared<StoredRow>();
    row->m_cells.resize(size_t(count));
    // Texts and blobs stay where SQLite keeps them until the next step; their bytes are then
    // copied into one buffer.
    QVarLengthArray<const char *, 128> pieces(count);
    qsizetype bytes = 0;
    for (int i = 0; i < count; ++i) {
        Cell &cell = row->m_cells[size_t(i)];
        const int column = first + i;
        cell.type = sqlite3_column_type(statement, column);
        cell.size = 0;
        cell.integer = 0;
        pieces[i] = nullptr;
        switch (cell.type) {
        case SQLITE_INTEGER:
            cell.integer = sqlite3_column_int64(statement, column);
            break;
        case SQLITE_FLOAT:
            cell.real = sqlite3_column_double(statement, column);
            break;
        case SQLITE_NULL:
            break;
        case SQLITE_BLOB:
            pieces[i] = static_cast<const char *>(sqlite3_column_blob(statement, column));
            cell.size = sqlite3_column_bytes(statement, column);
            break;
        default:  // text, as stored (UTF-8)
            pieces[i] = reinterpret_cast<const char *>(sqlite3_column_text(statement, column));
            cell.size = sqlite3_column_bytes(statement, column);
            break;
        }
        bytes += cell.size;
    }
    row->m_bytes.resize(bytes);
    char *out = row->m_bytes.data();
    qsizetype offset = 0;
    for (int i = 0; i < count; ++i) {
        Cell &cell = row->m_cells[size_t(i)];
        if (cell.type != SQLITE_TEXT && cell.type != SQLITE_BLOB)
            continue;
        if (cell.size > 0)
            memcpy(out + offset, pieces[i], size_t(cell.size));
        cell.offset = offset;
        offset += cell.size;
    }
    return row;
}

StoredRowPtr StoredRow::fromValues(QVariantList values)
{
    auto row = std::make_shared<StoredRow>();
    row->m_values = std::move(values);  // every one valid: nothing left to convert
    return row;
}

QVariant StoredRow::convert(const Cell &cell) const
{
    switch (cell.type) {
    case SQLITE_INTEGER:
        return QVariant(cell.integer);
    case SQLITE_FLOAT:
        return QVariant(cell.real);
    case SQLITE_NULL:
        return QVariant(QMetaType::fromType<QString>());
    case SQLITE_BLOB:
        return QVariant(QByteArray(m_bytes.constData() + cell.offset, cell.size));
    default:
        // UTF-8 to the QString in one step (an empty text stays an empty, not a null, text).
        return QVariant(QString::fromUtf8(QByteArrayView(m_bytes.constData() + cell.offset, cell.size)));
    }
}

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
    return index >= 0 && index < size() ? converted(index) : QVariant();
}

const QVariantList &StoredRow::values() const
{
    for (int i = 0; i < size(); ++i)
        converted(i);
    return m_values;
}
