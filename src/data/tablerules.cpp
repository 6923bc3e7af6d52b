// The data module's rules; see tablerules.h.
#include "data/tablerules.h"

#include "common/sharedstate.h"
#include "data/contractfamily.h"
#include "data/database.h"
#include "data/datatable.h"
#include "data/officeinfo.h"
#include "data/sqltext.h"

namespace {
// The compare is case-insensitive, so a table named "NCONF" counts as "Nconf".
bool is(const TableDef &table, const char *name)
{
    return table.name.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

// The checklist's contract row, or nullptr when its code names no family.
const TableDef *checklistFamily(const TableDef &table, const Record &row)
{
    // Only rows of the Nconf table qualify, and the family comes from their ContName.
    if (!is(table, "Nconf"))
        return nullptr;
    return Schema::familyOf(row.value(QStringLiteral("ContName")).toString());
}
}  // namespace

namespace TableRules {

// Unnumbered tables need nothing. For a numbered one, the largest Recno plus one goes into the
// shared CurrentRecno: 41 gives 42, and an empty table's NULL gives 1. A failed query returns
// false and leaves CurrentRecno as it was.
bool beforeInsert(DataTable &table)
{
    if (!table.def().numbered)
        return true;
    bool ok = false;
    const QVariant largest = table.database().scalar(Sql::maxRecno(table.def()), {}, &ok);
    if (!ok)
        return false;
    Shared().CurrentRecno = largest.isNull() ? 1 : largest.toInt() + 1;
    return true;
}

bool afterWrite(Database &db, const TableDef &table, const Record &row)
{
    const TableDef *family = checklistFamily(table, row);
    if (!family)
        return true;
    // Bound as the flag value, then the row's stored Recno and ContName.
    return db.exec(Sql::markChecklistSaved(*family),
                   {QStringLiteral("Y"), row.stored(QStringLiteral("Recno")), row.stored(QStringLiteral("ContName"))});
}

// Tests the same condition as afterWrite, so the two always agree on whether a write happens.
bool writesAfterWrite(const TableDef &table, const Record &row) { return checklistFamily(table, row) != nullptr; }

void afterPost(DataTable &table, const Record &row)
{
    // Set after every post, whatever the table.
    Shared().DataChanged = true;
    if (is(table.def(), "info")) {
        OfficeInfo::rowChanged();
        Shared().PrintFooter = OfficeInfo::of(table.database()).printFooter();
    }
    // Only open family tables that hold rows and sit on the checklist's Recno are refreshed.
    if (const TableDef *family = checklistFamily(table.def(), row)) {
        const int recno = row.recno();
        for (DataTable *open : table.database().openTables(family->name))
            if (!open->isEmpty() && open->recno() == recno)
                open->refresh();
    }
}

// Deletes the row's detail rows in each detail table by (Recno, ContName) and stops at the first
// failure, returning false.
bool beforeDelete(Database &db, const TableDef &table, const Record &row)
{
    if (!table.numbered || table.familyCode.isEmpty())
        return true;  // the standard contract and the mandates have no documents
    const QVariantList key{row.stored(QStringLiteral("Recno")), row.stored(QStringLiteral("ContName"))};
    // A table with no family record yet keeps its confirmation document in confirmX.
    const ContractFamily *family = FamilyOfTable(table.name);
    const QStringList details = family ? family->detailTables([&row](const QString &field) { return row.value(field); })
                                       : QStringList{QStringLiteral("Nconf"), QStringLiteral("confirmX")};
    for (const QString &detail : details)
        if (!db.exec(Sql::deleteDetailRows(*Schema::table(detail)), key))
            return false;
    return true;
}

bool usesConfirm2(const QString &offerKind)
{
    // Only the offer kind is given to the routing; the other two choices stay empty.
    return ApartmentFamily().routeOf(KindChoice{offerKind, {}, {}}).ownConfirmation;
}

}  // namespace TableRules
