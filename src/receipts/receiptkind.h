// What a receipt editor and its print are made of, as data: the table whose row it receipts,
// its captions, its payment buttons, how it fills its lines from the row, and the few print
// settings in which the receipts of the contract families differ. One editor (TReceiptScr's
// window and ReceiptController) and one layout run every description.
#pragma once
#include <QList>
#include <QString>

// One payment button: its caption, the status text it shows, the stored amount and date it
// takes, and the payment name it writes on the receipt.
struct ReceiptPayment
{
    QString caption;      // "계 약 금"
    QString handler;      // "BitBtn1Click"
    QString message;      // the Msg panel's text
    QString amountField;  // "Earnest"
    QString dateField;    // "Contdate"
    QString content;      // "계약금"
};

// How the property line is filled from the row.
enum class PropertyRule {
    AddressWithUnit,  // Address, a blank, then "101동" and "1203호" (no blank between them)
    Address,          // Address as stored
    Target,           // the consulting row's Target
    Empty             // left for the broker to type
};

struct ReceiptKind
{
    QString form;             // "TReceiptScr"
    QString caption;          // "영수증 발행하기"
    QString table;            // "contract"
    QString printForm;        // "TReceiptPrtScr"
    QString printCaption;     // "아파트/부동산 영수증"
    QString messageDesign;    // the status text before a payment is chosen
    bool messageItalic = false;
    QString secondLineTail;   // after the free second line: "으로" or "(으)로"
    QList<ReceiptPayment> payments;

    PropertyRule property = PropertyRule::AddressWithUnit;
    QString payerField;       // "Purchname"
    QString issuerAddrField;  // "Saleaddr"
    QString issuerNameField;  // "Salename"
    bool redSealOnScreen = false;

    // ReceiptLines[2], the amount in digits; the print's own settings are in its layout.
    QString digitsMask;
};

// The description of a receipt editor ("TReceiptScr"), or nullptr.
const ReceiptKind *FindReceiptKind(const QString &form);
// Every receipt editor described.
QList<const ReceiptKind *> ReceiptKinds();
