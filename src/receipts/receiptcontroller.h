// The receipt editor without its widgets: the texts of its edits, the amount, the status text
// and which controls are usable, the pre-fill from the stored row, the payment buttons, the
// words of the amount, the clear button and the two prints. The window (TReceiptScr) shows
// what it holds and forwards the person's typing and clicks; tests drive it directly.
#pragma once
#include "data/officeinfo.h"
#include "receipts/receiptkind.h"

#include <QHash>
#include <QObject>
#include <QStringList>
#include <QVariantMap>
#include <functional>

// The info settings a receipt editor reads when it opens.
struct ReceiptSettings : OfficeLook
{
    QString won = QStringLiteral("1");        // entry unit: "1" 10,000 won, "2" 1,000 won, else won
    QString moneydisp = QStringLiteral("1");  // "1" Hanja words, "2" Hangul words, "3" digits
    int receiptnum = 1;
    bool sheetpop = false;

    // From the office's info (as last posted); these defaults when there is none.
    static ReceiptSettings current();
};

// Sends Shared().ReceiptLines to the print form of the kind (PrintCopies copies) for the stored
// row `recno`; answers whether it printed. Failures are reported by the routine.
using ReceiptPrintRoutine = std::function<bool(const ReceiptKind &kind, int recno)>;
// Replaces the print routine (tests); an empty routine goes back to the report engine.
void SetReceiptPrintRoutine(ReceiptPrintRoutine routine);

class ReceiptController : public QObject
{
    Q_OBJECT
public:
    // The editor's text controls, by their names on the form.
    static const QStringList &EditNames();  // no ... SaleName, save: enabled together
    static constexpr int AmountDigits = 15; // the words reach up to 10^15 won

    ReceiptController(const ReceiptKind &kind, const ReceiptSettings &settings, QObject *parent = nullptr);

    const ReceiptKind &kind() const { return m_kind; }
    const ReceiptSettings &settings() const { return m_settings; }

    // FormCreate: PrintCopies := receiptnum, the background switch from the registry.
    void create();
    // FormShow: the lines filled from the stored row (field names in any letter case).
    void prefill(int recno, const QVariantMap &row);
    // A payment button (index into kind().payments).
    void choosePayment(int index);
    // "항목내용을 전부 지움": every edit and the amount enabled and emptied, focus on `no`.
    void clear();
    // The background check box.
    void setBackground(bool on);
    bool background() const;
    // FormClose: the background switch written to the registry.
    void close();

    // "출 력" and "양식출력"; answer whether a page went to the printer.
    bool print();
    bool printEmptyForm();

    // The texts of the edits ("no", "PurchName", "Hwon", "Address", "Content", "content2",
    // "SaleAddr", "SaleName", "IssueDate", "save"). setText is the person's typing.
    QString text(const QString &control) const { return m_texts.value(control); }
    void setText(const QString &control, const QString &text);
    // The amount in won (WonChange refreshes the words); empty after clearing.
    qint64 amount() const { return m_amount; }
    bool amountEmpty() const { return m_amountEmpty; }
    void setAmount(qint64 won);
    void setAmountEmpty();
    QString message() const { return m_message; }

    bool editsEnabled() const { return m_editsEnabled; }
    bool dateEnabled() const { return m_dateEnabled; }
    bool printEnabled() const { return m_printEnabled; }

    // The twelve lines the print reads, from the edits as they are now.
    QStringList receiptLines() const;
    // The issue date's text for a stored date: "YYYY/MM/DD"; the null date reads 1899/12/30.
    static QString dateText(const QVariant &stored);

signals:
    // Something the window shows changed.
    void changed();
    // The window should put the focus on this control.
    void focusRequested(const QString &control);

private:
    QVariant field(const QString &name) const;
    void wonChange();
    bool send();
    // The copies prompt from the editor's copies (PrintCopies), which it keeps; false when
    // cancelled.
    bool askCopies();

    const ReceiptKind &m_kind;
    ReceiptSettings m_settings;
    int m_recno = 0;
    QVariantMap m_row;  // lower-case field names
    QHash<QString, QString> m_texts;
    qint64 m_amount = 0;
    bool m_amountEmpty = true;
    QString m_message;
    bool m_editsEnabled = false;
    bool m_dateEnabled = false;
    bool m_printEnabled = false;
};
