#include "lists/listmodel.h"

#include "data/database.h"
#include "data/fieldvalues.h"
#include "data/statementcache.h"

#include <QColor>

ListModel::ListModel(const ListDescription &description, DataTable &table, QObject *parent)
    : QAbstractTableModel(parent), m_desc(description), m_table(table)
{
    m_bold.setBold(true);
}

int ListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

int ListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_desc.columns.size());
}

void ListModel::setFont(const QFont &font)
{
    m_font = font;
    m_bold = font;
    m_bold.setBold(true);
}

void ListModel::refresh()
{
    beginResetModel();
    m_shown.clear();
    m_rows = m_table.isOpen() ? std::max(0, m_table.rowCount()) : 0;
    m_currentRow = -1;
    // The shown fields, the joint mark, the identity and the order's key (rows are read on
    // from the key of a row already read).
    const TableDef &def = m_table.def();
    m_fields.clear();
    m_fieldIndex.clear();
    auto add = [&](const QString &name) {
        const FieldDef *field = def.field(name);
        if (!field)
            return -1;
        if (const int known = int(m_fields.indexOf(field->name)); known >= 0)
            return known;
        m_fields << field->name;
        m_fieldIndex << def.indexOf(field->name);
        return int(m_fields.size()) - 1;
    };
    m_columnField.clear();
    for (const ListColumn &column : m_desc.columns) {
        const int field = add(column.field);
        m_columnField << (m_columnField.isEmpty() ? -1 : field);  // column 0 is "NO"
    }
    m_jointField = m_desc.jointField.isEmpty() ? -1 : add(m_desc.jointField);
    m_keyFields.clear();
    if (const OrderDef *order = def.order(m_table.order()))
        for (const OrderPart &part : order->parts)
            m_keyFields << add(part.field);
    m_keyFields << (def.numbered ? add(QStringLiteral("Recno")) : -1);
    endResetModel();
}

QVariantList ListModel::keyOf(const Record &row) const
{
    QVariantList key;
    if (const OrderDef *order = m_table.def().order(m_table.order()))
        for (const OrderPart &part : order->parts)
            key << row.stored(part.field);
    key << (m_table.def().numbered ? row.stored(QStringLiteral("Recno")) : QVariant(row.rowId()));
    return key;
}

QVariantList ListModel::keyOf(const ShownRow &row) const
{
    QVariantList key;
    for (const int field : m_keyFields)
        key << (field < 0 ? QVariant(row.rowId) : row.values.value(field));
    return key;
}

ListModel::ShownRow ListModel::fromRecord(const Record &record) const
{
    ShownRow row;
    row.rowId = record.rowId();
    for (const QString &field : m_fields)
        row.values << record.stored(field);
    return row;
}

QList<ListModel::ShownRow> ListModel::read(const SqlStatement &condition, int limit, int offset, bool reversed) const
{
    QList<ShownRow> rows;
    if (limit <= 0)
        return rows;
    const TableDef &def = m_table.def();
    const SqlStatement where = Sql::where(def, m_table.filter());
    const SqlStatement both{QStringLiteral("(%1) AND (%2)").arg(where.text, condition.text), where.values + condition.values};
    const SqlStatement select = Sql::selectFields(def, m_fields, def.order(m_table.order()), both, limit, offset, reversed);
    CachedStatement q(m_table.database().statements(), select.text, select.values);
    if (!q.isValid())
        return rows;
    rows.reserve(limit);
    while (q.next()) {
        ShownRow row;
        row.rowId = q.int64(0);
        row.values.reserve(m_fields.size());
        for (int i = 0; i < m_fields.size(); ++i)
            row.values << q.value(i + 1);
        rows << std::move(row);
    }
    return rows;
}

