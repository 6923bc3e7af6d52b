#include "lists/listmodel.h"

#include "common/numbermask.h"
#include "data/database.h"
#include "data/fieldvalues.h"
#include "data/statementcache.h"
#include "lists/orderpositions.h"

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

namespace {
// A stored value as the grid shows it: amounts and areas through their field's display mask
// ("###,###,###,##0"), everything else as the table layer shows it.
QString gridText(const FieldDef &field, const QVariant &stored)
{
    if (field.kind == FieldKind::Number && !field.format.isEmpty() && !stored.isNull())
        return FormatNumber(stored.toDouble(), field.format);
    return FieldValues::displayText(field, stored);
}
}  // namespace

void ListModel::setProblem(const QString &text) const
{
    if (text == m_problem)
        return;
    m_problem = text;
    // Told from the event loop: a read that fails may be one the grid asked for while painting.
    QMetaObject::invokeMethod(const_cast<ListModel *>(this), [this] { emit const_cast<ListModel *>(this)->problemChanged(m_problem); },
                              Qt::QueuedConnection);
}

void ListModel::refresh()
{
    beginResetModel();
    m_shown.clear();
    const int rows = m_table.isOpen() ? OrderPositions(m_table).rowCount() : 0;
    m_rows = std::max(0, rows);
    setProblem(rows < 0 ? m_table.errorText() : QString());
    m_currentRow = -1;
    m_where = Sql::where(m_table.def(), m_table.filter());
    m_layout = layoutFor(m_where);
    endResetModel();
}

void ListModel::refreshRows()
{
    const int rows = m_table.isOpen() ? m_table.rowCount() : 0;
    if (rows < 0) {
        // The rows shown stay as they were read, with the reason they cannot be read now.
        setProblem(m_table.errorText());
        return;
    }
    setProblem({});
    setCurrentRow(-1);
    m_shown.clear();
    if (rows > m_rows) {
        beginInsertRows({}, m_rows, rows - 1);
        m_rows = rows;
        endInsertRows();
    } else if (rows < m_rows) {
        beginRemoveRows({}, rows, m_rows - 1);
        m_rows = rows;
        endRemoveRows();
    }
    if (m_rows > 0)
        emit dataChanged(index(0, 0), index(m_rows - 1, columnCount() - 1));
}

std::shared_ptr<ListModel::Layout> ListModel::layoutFor(const SqlStatement &where) const
{
    static QHash<QString, std::shared_ptr<Layout>> layouts;
    const QString name = QStringList{m_desc.id, m_table.name(), m_table.order(), where.text}.join(QLatin1Char('\n'));
    std::shared_ptr<Layout> &layout = layouts[name];
    if (layout)
        return layout;
    layout = std::make_shared<Layout>();
    Layout &l = *layout;
    // The shown fields, the joint mark, the identity and the order's key (rows are read on
    // from the key of a row already read).
    const TableDef &def = m_table.def();
    auto add = [&](const QString &fieldName) {
        const FieldDef *field = def.field(fieldName);
        if (!field)
            return -1;
        if (const int known = int(l.fields.indexOf(field->name)); known >= 0)
            return known;
        l.fields << field->name;
        l.fieldIndex << def.indexOf(field->name);
        return int(l.fields.size()) - 1;
    };
    for (const ListColumn &column : m_desc.columns) {
        const int field = add(column.field);
        l.columnField << (l.columnField.isEmpty() ? -1 : field);  // column 0 is "NO"
        l.dueColumn << m_desc.dueDateFields.contains(column.field, Qt::CaseInsensitive);
    }
    l.jointField = m_desc.jointField.isEmpty() ? -1 : add(m_desc.jointField);
    if (const OrderDef *order = def.order(m_table.order()))
        for (const OrderPart &part : order->parts)
            l.keyFields << add(part.field);
    l.keyFields << (def.numbered ? add(QStringLiteral("Recno")) : -1);
    // Values are kept of the key and the joint mark; of the rest only the text shown.
    l.isValue = QList<bool>(l.fields.size(), false);
    for (const int field : std::as_const(l.keyFields))
        if (field >= 0)
            l.isValue[field] = true;
    if (l.jointField >= 0)
        l.isValue[l.jointField] = true;
    return layout;
}


QVariantList ListModel::keyOf(const ShownRow &row) const
{
    QVariantList key;
    for (const int field : m_layout->keyFields)
        key << (field < 0 ? QVariant(row.rowId) : row.values.value(field));
    return key;
}

ListModel::ShownRow ListModel::fromRecord(const Record &record) const
{
    ShownRow row;
    row.rowId = record.rowId();
    for (int i = 0; i < m_layout->fields.size(); ++i)
        row.values << (m_layout->isValue[i] ? record.stored(m_layout->fields[i]) : QVariant());
    for (int c = 0; c < m_desc.columns.size(); ++c) {
        const int field = m_layout->columnField[c];
        if (c == 0 || field < 0) {
            row.texts << (c == 0 ? QString() : record.text(m_desc.columns[c].field));
            continue;
        }
        const QVariant stored = record.stored(m_layout->fields[field]);
        const FieldDef &def = m_table.def().fields[m_layout->fieldIndex[field]];
        row.texts << gridText(def, stored);
        if (m_layout->dueColumn[c] && isDue(FieldValues::fromStorage(def, stored).toDate(), m_shownToday))
            row.red |= quint64(1) << std::min(c, 63);
    }
    row.joint = m_layout->jointField >= 0 && record.text(m_layout->fields[m_layout->jointField]) == m_desc.jointValue;
    return row;
}

