// What the fee calculator hands to the fee receipt: explicit numbers in won.
#pragma once
#include <QtGlobal>

struct FeeHandOver
{
    qint64 amountWon = 0;  // the transaction amount
    qint64 feeWon = 0;     // the fee as the broker left it (above the ceiling or not)
    qint64 vatWon = 0;     // VAT of a general taxpayer; 0 for a simplified one
};
