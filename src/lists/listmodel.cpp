#include "lists/listmodel.h"

#include "data/database.h"
#include "data/statementcache.h"

#include <QColor>
#include <QFont>

ListModel::ListModel(const ListDescription &description, DataTable &table, QObject *parent)
    : QAbstractTableModel(parent), m_desc(description), m_table(table)
{
}

int ListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

int ListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_desc.columns.size());
}

void ListModel::refresh()
{
    beginResetModel();
    m_pages.clear();
    m_pageUse.clear();
    m_rows = m_table.isOpen() ? std::max(0, m_table.rowCount()) : 0;
    m_currentRow = -1;
    // The shown fields, the joint mark, the identity and the order's key (pages are read on
    // from the key of a row already read).
    const TableDef &def = m_table.def();
    QStringList fields;
    auto add = [&](const QString &name) {
        if (const FieldDef *field = def.field(name); field && !fields.contains(field->name))
            fields << field->name;
    };
    for (const ListColumn &column : m_desc.columns)
        add(column.field);
    add(m_desc.jointField);
    if (def.numbered)
        add(QStringLiteral("Recno"));
    if (const OrderDef *order = def.order(m_table.order()))
        for (const OrderPart &part : order->parts)
            add(part.field);
    m_fields = fields;
    endResetModel();
}

QList<Record> ListModel::read(const SqlStatement &condition, int limit, int offset, bool reversed) const
{
    QList<Record> rows;
    const TableDef &def = m_table.def();
    const SqlStatement where = Sql::where(def, m_table.filter());
    const SqlStatement both{QStringLiteral("(%1) AND (%2)").arg(where.text, condition.text), where.values + condition.values};
    const SqlStatement select = Sql::selectFields(def, m_fields, def.order(m_table.order()), both, limit, offset, reversed);
    CachedStatement q(m_table.database().statements(), select.text, select.values);
    if (!q.isValid())
        return rows;
    QList<int> indexes;
    for (const QString &field : m_fields)
        indexes << def.indexOf(field);
    while (q.next()) {
        QVariantList stored(def.fields.size());
        for (int i = 0; i < indexes.size(); ++i)
            stored[indexes[i]] = q.value(i + 1);
        rows << Record(&def, q.int64(0), stored);
    }
    return rows;
}

// Up to `limit` rows after `row` in the order (before it, nearest first, when `backwards`).
QList<Record> ListModel::readFrom(const Record &row, int limit, bool backwards) const
{
    QList<Record> rows;
    const QList<SqlStatement> ranges = Sql::rangesAfter(m_table.def(), m_table.def().order(m_table.order()), m_table.keyOf(row), backwards);
    if (ranges.isEmpty())
        return rows;
    for (const SqlStatement &range : ranges) {
        if (rows.size() >= limit)
            break;
        rows += read(range, limit - int(rows.size()), 0, backwards);
    }
    return rows;
}

QList<Record> ListModel::readPage(int page) const
{
    const int start = page * PageSize;
    const int count = std::min(PageSize, m_rows - start);
    if (count <= 0)
        return {};
    QList<Record> rows;
    auto backwards = [&](const Record &from, int limit) {
        QList<Record> before = readFrom(from, limit, true);
        std::reverse(before.begin(), before.end());
        return before;
    };
    const Record current = m_table.record();
    const auto previous = m_pages.constFind(page - 1);
    const auto next = m_pages.constFind(page + 1);
    const SqlStatement all{QStringLiteral("1 = 1"), {}};
    if (page == 0)  // the top of the order: nothing to skip
        return read(all, count, 0, false);
    if (m_currentRow >= start && m_currentRow < start + count && current.isValid()) {
        const int before = m_currentRow - start;
        rows = before > 0 ? backwards(current, before) : QList<Record>{};
        if (rows.size() == before) {
            rows << current;
            rows += readFrom(current, count - before - 1, false);
        }
    } else if (previous != m_pages.cend() && previous->size() == PageSize) {
        rows = readFrom(previous->last(), count, false);
    } else if (next != m_pages.cend() && !next->isEmpty()) {
        rows = backwards(next->first(), count);
    }
    if (rows.size() == count)
        return rows;
    // A jump into the order: skip rows from its nearer end.
    if (start <= m_rows - start - count)
        return read(all, count, start, false);
    rows = read(all, count, m_rows - start - count, true);
    std::reverse(rows.begin(), rows.end());
    return rows;
}

Record ListModel::recordAt(int row) const
{
    if (row < 0 || row >= m_rows)
        return Record();
    const int page = row / PageSize;
    auto it = m_pages.find(page);
    if (it == m_pages.end()) {
        if (m_pages.size() >= PagesKept)
            m_pages.remove(m_pageUse.takeFirst());
        it = m_pages.insert(page, readPage(page));
    } else {
        m_pageUse.removeOne(page);
    }
    m_pageUse << page;
    return it->value(row % PageSize);
}

int ListModel::loadedRowOf(qint64 rowId) const
{
    for (auto it = m_pages.cbegin(); it != m_pages.cend(); ++it)
        for (int i = 0; i < it->size(); ++i)
            if (it->at(i).rowId() == rowId)
                return it.key() * PageSize + i;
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
    const QDate today = m_today.isValid() ? m_today : QDate::currentDate();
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
    const ListColumn &column = m_desc.columns[index.column()];
    const bool number = index.column() == 0;
    switch (role) {
    case Qt::DisplayRole:
        if (number)
            return QString::number(index.row() + 1);
        return recordAt(index.row()).text(column.field);
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(column.alignment | Qt::AlignVCenter);
    case Qt::ForegroundRole:
        if (number)
            return isJoint(recordAt(index.row())) ? QVariant(QColor(Qt::blue)) : QVariant();
        if (m_desc.dueDateFields.contains(column.field, Qt::CaseInsensitive)
            && isDue(recordAt(index.row()).value(column.field).toDate()))
            return QColor(Qt::red);
        return {};
    case Qt::FontRole:
        if (number && isJoint(recordAt(index.row()))) {
            QFont bold = m_font;
            bold.setBold(true);
            return bold;
        }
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