// Up to `limit` rows after the row of `key` in the order (before it, nearest first, when
// `backwards`).
QList<ListModel::ShownRow> ListModel::readFrom(const QVariantList &key, int limit, bool backwards) const
{
    QList<ShownRow> rows;
    const QList<SqlStatement> ranges = Sql::rangesAfter(m_table.def(), m_table.def().order(m_table.order()), key, backwards);
    for (const SqlStatement &range : ranges) {
        if (rows.size() >= limit)
            break;
        rows += read(range, limit - int(rows.size()), 0, backwards);
    }
    return rows;
}

// Up to `limit` rows before the row of `key`, in the order.
QList<ListModel::ShownRow> ListModel::readBefore(const QVariantList &key, int limit) const
{
    QList<ShownRow> rows = readFrom(key, limit, true);
    std::reverse(rows.begin(), rows.end());
    return rows;
}

// `count` rows from `start` on, skipping rows from the nearer end of the order.
QList<ListModel::ShownRow> ListModel::readAt(int start, int count) const
{
    const SqlStatement all{QStringLiteral("1 = 1"), {}};
    if (start <= m_rows - start - count)
        return read(all, count, start, false);
    QList<ShownRow> rows = read(all, count, m_rows - start - count, true);
    std::reverse(rows.begin(), rows.end());
    return rows;
}

void ListModel::makeTexts(ShownRow *row, const QDate &today) const
{
    const TableDef &def = m_table.def();
    auto fieldDef = [&](int field) -> const FieldDef & { return def.fields[m_fieldIndex[field]]; };
    row->joint = m_jointField >= 0 && FieldValues::displayText(fieldDef(m_jointField), row->values.value(m_jointField)) == m_desc.jointValue;
    row->texts.reserve(m_desc.columns.size());
    for (int c = 0; c < m_desc.columns.size(); ++c) {
        const ListColumn &column = m_desc.columns[c];
        const int field = m_columnField.value(c, -1);
        if (c == 0) {
            row->texts << QString();
        } else if (field < 0) {
            row->texts << recordAt(row->rowId, *row).text(column.field);
        } else {
            const QVariant &stored = row->values[field];
            row->texts << FieldValues::displayText(fieldDef(field), stored);
            if (m_desc.dueDateFields.contains(column.field, Qt::CaseInsensitive)
                && isDue(FieldValues::fromStorage(fieldDef(field), stored).toDate(), today))
                row->red |= quint64(1) << std::min(c, 63);
        }
    }
}

// Reads the screen of rows that `row` begins (or ends, reading upwards), from the key of a
// neighbouring row already read, from the current row's key when it is on that screen, or by
// skipping rows from the nearer end of the order.
void ListModel::readAround(int row) const
{
    const int n = m_screenRows;
    int first = row;
    QList<ShownRow> rows;
    int wanted = 0;
    const auto previous = m_shown.find(row - 1);
    const auto next = m_shown.find(row + 1);
    const Record current = m_table.record();
    if (previous != m_shown.end()) {
        wanted = std::min(n, m_rows - row);
        rows = readFrom(keyOf(previous->second), wanted, false);
    } else if (next != m_shown.end()) {
        wanted = std::min(n, row + 1);
        first = row + 1 - wanted;
        rows = readBefore(keyOf(next->second), wanted);
    } else if (m_currentRow > 0 && current.isValid() && std::abs(row - m_currentRow) < n) {
        // The current row's screen: the rows before it and after it, read from its key.
        first = std::min(row, m_currentRow);
        const int last = std::min(m_rows - 1, first + n - 1);
        wanted = last - first + 1;
        const QVariantList key = keyOf(current);
        rows = readBefore(key, m_currentRow - first);
        if (rows.size() == m_currentRow - first) {
            rows << fromRecord(current);
            rows += readFrom(key, last - m_currentRow, false);
        }
    }
    if (rows.isEmpty() || rows.size() != wanted) {
        // The top of the order, a jump into it, or the rows changed under the keys.
        first = row;
        wanted = std::min(n, m_rows - row);
        rows = readAt(row, wanted);
    }
    // Keep the screens around this one; rows far from it are read again when asked for.
    if (int(m_shown.size()) + rows.size() > rowsKeptAtMost()) {
        const int reach = ScreensKept / 2 * n;
        std::erase_if(m_shown, [&](const auto &kept) { return std::abs(kept.first - row) > reach; });
    }
    // Today once for the screen: the clock is asked for it through the time zone file.
    const QDate today = m_today.isValid() ? m_today : QDate::currentDate();
    for (int i = 0; i < rows.size(); ++i) {
        makeTexts(&rows[i], today);
        m_shown.insert_or_assign(first + i, std::move(rows[i]));
    }
}

