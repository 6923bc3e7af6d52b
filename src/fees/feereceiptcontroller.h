// The brokerage-fee receipt ("중개수수료 영수증") without its widgets: its 41 entries, the tax
// number kept in the registry, the office's particulars from info, the five fee lines whose
// totals follow their two shares, the copy kind, the pre-fill from the fee calculator, the 50
// receipt lines and the print (TFeeReceiptPrtScr). The window (TFeeReceiptScr) shows what it
// holds and forwards the person's typing; tests drive it directly.
#pragma once
#include "data/officeinfo.h"
#include "fees/feehandover.h"
#include "fees/receiptform.h"
#include "receipts/receiptcontroller.h"

#include <QVariantMap>

namespace FeeLine {
// The receipt lines of the fee receipt; 0 is not used.
constexpr int Count = 50;
constexpr int CopyKind = 41;
constexpr int Rows = 5;
// The control of a fee line's column: row 1 to 5, column 1 (date) to 6 (total): "Edit34".
QString control(int row, int column);
// Its receipt line: row r uses 6r+5 to 6r+10.
constexpr int line(int row, int column) { return 6 * row + 4 + column; }
}

class FeeReceiptController : public ReceiptFormController
{
    Q_OBJECT
public:
    static const ReceiptForm &Form();
    static constexpr auto TaxNoValue = "TaxNo";

    explicit FeeReceiptController(const ReceiptSettings &settings, QObject *parent = nullptr);
    const ReceiptSettings &settings() const { return m_settings; }

    // FormCreate: the tax number from the registry (created empty when missing), the office
    // from the info row, today as the date of writing.
    void open(const OfficeInfo &info);
    // Opened from the fee calculator: the fee as the receipt's amount and as each party's
    // share of the first line, the transaction amount and the date of the first line.
    void prefillFromCalculator(const FeeHandOver &handOver);
    // The person left an amount edit with this text. A text that is not a number is taken as 0
    // and says so; leaving a share of a fee line sets the line's total to the sum of its shares.
    void leaveAmount(const QString &control, const QString &typed);
    // The copy kind: 1 office, 2 seller (landlord), 3 buyer (tenant).
    int copyKind() const { return m_copyKind; }
    void setCopyKind(int kind);

    QStringList receiptLines() const override;
    // "출 력": the copies prompt, then the print; answers whether a page went to the printer.
    bool print();
    // FormClose: the tax number written back to the registry.
    void close();

private:
    void totalRow(int row);

    ReceiptSettings m_settings;
    int m_copyKind = 1;
};
