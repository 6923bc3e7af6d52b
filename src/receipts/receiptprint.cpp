/*
 * Prints the receipt lines kept in shared state. PrintReceipt first checks that the stored row
 * still exists, then passes the payment layout's field names and the current background flag to
 * PrintReceiptLines. PrintReceiptLines refuses to start when the background picture is asked for
 * but cannot be read. Otherwise it maps line i to field i and sends the row, the office print
 * settings, the shared copy count and the flags to the report engine.
 */
#include "receipts/receiptprint.h"

#include "common/sharedstate.h"
#include "common/ui.h"
#include "print/printdata.h"
#include "print/printoutput.h"
#include "print/printsettings.h"
#include "print/reportengine.h"
#include "receipts/receiptlines.h"
#include "receipts/receiptpicture.h"

#include <QImageReader>

namespace {

// The fields of the payment receipt's layout, in the order of the receipt lines.
const QStringList &paymentLineFields()
{
    // Eleven names, one for each ReceiptLine index from No to Save, so any line past Save fills no
    // field.
    static const QStringList fields{QStringLiteral("No"),       QStringLiteral("PurchName"), QStringLiteral("Won"),
                                    QStringLiteral("Words"),    QStringLiteral("Address"),   QStringLiteral("Content"),
                                    QStringLiteral("Content2"), QStringLiteral("SaleAddr"),  QStringLiteral("SaleName"),
                                    QStringLiteral("Date"),     QStringLiteral("Save")};
    return fields;
}

QVariantMap linesAsRow(const QStringList &lines, const QStringList &lineFields)
{
    QVariantMap row;
    // The loop runs over the field names, not the lines: a missing line reads as an empty string,
    // and an empty name leaves its line out of the row.
    for (int i = 0; i < lineFields.size(); ++i) {
        if (!lineFields.at(i).isEmpty())
            row.insert(lineFields.at(i), lines.value(i));
    }
    return row;
}

} // namespace

QString ReceiptBackgroundFlag()
{
    // Read at each print, so the check box's latest state applies without reopening the editor.
    return Shared().ReceiptBackgroundOn ? QStringLiteral("background") : QStringLiteral("frame");
}

bool PrintReceipt(const ReceiptKind &kind, int recno)
{
    // The receipt prints for a stored contract; one that is gone prints nothing.
    if (!ReadStoredRow(kind.table, recno)) {
        // The number is padded to eight digits, e.g. recno 42 shows as 00000042.
        ui().error(QStringLiteral("영수증을 발행할 계약이 없습니다. (No. %1)").arg(recno, 8, 10, QLatin1Char('0')));
        return false;
    }
    // The row read above only proves the record exists; the texts that print come from
    // Shared().ReceiptLines.
    return PrintReceiptLines(kind.printForm, paymentLineFields(), {ReceiptBackgroundFlag()});
}

bool PrintReceiptLines(const QString &document, const QStringList &lineFields, const QSet<QString> &flags)
{
    // The background picture is looked for before anything is sent to the printer.
    if (flags.contains(QStringLiteral("background")) && !QImageReader(ReceiptPicturePath()).canRead()) {
        ui().error(QStringLiteral("영수증 배경 그림 파일을 읽을 수 없어 출력하지 않았습니다.\n%1\n"
                                  "배경 무늬 없이 출력하려면 \"영수증 배경 무늬를 출력한다.\"를 끄십시오.")
                       .arg(ReceiptPicturePath()));
        return false;
    }
    DocumentRequest request;
    request.document = document;
    request.row = linesAsRow(Shared().ReceiptLines, lineFields);
    request.settings = OfficePrintSettings();
    request.copies = Shared().PrintCopies;
    request.extraFlags = flags;
    return BuildAndOutputDocument(request);
}
