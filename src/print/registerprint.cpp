#include "print/registerprint.h"

#include "editors/editordocuments.h"
#include "print/contractprint.h"

void RegisterContractPrint()
{
    ContractDocuments().printContract = [](const QString &form, const QString &table, int recno) {
        PrintContract(table, recno, form, PrintCaller::Editor);
    };
}