// The grid's text of a stored value straight from SQLite's UTF-8 (texts and dates, which are
// most of a list), or through the table layer's display rule for other kinds; `due` tells
// whether a date lies in the due days.
QString ListModel::cellText(const FieldDef &field, QByteArrayView utf8, bool *due) const
{
    *due = false;
    if (utf8.isNull())
        return QString();
    if (field.kind == FieldKind::Alpha || field.kind == FieldKind::Memo)
        return QString::fromUtf8(utf8);
    if (field.kind == FieldKind::Date) {
        // "YYYY-MM-DD" as stored, shown "YYYY/MM/DD".
        auto number = [&](int from, int count) {
            int value = 0;
            for (int i = from; i < from + count; ++i) {
                if (utf8[i] < '0' || utf8[i] > '9')
                    return -1;
                value = value * 10 + (utf8[i] - '0');
            }
            return value;
        };
        if (utf8.size() == 10 && utf8[4] == '-' && utf8[7] == '-') {
            const int year = number(0, 4), month = number(5, 2), day = number(8, 2);
            const QDate date = year > 999 && month >= 0 && day >= 0 ? QDate(year, month, day) : QDate();
            if (date.isValid()) {
                *due = isDue(date, m_shownToday);
                QString text = QString::fromLatin1(utf8);
                text[4] = text[7] = QLatin1Char('/');
                return text;
            }
        }
    }
    const QVariant stored = QString::fromUtf8(utf8);
    if (field.kind == FieldKind::Date)
        *due = isDue(FieldValues::fromStorage(field, stored).toDate(), m_shownToday);
    return gridText(field, stored);
}

QList<ListModel::ShownRow> ListModel::read(const SqlStatement &condition, int limit, int offset, bool reversed) const
{
    QList<ShownRow> rows;
    if (limit <= 0)
        return rows;
    // The text of a read depends only on the shape of its condition and its direction: it is
    // made once per shape while the order and the filter stay.
    QString &text = m_layout->selects[condition.text + (reversed ? QStringLiteral(" DESC") : QString())];
    if (text.isEmpty()) {
        const SqlStatement both{QStringLiteral("(%1) AND (%2)").arg(m_where.text, condition.text), {}};
        text = Sql::selectFields(m_table.def(), m_layout->fields, m_table.def().order(m_table.order()), both, limit, offset, reversed).text;
    }
    CachedStatement q(m_table.database().statements(), text, m_where.values + condition.values + QVariantList{limit, offset});
    if (!q.isValid()) {
        setProblem(q.errorText());
        return rows;
    }
    rows.reserve(limit);
    const TableDef &def = m_table.def();
    while (q.next()) {
        ShownRow row;
        row.rowId = q.int64(0);
        row.values.resize(m_layout->fields.size());
        for (int i = 0; i < m_layout->fields.size(); ++i)
            if (m_layout->isValue[i])
                row.values[i] = q.value(i + 1);
        row.texts.reserve(m_desc.columns.size());
        row.texts << QString();  // "NO"
        for (int c = 1; c < m_desc.columns.size(); ++c) {
            const int field = m_layout->columnField[c];
            if (field < 0) {
                row.texts << recordAt(row.rowId, row).text(m_desc.columns[c].field);
                continue;
            }
            const FieldDef &fieldDef = def.fields[m_layout->fieldIndex[field]];
            bool due = false;
            row.texts << cellText(fieldDef, q.utf8(field + 1), &due);
            if (due && m_layout->dueColumn[c])
                row.red |= quint64(1) << std::min(c, 63);
        }
        row.joint = m_layout->jointField >= 0 && row.values[m_layout->jointField].toString() == m_desc.jointValue;
        rows << std::move(row);
    }
    if (!q.isValid())  // stopped at a row it could not read (a damaged page)
        setProblem(q.errorText());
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


// Reads the screen of rows that `row` begins (or ends, reading upwards), from the key of a
// neighbouring row already read, from the current row's key when it is on that screen, or by
// skipping rows from the nearer end of the order.
void ListModel::readAround(int row) const
{
    // Today once for the screen: the clock is asked for it through the time zone file.
    m_shownToday = m_today.isValid() ? m_today : QDate::currentDate();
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
        const QVariantList key = m_table.keyOf(current);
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
    for (int i = 0; i < rows.size(); ++i)
        m_shown.insert_or_assign(first + i, std::move(rows[i]));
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
    for (int i = 0; i < m_layout->fields.size(); ++i)
        stored[m_layout->fieldIndex[i]] = row.values.value(i);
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
