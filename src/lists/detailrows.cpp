/*
 * Tells whether a detail table has a row with the contract's Recno and ContName; a table that
 * won't open answers false.
 */
#include "lists/detailrows.h"

#include "data/datatable.h"

bool HasDetailRow(Database &db, const QString &detailTable, int recno, const QString &contName)
{
    DataTable detail(db, detailTable);
    if (!detail.open())
        return false;
    detail.setFilter({Condition::equal(QStringLiteral("Recno"), recno), Condition::equal(QStringLiteral("ContName"), contName)});
    return !detail.isEmpty();
}
