#include "lists/listmodel.h"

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
    endResetModel();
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
        it = m_pages.insert(page, m_table.readRows(page * PageSize, PageSize));
    } else {
        m_pageUse.removeOne(page);
    }
    m_pageUse << page;
    return it->value(row % PageSize);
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
