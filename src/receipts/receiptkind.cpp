/*
 * Describes the receipt editors as data: the apartment and real-estate contract receipt is built
 * in full, and each other contract family's receipt is a copy of it with its own form, captions,
 * table, print form and a single interim payment. kinds() builds the list once, and
 * FindReceiptKind and ReceiptKinds hand out pointers into that list, which stay valid for the
 * whole run because it is never changed. A lookup is by the exact form name.
 */
#include "receipts/receiptkind.h"

namespace {

// The receipt of the apartment and real-estate contracts (contract.DB).
ReceiptKind contractReceipt()
{
    ReceiptKind k;
    k.form = QStringLiteral("TReceiptScr");
    k.caption = QStringLiteral("영수증 발행하기");
    k.table = QStringLiteral("contract");
    k.printForm = QStringLiteral("TReceiptPrtScr");
    k.printCaption = QStringLiteral("아파트/부동산 영수증");
    k.messageDesign = QStringLiteral("영수증을  발행합니다.");
    k.secondLineTail = QStringLiteral("으로");
    // Four buttons, in this order on the window; each entry follows ReceiptPayment's member order:
    // caption, handler, status text, amount field, date field, payment name.
    k.payments = {
        {QStringLiteral("계 약 금"), QStringLiteral("BitBtn1Click"), QStringLiteral("계약금 영수증을 발행합니다..."),
         QStringLiteral("Earnest"), QStringLiteral("Contdate"), QStringLiteral("계약금")},
        {QStringLiteral("1차중도금"), QStringLiteral("BitBtn2Click"), QStringLiteral("1차중도금 영수증을 발행합니다"),
         QStringLiteral("Mwpay1"), QStringLiteral("Mwpaydate1"), QStringLiteral("1차중도금")},
        {QStringLiteral("2차중도금"), QStringLiteral("BitBtn3Click"), QStringLiteral("2차중도금 영수증을 발행합니다"),
         QStringLiteral("Mwpay2"), QStringLiteral("Mwpaydate2"), QStringLiteral("2차중도금")},
        {QStringLiteral("잔   금"), QStringLiteral("BitBtn4Click"), QStringLiteral("잔금 영수증을 발행합니다..."),
         QStringLiteral("Surplus"), QStringLiteral("Surpdate"), QStringLiteral("잔금")},
    };
    // Only this kind adds the unit to the address; familyReceipt switches its copies to the plain
    // Address rule.
    k.property = PropertyRule::AddressWithUnit;
    k.payerField = QStringLiteral("Purchname");
    k.issuerAddrField = QStringLiteral("Saleaddr");
    k.issuerNameField = QStringLiteral("Salename");
    k.digitsMask = QStringLiteral("(\uFFE6###,###,###,##0)");
    return k;
}

// The receipts of the other contract families: a family's table and print form, its captions
// and the interim payment's own fields; the property is the row's Address as stored.
struct FamilyReceiptDef
{
    // Plain pointers so the list in kinds() can be written as brace initialisers; familyReceipt
    // reads the ASCII names as Latin-1 and the Korean texts as UTF-8.
    const char *form, *caption, *table, *printForm, *printCaption, *messageDesign;
    const char *interimDateField;   // "Mwpay1date" in transfer.DB, "Mwpaydate1" elsewhere
    const char *interimMessage;
};

// Starting from the contract receipt keeps everything not replaced here: the payer and issuer
// fields, the digits mask, messageItalic and redSealOnScreen.
ReceiptKind familyReceipt(const FamilyReceiptDef &d)
{
    ReceiptKind k = contractReceipt();
    k.form = QString::fromLatin1(d.form);
    k.caption = QString::fromUtf8(d.caption);
    k.table = QString::fromLatin1(d.table);
    k.printForm = QString::fromLatin1(d.printForm);
    k.printCaption = QString::fromUtf8(d.printCaption);
    k.messageDesign = QString::fromUtf8(d.messageDesign);
    k.secondLineTail = QStringLiteral("(으)로");
    // Earnest and surplus are copied before the list is replaced, because the new list is built
    // from them. For example, the contract's four buttons become three: earnest and surplus keep
    // their caption, text and fields but get new handler names, and the two interim buttons become
    // one that takes Mwpay1 and the family's own date field.
    const ReceiptPayment earnest = k.payments.first();
    const ReceiptPayment surplus = k.payments.last();
    k.payments = {
        {earnest.caption, QStringLiteral("EarnestBtnClick"), earnest.message, earnest.amountField, earnest.dateField,
         earnest.content},
        {QStringLiteral("중 도 금"), QStringLiteral("MwpayBtnClick"), QString::fromUtf8(d.interimMessage),
         QStringLiteral("Mwpay1"), QString::fromLatin1(d.interimDateField), QStringLiteral("중도금")},
        {surplus.caption, QStringLiteral("SurplusBtnClick"), surplus.message, surplus.amountField, surplus.dateField,
         surplus.content},
    };
    k.property = PropertyRule::Address;
    return k;
}

const QList<ReceiptKind> &kinds()
{
    // Built on the first call only, so every later call returns the same elements and the pointers
    // already handed out stay valid.
    static const QList<ReceiptKind> all{
        contractReceipt(),
        familyReceipt({"TTReceiptScr", "아파트분양권(양도)영수증", "transfer", "TTReceiptPrtScr",
                       "아파트분양권매매(권리양도) 영수증", "아파트 분양권 영수증을 발행합니다.", "Mwpay1date",
                       "중도금 영수증을 발행합니다..."}),
        familyReceipt({"TRReceiptScr", "부동산권리양도 영수증", "rightmv", "TRReceiptPrtScr",
                       "부동산권리양도 계약서 영수증 출력", "부동산권리양도 영수증을 발행합니다.", "MwPayDate1",
                       "중도금 영수증을 발행합니다"}),
        familyReceipt({"TSReceiptScr", "상가/점포매매(권리양도) 영수증", "store", "TSReceiptPrtScr",
                       "상가/점포매매(권리양도) 영수증", "점포매매(권리양도)영수증을 발행합니다.", "MwPayDate1",
                       "중도금 영수증을 발행합니다"}),
    };
    return all;
}

} // namespace

// Linear search over the four kinds with a case-sensitive compare; the first match wins, and an
// unknown form gives nullptr.
const ReceiptKind *FindReceiptKind(const QString &form)
{
    for (const ReceiptKind &k : kinds()) {
        if (k.form == form)
            return &k;
    }
    return nullptr;
}

QList<const ReceiptKind *> ReceiptKinds()
{
    QList<const ReceiptKind *> out;
    // Pointers into the static list, in the same order as kinds().
    for (const ReceiptKind &k : kinds())
        out << &k;
    return out;
}
