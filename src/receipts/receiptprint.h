// The print of a receipt: Shared().ReceiptLines laid out by the kind's print form, two copies on
// one A4 sheet with the cutting line between them, Shared().PrintCopies times.
#pragma once
#include "receipts/receiptkind.h"

// Prints the receipt of the stored row `recno` of the kind's table; false when nothing was
// printed (the reason already shown: a missing background picture, a row that is gone, a
// colour setting that cannot be read, a print that failed).
bool PrintReceipt(const ReceiptKind &kind, int recno);
