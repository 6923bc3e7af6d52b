// Where rows stand in a table's current order and filter. A row's position is counted by
// SQLite through the order's index up to the row (ranges an index seeks to, never a pass over
// the whole order). Every position found is kept as a mark of that order and filter; a later
// question counts only from the nearest mark before its row when that saves counting. The marks
// belong to the table (every list window on it shares them, so they outlive the window) and are
// dropped when the table's change stamp moves under them: a write by another program or desk
// (the diary for one; on the file any write to it) or any write on this connection except a
// save of an edited row that leaves every field the orders and the filter look at as it was.
#pragma once
#include "data/datatable.h"

class PositionMarks;

class OrderPositions
{
public:
    explicit OrderPositions(DataTable &table);

    // The 0-based position of the row in the table's order and filter; -1 when it is not
    // among them (or the position could not be read).
    int positionOf(const Record &row);
    // The rows of the table's filter, counted once while the table's change stamp stays; -1 when
    // they cannot be counted.
    int rowCount();
    // Forgets every mark and count (the next question counts again).
    void forget();

private:
    int countBefore(const Record &row);
    int countBetween(const QVariantList &from, const QVariantList &to, bool *ok);

    DataTable &m_table;
    PositionMarks &m_marks;
};
