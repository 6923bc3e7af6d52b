// Every registration of the program's forms, in one place: what the editors, the lists and the
// print chains reach by name.
#include "app/programforms.h"

#include "common/formregistry.h"
#include "common/sharedstate.h"
#include "confirm/checklistprefill.h"
#include "confirm/checklistrecord.h"
#include "confirm/nconfprint.h"
#include "confirm/openchecklist.h"
#include "data/contractfamily.h"
#include "data/datamodule.h"
#include "data/schema.h"
#include "editors/contentrecord.h"
#include "editors/contselscr.h"
#include "editors/opencontracteditor.h"
#include "fees/feecalcscr.h"
#include "fees/feereceiptscr.h"
#include "fees/freereceiptscr.h"
#include "print/contractprint.h"
#include "receipts/receiptkind.h"
#include "receipts/receiptscr.h"

#include <QApplication>

namespace {
// The ContName code of a family table ("1" for contract), by any of its names ("contract",
// "TB_Contract").
QString familyCode(const QString &table)
{
    const TableDef *def = Schema::table(FamilyName(table));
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
    // The apartment and real-estate contracts' kind chooser.
    forms.registerChooser(QStringLiteral("TContSelScr"), []() -> std::optional<KindChoice> {
        if (!ChooseContractKind(QApplication::activeWindow()))
            return std::nullopt;
        return KindChoice{Shared().ChosenOfferKind, Shared().ChosenContKind, Shared().ChosenSingle};
    });
    // Every family's editors (opening on its table's current row, or the row the list
    // appended) and its printed contracts and the documents after them, as its record names
    // them; then the cover page.
    for (const ContractFamily *family : ContractFamilies()) {
        for (const QString &editor : family->editors)
            forms.registerOpen(editor, [family](const QString &, int) {
                OpenContractEditor(QApplication::activeWindow(), *family);
            });
        for (const FamilyDocument &document : family->documents + family->followUps) {
            const QString form = document.form;
            forms.registerPrint(form, [form](const QString &table, int recno) {
                return PrintStoredDocument(form, table, recno, Shared().PrintCopies) == PrintOutcome::Printed;
            });
        }
    }
    forms.registerPrint(QStringLiteral("TCoverScr"),
                        [](const QString &table, int recno) { return PrintCover(table, recno, Shared().PrintCopies); });
    forms.registerContentSave([](const FieldReader &row) { return WriteContentRecord(row); });

    // The receipt editors, opened on a stored row from the editors' "영수증" and the lists'.
    for (const ReceiptKind *kind : ReceiptKinds()) {
        const QString form = kind->form;
        forms.registerOpen(form, [form](const QString &table, int recno) {
            OpenReceiptEditor(form, table, recno, QApplication::activeWindow());
        });
    }

    // The fee calculator's "영수증" hands its amount and fee to the fee receipt; the general
    // receipt is what the succession contracts issue (it reads nothing of their row).
    SetFeeReceiptOpener(OpenFeeReceiptFromCalculator);
    forms.registerOpen(QStringLiteral("TFreeReceiptScr"),
                       [](const QString &, int) { OpenFreeReceipt(QApplication::activeWindow()); });

    // The confirmation checklist, opened from the editors and the lists, its record and its
    // printed pages.
    forms.registerOpen(QStringLiteral("TNConfScr"), [](const QString &table, int recno) {
        OpenChecklist(QApplication::activeWindow(), table, recno, familyCode(table));
    });
    forms.registerChecklistSave(saveChecklistRecord);
    for (int page = 1; page <= 3; ++page)
        forms.registerPrint(QStringLiteral("TNConfPrtScr%1").arg(page), [page](const QString &table, int recno) {
            return PrintChecklistPage(recno, familyCode(table), page);
        });
}
