// The print of a receipt: Shared().ReceiptLines laid out by a receipt print form. The payment
// receipts print two copies on one A4 sheet with the cutting line between them,
// Shared().PrintCopies times; the free-standing receipts (fee receipt, general receipt) print
// through the same routine with layouts of their own.
#pragma once
#include "receipts/receiptkind.h"

#include <QSet>
#include <QStringList>

// Prints the receipt of the stored row `recno` of the kind's table; false when nothing was
// printed (the reason already shown: a missing background picture, a row that is gone, a
// colour setting that cannot be read, a print that failed).
bool PrintReceipt(const ReceiptKind &kind, int recno);

// Prints Shared().ReceiptLines through the print form `document`, Shared().PrintCopies times:
// line i fills the layout's field lineFields[i] (an empty name skips the line). With the flag
// "background" the picture file must be readable first. False when nothing was printed (the
// reason already shown).
bool PrintReceiptLines(const QString &document, const QStringList &lineFields, const QSet<QString> &flags);
// "background" or "frame", as Shared().ReceiptBackgroundOn asks.
QString ReceiptBackgroundFlag();
