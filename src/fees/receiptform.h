// The free-standing receipts (the brokerage-fee receipt and the two pages of the general
// receipt) as data: their entries, the receipt line each entry fills and how, the print form
// and the layout field of each line. One controller keeps what is typed on such a form and
// writes its receipt lines; the fee receipt and the general receipt add their own rules to it.
#pragma once
#include <QHash>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <optional>

enum class EntryKind {
    Text,    // typed text, written as it stands
    Amount,  // a whole number of won, written through the form's amount mask
    Words,   // the amount in words
    Date     // "YYYY/MM/DD" typed into a date edit
};

struct ReceiptEntry
{
    QString control;               // the control's name on the form ("Edit9", "PurchName")
    EntryKind kind = EntryKind::Text;
    int line = -1;                 // the receipt line it fills; -1 for none
    int maxLength = 0;             // typed length in CP949 bytes; 0: no limit
    QString initial;               // its text when the form opens ("(발행인보관용)")
};

struct ReceiptForm
{
    QString printForm;             // "TFeeReceiptPrtScr"
    int lineCount = 0;             // size of ReceiptLines
    QString amountMask;            // "###,###,###"
    bool emptyAmountBlank = false; // an amount nobody typed writes "" rather than the mask's 0
    bool receiptDate = false;      // dates written "2001년 03월 09일" rather than as typed
    QStringList lineFields;        // the layout field of each receipt line ("" for none)
    QHash<int, QString> emptyForm; // the lines of the empty form that are not empty
    QList<ReceiptEntry> entries;

    const ReceiptEntry *entry(const QString &control) const;
};

// What is typed on one receipt form, and the receipt lines written from it.
class ReceiptFormController : public QObject
{
    Q_OBJECT
public:
    explicit ReceiptFormController(const ReceiptForm &form, QObject *parent = nullptr);

    const ReceiptForm &form() const { return m_form; }

    // Texts, words and dates: the person's typing.
    QString text(const QString &control) const { return m_texts.value(control); }
    void setText(const QString &control, const QString &text);
    // Amounts in won; an amount nobody typed (or that was emptied) is empty.
    qint64 amount(const QString &control) const { return m_amounts.value(control); }
    bool amountEmpty(const QString &control) const { return !m_amounts.contains(control); }
    void setAmount(const QString &control, qint64 won);
    void setAmountEmpty(const QString &control);

    // The receipt lines of what the form holds now, and those of the empty form.
    virtual QStringList receiptLines() const;
    QStringList emptyLines() const;
    // Sends lines to the form's print as Shared().ReceiptLines (Shared().PrintCopies copies,
    // settled by the caller); false when nothing was printed, the reason already shown.
    bool printLines(const QStringList &lines, const QSet<QString> &flags) const;

signals:
    // Something the window shows changed.
    void changed();

protected:
    // Runs after every change of an amount (the words follow it on the general receipt).
    virtual void amountChanged(const ReceiptEntry &) {}

private:
    const ReceiptForm &m_form;
    QHash<QString, QString> m_texts;
    QHash<QString, qint64> m_amounts;
};

// The whole number an amount edit holds: commas and blanks ignored, empty is 0. Nothing when
// the text is not a number of at most 15 digits (the reach of the amount in words).
std::optional<qint64> ParseWon(const QString &typed);
