// Where the contract editors hand a stored row to the forms of other parts of the program: the
// print of the kind (with its cover page), the receipt editor and the confirmation document.
// Those parts register their routines here; until one is registered, its button stays disabled.
#pragma once
#include <QString>
#include <functional>

struct EditorDocuments
{
    // Prints the stored row `recno` of `table` with the print form named `form` ("TAptPrtScr1"):
    // the copies from the office's setting, the copies prompt, the contract, then the cover step.
    std::function<void(const QString &form, const QString &table, int recno)> printContract;
    // Opens the receipt editor `form` ("TReceiptScr") on that row, modally.
    std::function<void(const QString &form, const QString &table, int recno)> openReceipt;
    // Opens the confirmation form `form` ("TNConfScr", "TRealConfirm", "TRealConfirm2").
    std::function<void(const QString &form, const QString &table, int recno)> openConfirmation;
};

// The program's registrations.
EditorDocuments &ContractDocuments();
