// The one print chain of a contract row, as the editors' print button, the lists' "출 력" and
// `davivedo --print` run it: the contract behind its question and the copies prompt, the cover
// page, the confirmation document (or the checklist pages) and the receipt question. Which steps
// a caller takes is a PrintChainDef.
// It talks to the person through the Ui port and hands every document to a DocumentSink (the
// program's forms by name), so a whole chain runs in tests with scripted answers and a
// recording sink.
#pragma once
#include "common/formregistry.h"

#include <QList>
#include <QString>
#include <functional>

struct OfficeInfo;

// The contract document of a row and the question before it.
struct ContractDocument
{
    QString form;    // "TAptPrtScr1"
    QString prompt;  // the question with its leading blanks; empty: printed without asking
};

// How the confirmation document of a row is printed after the contract.
enum class ConfirmationStep {
    None,            // the family has no confirmation document
    ContractFamily,  // apartment and real estate: checklist, confirm or confirm2 by Offerkind
    OtherFamily      // the other families: checklist or confirmX
};

struct PrintChainDef
{
    std::function<ContractDocument(const FieldReader &row)> contract;
    QString caption = QStringLiteral("reredi");
    bool cover = false;  // the cover page step after the contract
    // Documents printed after a contract that printed, each behind its question (none: printed
    // unasked) and the copies prompt; declining one goes on to the next step.
    QList<ContractDocument> followUps;
    QString followUpCaption;  // the caption of their questions; empty: `caption`
    // The editors go on to the cover step whatever happened to the contract (unless the person
    // cancelled its PDF file); the lists and the command line end the chain when it did not print.
    bool goOnWhenNotPrinted = false;
    ConfirmationStep confirmation = ConfirmationStep::None;
    // The receipt editor offered at the end ("영수증을 작성하겠습니까.???"); empty: no question.
    QString receiptForm;
};

// The settings a chain reads: info's copies and switches, the registry's CoverPrint.
struct PrintChainSettings
{
    int contnum = 1;
    int confirmnum = 1;
    int receiptnum = 1;
    bool nconf = false;
    bool autoprint = false;
    bool sheetpop = false;
    int coverPrint = 0;

    static PrintChainSettings read(const OfficeInfo &info);
    // The same of an info row's fields.
    static PrintChainSettings read(const FieldReader &info);
};

enum class PrintOutcome {
    Printed,
    NotPrinted,   // declined, the copies prompt was cancelled, or the print failed (already reported)
    RowMissing    // the stored row is gone: nothing asked, nothing printed
};

// Runs the chain for the row `recno` of `table`, whose fields `row` reads. `progress` receives
// the progress text while the checklist pages print, and an empty text when they are done.
// Answers whether the contract printed.
PrintOutcome RunPrintChain(const PrintChainDef &chain, const QString &table, int recno, const FieldReader &row,
                           const PrintChainSettings &settings, DocumentSink &sink,
                           const std::function<void(const QString &text)> &progress = {});

// Runs the chain for the stored row `recno` of `table`, read afresh, with the office's settings
// as they are now; nothing is asked when the row is gone.
PrintOutcome PrintStoredRow(const PrintChainDef &chain, const QString &table, int recno, DocumentSink &sink);
