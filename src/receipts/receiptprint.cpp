#include "receipts/receiptprint.h"

#include "common/ui.h"

bool PrintReceipt(const ReceiptKind &kind, int recno)
{
    Q_UNUSED(recno);
    ui().error(QStringLiteral("%1 출력을 아직 사용할 수 없습니다.").arg(kind.printCaption));
    return false;
}
