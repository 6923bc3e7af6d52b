// The forms of the other parts of the program that the lists hand their rows to. A part that is
// built registers its forms here; the list buttons of forms not registered stay disabled.
#include "confirm/checklistrecord.h"
#include "confirm/openchecklist.h"
#include "data/datamodule.h"
#include "lists/documentsink.h"

#include <QApplication>

namespace {
// The ContName code of a family table ("1" for contract).
QString familyCode(const QString &table)
{
    const TableDef *def = Schema::table(table);
    return def ? def->familyCode : QString();
}

// The checklist of a contract row, found by its Recno and ContName, into the CheckList record.
bool saveChecklistRecord(const QString &table, int recno)
{
    TDM *dm = TDM::instance();
    if (!dm)
        return false;
    DataTable checklist(dm->database(), QStringLiteral("Nconf"));
    if (!checklist.open()
        || !checklist.setFilter({Condition::equal(QStringLiteral("Recno"), recno),
                                 Condition::equal(QStringLiteral("ContName"), familyCode(table))})
        || checklist.isEmpty())
        return false;
    return WriteChecklistRecord([&](const QString &field) { return checklist.value(field); });
}
}  // namespace

void RegisterProgramForms(FormRegistry &forms)
{
    forms.registerOpen(QStringLiteral("TNConfScr"), [](const QString &table, int recno) {
        OpenChecklist(QApplication::activeWindow(), table, recno, familyCode(table));
    });
    forms.registerChecklistSave(saveChecklistRecord);
}
