// The print chain of a list row: the contract behind its question and the copies prompt, the
// cover page, the confirmation document (or the checklist pages) and the receipt question.
// It talks to the person through the Ui port and hands every document to a DocumentSink, so a
// whole chain runs in tests with scripted answers and a recording sink.
#pragma once
#include "lists/listdescription.h"

#include <functional>

class DataTable;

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

    static PrintChainSettings read(DataTable &info);
};

// Runs the chain for the stored row `row` of `table`. `progress` receives the progress text
// while the checklist pages print, and an empty text when they are done.
void RunPrintChain(const PrintChainDef &chain, const QString &table, const Record &row,
                   const PrintChainSettings &settings, DocumentSink &sink,
                   const std::function<void(const QString &text)> &progress = {});
