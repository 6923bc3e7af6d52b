// Printing the apartment and real-estate contracts and their cover page: the print forms the
// program registers, and the print chain of the editors' print button and `davivedo --print`.
// Every print re-reads the stored row by its Recno, so unsaved edits never reach the paper.
#pragma once
#include "print/printchain.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QVariantMap>

// Who prints: an editor goes on to the cover step whether or not the contract printed; the
// contract list and the command line only after it printed, and end the chain otherwise. The
// documents a family prints after its contract (the transaction statement) are asked for by an
// editor ("확인하세요") and a list ("reredi"); the command line prints them unasked.
enum class PrintCaller { Editor, List, CommandLine };

// The print form of a contract row as its family routes it ("TAptPrtScr1" ... "TContPrtScr6");
// the family is the one kept in `table`.
QString ContractDocumentFor(const FieldReader &row, const QString &table = QStringLiteral("contract"));
QString ContractDocumentFor(const QVariantMap &row, const QString &table = QStringLiteral("contract"));

// Prints `copies` copies of one document of a stored row as it is set up now, without prompts,
// with the office's settings. This is the print form the program registers under that name.
PrintOutcome PrintStoredDocument(const QString &document, const QString &table, int recno, int copies);

// The print button of a contract editor (with its form, e.g. "TAptPrtScr1") or `davivedo
// --print` (empty document: chosen from the row by the family of `table`): the print chain
// (printchain.h) of the stored row through the program's forms: copies from `contnum`, the
// copies prompt, the contract, then the cover step or the family's documents after it.
PrintOutcome PrintContract(const QString &table, int recno, const QString &document = {},
                           PrintCaller caller = PrintCaller::Editor);

// Prints `copies` copies of the cover page TCoverScr of a contract (table "contract" or
// "stlease"); a row that is gone prints the page with its contract fields blank.
bool PrintCover(const QString &table, int recno, int copies);

// The cover's kind rules: its flags ("sale" or "lease") and texts (title, address rule) for a
// contract of this table.
void CoverKind(const QString &table, const QVariantMap &row, QSet<QString> *flags, QHash<QString, QString> *vars);
