// The forms of the other parts of the program that the lists hand their rows to. A part that is
// built registers its forms here; the list buttons of forms not registered stay disabled.
#include "common/sharedstate.h"
#include "confirm/checklistrecord.h"
#include "confirm/nconfprint.h"
#include "confirm/openchecklist.h"
#include "data/datamodule.h"
#include "editors/contentrecord.h"
#include "editors/contselscr.h"
#include "editors/opencontracteditor.h"
#include "lists/documentsink.h"
#include "print/contractprint.h"
#include "receipts/receiptscr.h"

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
    // The apartment and real-estate contracts: kind chooser, the twelve editors (the editor
    // opens on the table's current row, or the row the list appended), their print forms and
    // the cover page.
    forms.registerChooser(QStringLiteral("TContSelScr"), []() -> std::optional<KindChoice> {
        if (!ChooseContractKind(QApplication::activeWindow()))
            return std::nullopt;
        return KindChoice{Shared().ChosenOfferKind, Shared().ChosenContKind, Shared().ChosenSingle};
    });
    for (const char *family : {"TAptScr", "TContScr"})
        for (int n = 1; n <= 6; ++n)
            forms.registerOpen(QString::fromLatin1(family) + QString::number(n),
                               [](const QString &, int) { OpenContractEditor(QApplication::activeWindow()); });
    for (const char *family : {"TAptPrtScr", "TContPrtScr"})
        for (int n = 1; n <= 6; ++n) {
            const QString form = QString::fromLatin1(family) + QString::number(n);
            forms.registerPrint(form, [form](const QString &table, int recno) {
                return PrintStoredDocument(form, table, recno) == PrintOutcome::Printed;
            });
        }
    forms.registerPrint(QStringLiteral("TCoverScr"), PrintCover);
    forms.registerContentSave([](const Record &row) {
        return WriteContentRecord([&row](const QString &field) { return row.value(field); });
    });

    forms.registerOpen(QStringLiteral("TNConfScr"), [](const QString &table, int recno) {
        OpenChecklist(QApplication::activeWindow(), table, recno, familyCode(table));
    });
    forms.registerChecklistSave(saveChecklistRecord);
    // The receipt editors, opened on the list's current row.
    for (const ReceiptKind *kind : ReceiptKinds()) {
        const QString form = kind->form;
        forms.registerOpen(form, [form](const QString &table, int recno) {
            OpenReceiptEditor(form, table, recno, QApplication::activeWindow());
        });
    }
    for (int page = 1; page <= 3; ++page)
        forms.registerPrint(QStringLiteral("TNConfPrtScr%1").arg(page), [page](const QString &table, int recno) {
            return PrintChecklistPage(recno, familyCode(table), page);
        });
}
