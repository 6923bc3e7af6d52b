/*
 * Opens one contract editor modally on a family's table, for the GUI callers or from the command
 * line. OpenContractEditor puts the table into insert or edit state according to
 * Shared().EditExisting, picks the editor kind through the family's routing, wraps the table in a
 * TableRow and runs a ContractEditorForm until it closes, then cancels any insert still pending.
 * RunEditCommand parses the --edit arguments and opens the table if needed. It then sets the
 * Chosen texts for a new row, or locates the row to edit, and sets EditExisting before it calls
 * OpenContractEditor, which relies on that state.
 */
#include "editors/opencontracteditor.h"

#include "common/sharedstate.h"
#include "common/ui.h"
#include "data/datamodule.h"
#include "editors/contracteditor.h"
#include "editors/contracteditorform.h"
#include "editors/contractkinds.h"
#include "editors/tablerow.h"

#include <QApplication>
#include <QScrollArea>
#include <QTimer>

bool OpenContractEditor(QWidget *parent, const ContractFamily &family)
{
    TDM *dm = TDM::instance();
    // A missing data module and a missing table end in the same error below.
    DataTable *opened = dm ? dm->table(family.table) : nullptr;
    if (!opened || !opened->isOpen()) {
        ui().error(QStringLiteral("%1 테이블이 열려 있지 않습니다.").arg(family.table));
        return false;
    }
    DataTable &table = *opened;
    SharedState &shared = Shared();
    QString kind;
    if (!shared.EditExisting) {
        // An insert already pending is reused rather than appending a second row.
        if (table.state() != DataTable::Insert && !table.append()) {
            ui().error(table.errorText());
            return false;
        }
        // A new row has no fields to route on yet, so the kind comes from the family's route for
        // new rows, which the Chosen texts feed.
        kind = family.routeOfNewRow().editor;
    } else {
        // A row already in Edit or Insert state is taken as it is; only Browse needs edit().
        if (table.state() == DataTable::Browse && !table.edit()) {
            ui().error(table.errorText());
            return false;
        }
        // The routing reads the current row's own fields through this lookup.
        kind = family.route([&table](const QString &field) { return table.value(field); }).editor;
    }
    const EditorDescription *description = ContractKind(kind);
    if (!description) {
        // A pending insert is dropped here so no empty row stays behind when the kind has no
        // editor.
        if (table.state() == DataTable::Insert)
            table.cancel();
        ui().error(QStringLiteral("계약서 화면이 없습니다: %1").arg(kind));
        return false;
    }
    // CurrentTable is set only once an editor for the kind is known to exist.
    shared.CurrentTable = family.table;
    TableRow row(table);
    ContractEditor editor(*description, row, EditorSettings::current());
    ContractEditorForm form(editor, parent);
    // With no parent, as from the command line, the form keeps its own position.
    if (parent)
        form.move(parent->window()->pos());
    form.showValues();
    // DAVIVEDO_SCREENSHOT=FILE saves a picture of the editor once it is up and closes it: for
    // looking at each kind without a screen.
    const QString screenshot = qEnvironmentVariable("DAVIVEDO_SCREENSHOT");
    if (!screenshot.isEmpty()) {
        QTimer::singleShot(400, &form, [&form, screenshot] {
            form.grab().save(screenshot);
            // The whole document as well, as it reads from top to bottom.
            QString page = screenshot;
            // The suffix goes before the last dot, or at the end when there is none: "a.png"
            // becomes "a-document.png", "shot" becomes "shot-document".
            page.insert(page.lastIndexOf(QLatin1Char('.')) < 0 ? page.size() : page.lastIndexOf(QLatin1Char('.')),
                        QStringLiteral("-document"));
            form.scrollBox()->widget()->grab().save(page);
            // Closing as rejected ends the exec() below, so the run finishes without anyone at the
            // screen.
            form.done(QDialog::Rejected);
        });
    }
    form.exec();
    // A new row never stored is not left pending behind the editor.
    if (table.state() == DataTable::Insert)
        table.cancel();
    return true;
}

namespace {
// Chosen texts that pick the given editor of the family.
bool chooseFor(const ContractFamily &family, const QString &kind)
{
    // Tries the combinations of single, offer kind and contract kind (2 × 2 × 3 = 12) in this loop
    // order and stops at the first whose route names the editor. Only a match sets the Chosen
    // texts, which OpenContractEditor's new-row routing then reads; with no match nothing is
    // changed.
    for (const char *single : {"S", "D"})
        for (const char *offer : {"아파트", "기타"})
            for (const char *cont : {"매매", "전세", "월세"}) {
                const KindChoice choice{QString::fromUtf8(offer), QString::fromUtf8(cont), QString::fromUtf8(single)};
                if (family.routeOf(choice).editor == kind) {
                    Shared().ChosenSingle = choice.single;
                    Shared().ChosenOfferKind = choice.offerKind;
                    Shared().ChosenContKind = choice.contKind;
                    return true;
                }
            }
    return false;
}
}

int RunEditCommand(const QStringList &arguments)
{
    const int at = arguments.indexOf(QStringLiteral("--edit"));
    if (at < 0)
        return -1;
    const QStringList rest = arguments.mid(at + 1);
    const QString usage = QStringLiteral("사용법: --edit <테이블> <Recno> | --edit <테이블> new <편집화면, 예: ")
                          + ExampleEditorForm() + QStringLiteral(">");
    // Fewer than two words after --edit, or a table no family owns, gives the usage message and
    // exit status 2.
    const ContractFamily *family = rest.size() >= 2 ? FamilyOfTable(rest.value(0)) : nullptr;
    if (!family) {
        ui().error(usage);
        return 2;
    }
    TDM *dm = TDM::instance();
    DataTable *table = dm ? dm->table(family->table) : nullptr;
    // Unlike OpenContractEditor, the command line opens a closed table itself.
    if (!table || (!table->isOpen() && !table->open())) {
        ui().error(QStringLiteral("%1 테이블이 열려 있지 않습니다.").arg(family->table));
        return 2;
    }
    // SharedTexts is replaced by a list holding only the family's contract name.
    Shared().SharedTexts = {family->contName};
    if (rest.value(1) == QStringLiteral("new")) {
        // An unknown or missing editor name after "new" falls back to the usage message.
        if (!chooseFor(*family, rest.value(2))) {
            ui().error(usage);
            return 2;
        }
        Shared().EditExisting = false;
    } else {
        bool ok = false;
        const int recno = rest.value(1).toInt(&ok);
        // A Recno that is not a number and a locate that fails both end here with status 2.
        if (!ok || !table->locate(recno)) {
            // A row that could not be read (a damaged page) is said as such, not as a missing one.
            ui().error(ok && !table->errorText().isEmpty()
                           ? table->errorText()
                           : QStringLiteral("%1 테이블에 Recno %2인 계약서가 없습니다.").arg(family->table, rest.value(1)));
            return 2;
        }
        Shared().EditExisting = true;
    }
    // Status 0 when the editor ran, 2 when it could not be opened.
    return OpenContractEditor(nullptr, *family) ? 0 : 2;
}
