#include "lists/orderpositions.h"

#include "data/database.h"
#include "data/sqltext.h"
#include "data/statementcache.h"

namespace {

// SQLite's own comparison of two stored values: NULL, then numbers, then texts (bytes of UTF-8;
// NOCASE folds ASCII letters only), then blobs.
int compareStored(const QVariant &a, const QVariant &b, bool noCase)
{
    auto kind = [](const QVariant &v) {
        if (v.isNull())
            return 0;
        switch (v.typeId()) {
        case QMetaType::Bool:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Double:
        case QMetaType::Float: return 1;
        case QMetaType::QByteArray: return 3;
        default: return 2;
        }
    };
    const int ka = kind(a), kb = kind(b);
    if (ka != kb)
        return ka < kb ? -1 : 1;
    if (ka == 0)
        return 0;
    if (ka == 1) {
        const double x = a.toDouble(), y = b.toDouble();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    QByteArray x = ka == 3 ? a.toByteArray() : a.toString().toUtf8();
    QByteArray y = ka == 3 ? b.toByteArray() : b.toString().toUtf8();
    if (noCase && ka == 2) {
        x = x.toLower();  // QByteArray folds ASCII only, as NOCASE does
        y = y.toLower();
    }
    const int c = x.compare(y);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

// A mark is used only when it spares SQLite at least this many rows of counting; nearer the
// top of the order a few counts from the start cost less than the ranges between two rows.
constexpr int MarkWorthFrom = 4096;
// Marks kept of one order and filter; the oldest go first.
constexpr int MarksKept = 256;

}  // namespace

// The positions found so far in the orders of one table, with what tells whether the file
// changed under them. A child of the table, so it lives as long as the table does.
class PositionMarks : public QObject
{
public:
    struct Mark
    {
        QVariantList key;  // the order's field (when it has one) and the identity, as stored
        int position = 0;
    };

    explicit PositionMarks(DataTable &table) : QObject(&table), m_table(table)
    {
        connect(&table, &DataTable::stateChanged, this, &PositionMarks::stateChanged);
        connect(&table, &DataTable::posted, this, &PositionMarks::posted);
    }

    static PositionMarks &of(DataTable &table)
    {
        if (auto *marks = table.findChild<PositionMarks *>(QString(), Qt::FindDirectChildrenOnly))
            return *marks;
        return *new PositionMarks(table);
    }

    // The marks of the table's current order and filter; none when the table may have changed
    // since they were found (its change stamp moved).
    QList<Mark> &current()
    {
        dropIfChanged();
        const SqlStatement filter = Sql::where(m_table.def(), m_table.filter());
        for (Pass &pass : m_passes)
            if (pass.order == m_table.order() && pass.filterText == filter.text && pass.filterValues == filter.values)
                return pass.marks;
        m_passes.append(Pass{m_table.order(), filter.text, filter.values, {}});
        return m_passes.last().marks;
    }

    // The rows of the table's current filter, counted once while its change stamp stays.
    int rowCount()
    {
        // A detail table's rows follow its master's row: those are counted each time.
        if (m_table.master())
            return m_table.rowCount();
        dropIfChanged();
        const SqlStatement filter = Sql::where(m_table.def(), m_table.filter());
        for (const Count &count : std::as_const(m_counts))
            if (count.filterText == filter.text && count.filterValues == filter.values)
                return count.rows;
        const int rows = m_table.rowCount();
        if (rows >= 0)
            m_counts.append(Count{filter.text, filter.values, rows});
        return rows;
    }
    void clear()
    {
        m_passes.clear();
        m_counts.clear();
    }

    // Compares two keys by the table's current order: negative when `a` comes first.
    int compareInOrder(const QVariantList &a, const QVariantList &b) const
    {
        const OrderDef *order = m_table.def().order(m_table.order());
        const QList<OrderPart> parts = order ? order->parts : QList<OrderPart>{};
        for (int i = 0; i < a.size() && i < b.size(); ++i) {
            const bool noCase = i < parts.size() && parts[i].noCase;
            // The identity follows the direction of the last part.
            const bool descending = parts.isEmpty() ? false : parts[std::min<int>(i, int(parts.size()) - 1)].descending;
            const int c = compareStored(a[i], b[i], noCase);
            if (c != 0)
                return descending ? -c : c;
        }
        return 0;
    }

private:
    struct Pass
    {
        QString order;
        QString filterText;
        QVariantList filterValues;
        QList<Mark> marks;  // in the order
    };
    struct Count
    {
        QString filterText;
        QVariantList filterValues;
        int rows = 0;
    };
    ChangeStamp stamp() const { return m_table.changeStamp(); }
    bool changedSince() const
    {
        const ChangeStamp now = stamp();
        return !now.isValid() || !(now == m_known);
    }
    bool holdsAnything() const { return !m_passes.isEmpty() || !m_counts.isEmpty(); }
    // Drops what was found when the table may have changed since; starts watching it when nothing is held.
    void dropIfChanged()
    {
        if (holdsAnything() && changedSince())
            clear();
        if (!holdsAnything())
            m_known = stamp();
    }

    // The values of the row that decide where it stands in any order of the table and whether
    // it passes the filter.
    QVariantList watched(const Record &row) const
    {
        QVariantList values;
        for (const OrderDef &order : m_table.def().orders)
            for (const OrderPart &part : order.parts)
                values << row.stored(part.field);
        for (const Condition &condition : m_table.filter())
            for (const QString &field : condition.fields)
                values << row.stored(field);
        return values;
    }

    void stateChanged()
    {
        if (m_table.state() == DataTable::Edit) {
            m_editRow = m_table.record().rowId();
            m_editValues = watched(m_table.record());
            // Only marks that were right when the edit began can be right after it.
            m_editTrusted = holdsAnything() && !changedSince();
            m_editFilter = Sql::where(m_table.def(), m_table.filter()).text;
        } else if (m_table.state() == DataTable::Insert) {
            m_editRow = 0;
        }
    }

    // A save of an edited row that moved nothing in any order nor in or out of the filter
    // leaves every mark where it was: its write is taken as known. Only its own: on the file
    // a commit by another program moves data_version, on the server any other desk's write
    // moves the table's counter beyond the one step of this save.
    void posted()
    {
        const Record row = m_table.record();
        bool unmoved = m_editTrusted && m_editRow == row.rowId()
                    && m_editFilter == Sql::where(m_table.def(), m_table.filter()).text;
        const QVariantList now = watched(row);
        for (int i = 0; unmoved && i < now.size() && i < m_editValues.size(); ++i)
            unmoved = compareStored(now[i], m_editValues[i], false) == 0;
        if (unmoved) {
            const ChangeStamp state = stamp();
            if (m_table.database().isServer()) {
                if (state.others == m_known.others + (m_table.lastPostWrote() ? 1 : 0))
                    m_known = state;
            } else {
                m_known.own = state.own;
            }
        }
        m_editRow = 0;
    }

    DataTable &m_table;
    QList<Pass> m_passes;
    QList<Count> m_counts;  // by filter
    ChangeStamp m_known;
    qint64 m_editRow = 0;
    QVariantList m_editValues;
    QString m_editFilter;
    bool m_editTrusted = false;
};

OrderPositions::OrderPositions(DataTable &table) : m_table(table), m_marks(PositionMarks::of(table)) {}

void OrderPositions::forget()
{
    m_marks.clear();
}

int OrderPositions::rowCount()
{
    return m_marks.rowCount();
}


// Rows strictly after the row of key `from` (none: from the top) and strictly before the row
// of key `to`, counted by SQLite in the order's index, range by range.
int OrderPositions::countBetween(const QVariantList &from, const QVariantList &to, bool *ok)
{
    const TableDef &def = m_table.def();
    const OrderDef *order = def.order(m_table.order());
    const SqlStatement filter = Sql::where(def, m_table.filter());
    const QList<SqlStatement> before = Sql::rangesAfter(def, order, to, true);
    const QList<SqlStatement> after = from.isEmpty() ? QList<SqlStatement>{{QStringLiteral("1 = 1"), {}}}
                                                     : Sql::rangesAfter(def, order, from);
    *ok = !before.isEmpty() && !after.isEmpty();
    int rows = 0;
    for (const SqlStatement &a : after) {
        for (const SqlStatement &b : before) {
            const SqlStatement count = Sql::countRows(def, {QStringLiteral("(%1) AND (%2) AND (%3)").arg(filter.text, a.text, b.text),
                                                            filter.values + a.values + b.values});
            CachedStatement q(m_table.database().statements(), count.text, count.values);
            if (!q.next()) {
                *ok = false;
                return -1;
            }
            rows += int(q.int64(0));
        }
    }
    return rows;
}

int OrderPositions::positionOf(const Record &row)
{
    if (!row.isValid() || !m_table.isOpen())
        return -1;
    const OrderDef *order = m_table.def().order(m_table.order());
    const QVariantList key = m_table.keyOf(row);
    if ((order && order->parts.size() > 1) || key.last().isNull())
        return countBefore(row);
    QList<PositionMarks::Mark> &marks = m_marks.current();
    // The last mark at or before the row.
    const auto after = std::upper_bound(marks.cbegin(), marks.cend(), key, [this](const QVariantList &k, const PositionMarks::Mark &m) {
        return m_marks.compareInOrder(k, m.key) < 0;
    });
    const PositionMarks::Mark *mark = after == marks.cbegin() ? nullptr : &*(after - 1);
    if (mark && m_marks.compareInOrder(mark->key, key) == 0)
        return mark->position;
    const bool fromMark = mark && mark->position >= MarkWorthFrom;
    bool ok = false;
    const int between = countBetween(fromMark ? mark->key : QVariantList(), key, &ok);
    if (!ok)
        return -1;
    const int position = fromMark ? mark->position + 1 + between : between;
    // A row that is not among the rows (gone, or outside the filter) has no position.
    {
        const TableDef &def = m_table.def();
        const SqlStatement filter = Sql::where(def, m_table.filter());
        const SqlStatement self = Sql::anyRow(def, Sql::withRowId(filter, row.rowId()));
        CachedStatement q(m_table.database().statements(), self.text, self.values);
        if (!q.next() || q.int64(0) == 0)
            return -1;
    }
    if (marks.size() >= MarksKept)
        marks.removeFirst();
    const auto place = std::upper_bound(marks.begin(), marks.end(), key, [this](const QVariantList &k, const PositionMarks::Mark &m) {
        return m_marks.compareInOrder(k, m.key) < 0;
    });
    marks.insert(place, PositionMarks::Mark{key, position});
    return position;
}

int OrderPositions::countBefore(const Record &row)
{
    if (row.rowId() != m_table.record().rowId())
        return -1;
    const int position = m_table.position();
    return position > 0 ? position - 1 : -1;
}
