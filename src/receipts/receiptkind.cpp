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
    k.property = PropertyRule::AddressWithUnit;
    k.payerField = QStringLiteral("Purchname");
    k.issuerAddrField = QStringLiteral("Saleaddr");
    k.issuerNameField = QStringLiteral("Salename");
    k.digitsMask = QStringLiteral("(\uFFE6###,###,###,##0)");
    return k;
}

const QList<ReceiptKind> &kinds()
{
    static const QList<ReceiptKind> all{contractReceipt()};
    return all;
}

} // namespace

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
    for (const ReceiptKind &k : kinds())
        out << &k;
    return out;
}
