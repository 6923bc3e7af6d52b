// The twelve texts a receipt editor hands to its print (Shared().ReceiptLines), and the switch
// between printing on the background picture and printing a framed box.
#pragma once
#include <QString>
#include <QStringList>

namespace ReceiptLine {
enum Index {
    No = 0,      // receipt number
    PurchName,   // payer
    Won,         // amount in digits, "(￦30,000,000)"
    Words,       // amount in words
    Address,     // property
    Content,     // payment name
    Content2,    // free second line
    SaleAddr,    // issuer's address
    SaleName,    // issuer's name
    Date,        // "2001년 03월 09일"
    Save,        // copy note of the upper copy
    Count = 12
};
}

// The issue date as the receipt prints it: characters 1 to 4 of the date edit, "년 ", characters
// 6 and 7, "월 ", characters 9 and 10, "일". A blank date edit gives "    년   월   일".
QString ReceiptDateText(const QString &dateEdit);
// The lines of the empty form: all empty but the date skeleton.
QStringList EmptyReceiptLines();

// The receipt's background switch, kept as ReceiptBackground in the product's registry key
// (created as on when missing) and in Shared().ReceiptBackgroundOn while the program runs.
// Every receipt editor reads it when it opens and writes it when it closes.
inline constexpr auto ReceiptBackgroundValue = "ReceiptBackground";
bool LoadReceiptBackground();
void SaveReceiptBackground(bool on);
