// Printing the apartment and real-estate contracts and their cover page, as the editors and the
// contract list call it. Every print re-reads the stored row by its Recno, so unsaved edits
// never reach the paper.
#pragma once
#include <QHash>
#include <QSet>
#include <QString>
#include <QVariantMap>

// Who prints: an editor goes on to the cover step whether or not the contract printed; the
// contract list only after it printed, and ends its chain otherwise.
enum class PrintCaller { Editor, List };

enum class PrintOutcome {
    Printed,
    NotPrinted,   // the copies prompt was cancelled, or the print failed (already reported)
    RowMissing    // the stored row is gone: nothing printed, and the chain stops here
};

// The copies prompt ("출력매수"): with `sheetpop` on, asks for the number of copies starting at
// PrintCopies and stores the answer there; false when cancelled. Without `sheetpop` it does not
// ask and PrintCopies stays as the caller set it.
bool AskCopies();

// The print form of a contract row as the contract list chooses it: by Single, Offerkind and
// Contkind ("TAptPrtScr1" ... "TContPrtScr6").
QString ContractDocumentFor(const QVariantMap &row);

// Prints one document of a stored row as it is set up now, without prompts: PrintCopies copies,
// the office's settings. An empty `document` chooses it from the row.
PrintOutcome PrintStoredDocument(const QString &document, const QString &table, int recno);

// The print button of an apartment or real-estate editor (with its form, e.g. "TAptPrtScr1") or
// of the contract list (empty document: chosen from the row): copies from `contnum`, the copies
// prompt, the contract, then the cover step.
PrintOutcome PrintContract(const QString &table, int recno, const QString &document = {},
                           PrintCaller caller = PrintCaller::Editor);

// The cover step after a contract: by CoverPrint 0 nothing, 2 a question and the copies prompt,
// any other positive value the cover at once.
void CoverStep(const QString &table, int recno);
// Prints the cover page TCoverScr of a contract (table "contract" or "stlease") with PrintCopies
// copies; a row that is gone prints the page with its contract fields blank.
bool PrintCover(const QString &table, int recno);

// The cover's kind rules: its flags ("sale" or "lease") and texts (title, address rule) for a
// contract of this table.
void CoverKind(const QString &table, const QVariantMap &row, QSet<QString> *flags, QHash<QString, QString> *vars);
