// What every family's list takes from the family record, and the lists by family.
#include "lists/listdescription.h"

namespace {
// The reader refers to the row rather than copying it, so it is only good while that row lives;
// each use below passes it straight to the family's route.
FieldReader fieldsOf(const Record &row)
{
    return [&row](const QString &field) { return row.value(field); };
}
}  // namespace

// The routines capture the family by reference, so the family must outlive the description.
ListDescription FamilyListDescription(const ContractFamily &family)
{
    ListDescription d;
    d.table = family.table;
    d.familyCode = family.contName;
    d.kindChooser = family.kindChooser;
    // Every form a row opens or prints is the family's routing of it.
    d.editorFor = [&family](const Record &row) { return family.route(fieldsOf(row)).editor; };
    d.editorForChoice = [&family](const KindChoice &c) { return family.routeOf(c).editor; };
    d.confirmationFor = [&family](const Record &row, bool nconf) {
        return family.route(fieldsOf(row)).confirmationForm(nconf);
    };
    d.receiptForm = family.receipt;
    d.print.contract = [&family](const FieldReader &row) {
        const QString form = family.route(row).document;
        return ContractDocument{form, family.promptOf(form)};
    };
    // Follow-ups keep the family's order.
    for (const FamilyDocument &followUp : family.followUps)
        d.print.followUps << ContractDocument{followUp.form, followUp.prompt};
    d.print.cover = family.cover;
    d.print.receiptForm = family.receipt;
    return d;
}

// Fields are matched ignoring case; the first match wins, and -1 means no column shows the field.
int ListDescription::columnOf(const QString &field) const
{
    for (int i = 0; i < columns.size(); ++i)
        if (columns[i].field.compare(field, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QList<const ListDescription *> ListDescriptions()
{
    return {&ContractListDescription(), &TransferListDescription(), &RightMoveListDescription(),
            &StoreListDescription()};
}

// Matched by list id against the family's list; nullptr when none of the four descriptions has it.
const ListDescription *ListOfFamily(const ContractFamily &family)
{
    for (const ListDescription *list : ListDescriptions())
        if (list->id == family.list)
            return list;
    return nullptr;
}
