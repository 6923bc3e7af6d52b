#include "lists/orderpositions.h"

#include "data/database.h"
#include "data/sqltext.h"

#include "data/statementcache.h"

#include <sqlite3.h>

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

}  // namespace

bool OrderPositions::fileChanged()
{
    StatementCache &statements = m_table.database().statements();
    if (!statements.connection())
        return true;
    qint64 version = -1;
    {
        CachedStatement q(statements, QStringLiteral("PRAGMA data_version"), {});
        if (q.next())
            version = q.int64(0);
    }
    const qint64 changes = sqlite3_total_changes64(statements.connection());
    const bool changed = version < 0 || version != m_dataVersion || changes != m_changes;
    m_dataVersion = version;
    m_changes = changes;
    return changed;
}

// Compares two keys by the order: negative when `a` comes first.
int OrderPositions::compareInOrder(const QVariantList &a, const QVariantList &b) const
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

bool OrderPositions::makePass(Pass *pass)
{
    const TableDef &def = m_table.def();
    const OrderDef *order = def.order(m_table.order());
    QStringList fields;
    if (order)
        for (const OrderPart &part : order->parts)
            fields << part.field;
    if (def.numbered)
        fields << QStringLiteral("Recno");
    const SqlStatement select = Sql::selectFields(def, fields, order, {pass->filterText, pass->filterValues}, -1);
    CachedStatement q(m_table.database().statements(), select.text, select.values);
    if (!q.isValid())
        return false;
    // Only every Step-th row's values are made; SQLite steps over the others.
    int position = 0;
    while (q.next()) {
        if (position % Step == 0) {
            Mark mark;
            mark.position = position;
            for (int c = 1; c <= fields.size(); ++c)
                mark.key << q.value(c);
            if (!def.numbered)
                mark.key << q.int64(0);
            pass->marks << mark;
        }
        ++position;
    }
    return q.errorText().isEmpty();
}

const OrderPositions::Pass *OrderPositions::pass()
{
    if (fileChanged())
        m_marks.clear();
    const SqlStatement filter = Sql::where(m_table.def(), m_table.filter());
    auto found = m_marks.find(m_table.order());
    if (found != m_marks.end() && found->filterText == filter.text && found->filterValues == filter.values)
        return &*found;
    Pass made;
    made.filterText = filter.text;
    made.filterValues = filter.values;
    if (!makePass(&made)) {
        m_marks.remove(m_table.order());
        return nullptr;
    }
    return &*m_marks.insert(m_table.order(), made);
}

// How many rows follow `from` up to the row `rowId` (1 when it is the next row), reading at
// most `limit` row ids; -1 when it is not among them.
int OrderPositions::rowsUpTo(const Mark &from, qint64 rowId, int limit)
{
    const TableDef &def = m_table.def();
    const OrderDef *order = def.order(m_table.order());
    const SqlStatement filter = Sql::where(def, m_table.filter());
    int seen = 0;
    for (const SqlStatement &range : Sql::rangesAfter(def, order, from.key)) {
        SqlStatement condition{QStringLiteral("(%1) AND (%2)").arg(filter.text, range.text), filter.values + range.values};
        const SqlStatement select = Sql::selectFields(def, {}, order, condition, limit - seen);
        CachedStatement q(m_table.database().statements(), select.text, select.values);
        if (!q.isValid())
            return -1;
        while (q.next()) {
            ++seen;
            if (q.int64(0) == rowId)
                return seen;
        }
        if (seen >= limit)
            break;
    }
    return -1;
}

int OrderPositions::positionOf(const Record &row)
{
    if (!row.isValid() || !m_table.isOpen())
        return -1;
    const OrderDef *order = m_table.def().order(m_table.order());
    if (order && order->parts.size() > 1)
        return countBefore(row);
    // A list opens on its first row: that one is answered by one look.
    {
        const SqlStatement select = Sql::selectFields(m_table.def(), {}, order, Sql::where(m_table.def(), m_table.filter()), 1);
        CachedStatement q(m_table.database().statements(), select.text, select.values);
        if (q.next() && q.int64(0) == row.rowId())
            return 0;
    }
    const QVariantList key = m_table.keyOf(row);
    if (key.last().isNull())
        return countBefore(row);
    for (int attempt = 0; attempt < 2; ++attempt) {
        const Pass *p = pass();
        if (!p)
            return countBefore(row);
        // The last mark at or before the row.
        const auto after = std::upper_bound(p->marks.cbegin(), p->marks.cend(), key, [this](const QVariantList &k, const Mark &m) {
            return compareInOrder(k, m.key) < 0;
        });
        if (after == p->marks.cbegin())
            return -1;  // before the first row: not among the rows
        const Mark &mark = *(after - 1);
        if (compareInOrder(mark.key, key) == 0)
            return mark.position;
        const int between = rowsUpTo(mark, row.rowId(), Step);
        if (between > 0)
            return mark.position + between;
        // Not within a step of its mark: the rows changed under the marks, or the row is gone.
        m_marks.remove(m_table.order());
    }
    return -1;
}

int OrderPositions::countBefore(const Record &row)
{
    if (row.rowId() != m_table.record().rowId())
        return -1;
    const int position = m_table.position();
    return position > 0 ? position - 1 : -1;
}