const ListModel::ShownRow *ListModel::shown(int row) const
{
    if (row < 0 || row >= m_rows)
        return nullptr;
    auto it = m_shown.find(row);
    if (it == m_shown.end()) {
        readAround(row);
        it = m_shown.find(row);
    }
    return it == m_shown.end() ? nullptr : &it->second;
}

Record ListModel::recordAt(qint64 rowId, const ShownRow &row) const
{
    const TableDef &def = m_table.def();
    QVariantList stored(def.fields.size());
    for (int i = 0; i < m_fields.size(); ++i)
        stored[m_fieldIndex[i]] = row.values.value(i);
    return Record(&def, rowId, stored);
}

Record ListModel::recordAt(int row) const
{
    const ShownRow *r = shown(row);
    return r ? recordAt(r->rowId, *r) : Record();
}

qint64 ListModel::rowIdAt(int row) const
{
    const ShownRow *r = shown(row);
    return r ? r->rowId : 0;
}

int ListModel::loadedRowOf(qint64 rowId) const
{
    for (const auto &[row, kept] : m_shown)
        if (kept.rowId == rowId)
            return row;
    return -1;
}

void ListModel::setCurrentRow(int row)
{
    if (row == m_currentRow)
        return;
    const int old = m_currentRow;
    m_currentRow = row;
    if (old >= 0 && old < m_rows)
        emit headerDataChanged(Qt::Vertical, old, old);
    if (row >= 0 && row < m_rows)
        emit headerDataChanged(Qt::Vertical, row, row);
}

bool ListModel::isDue(const QDate &date) const
{
    return isDue(date, m_today.isValid() ? m_today : QDate::currentDate());
}

bool ListModel::isDue(const QDate &date, const QDate &today) const
{
    return date.isValid() && date >= today && date <= today.addDays(m_arrival);
}

bool ListModel::isJoint(const Record &row) const
{
    return !m_desc.jointField.isEmpty() && row.text(m_desc.jointField) == m_desc.jointValue;
}

QVariant ListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.column() >= m_desc.columns.size())
        return {};
    const int column = index.column();
    const bool number = column == 0;
    switch (role) {
    case Qt::DisplayRole:
        if (number)
            return QString::number(index.row() + 1);
        if (const ShownRow *row = shown(index.row()))
            return row->texts.value(column);
        return QString();
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(m_desc.columns[column].alignment | Qt::AlignVCenter);
    case Qt::ForegroundRole:
        if (const ShownRow *row = shown(index.row())) {
            if (number)
                return row->joint ? QVariant(QColor(Qt::blue)) : QVariant();
            if (row->red & (quint64(1) << std::min(column, 63)))
                return QColor(Qt::red);
        }
        return {};
    case Qt::FontRole:
        if (const ShownRow *row = shown(index.row()); number && row && row->joint)
            return m_bold;
        return {};
    default:
        return {};
    }
}

QVariant ListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal) {
        if (role == Qt::DisplayRole && section >= 0 && section < m_desc.columns.size())
            return m_desc.columns[section].title;
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(Qt::AlignCenter);
        return {};
    }
    if (role == Qt::DisplayRole)
        return section == m_currentRow ? QStringLiteral("▶") : QString();
    return {};
}
