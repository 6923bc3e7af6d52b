// Where rows stand in a table's current order and filter, without SQLite counting every row
// before them one by one (it keeps no counts in its indexes). One pass over the order remembers
// every Step-th row with its position; the position of any row is then that of the nearest
// remembered row before it plus the few rows between. The pass is made again when the order,
// the filter or the file changes (a write on this connection or a commit by another program,
// the diary for one).
#pragma once
#include "data/datatable.h"

#include <QHash>
#include <QList>
#include <QVariantList>

class OrderPositions
{
public:
    static constexpr int Step = 256;

    explicit OrderPositions(DataTable &table) : m_table(table) {}

    // The 0-based position of the row in the table's order and filter; -1 when it is not
    // among them (or the position could not be read).
    int positionOf(const Record &row);
    // Forgets every pass (the next question makes a new one).
    void forget() { m_marks.clear(); }

private:
    struct Mark
    {
        QVariantList key;  // the order's field (when it has one) and the identity, as stored
        int position = 0;
    };
    struct Pass
    {
        QString filterText;
        QVariantList filterValues;
        QList<Mark> marks;
    };

    bool fileChanged();
    const Pass *pass();
    bool makePass(Pass *pass);
    int compareInOrder(const QVariantList &a, const QVariantList &b) const;
    int rowsUpTo(const Mark &from, qint64 rowId, int limit);
    int countBefore(const Record &row);

    DataTable &m_table;
    QHash<QString, Pass> m_marks;  // by order name
    qint64 m_dataVersion = -1;
    qint64 m_changes = -1;
};
