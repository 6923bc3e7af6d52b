/*
 * Keeps what is typed on a receipt form and writes its receipt lines. Texts, words and dates are
 * seeded from each entry's initial text. Amounts live in a separate hash, where a missing key
 * means the amount is empty. Each setter does nothing on an unchanged value. The amount setters
 * run the virtual amountChanged hook before emitting changed, so rules added by subclasses are
 * settled before the window refreshes. receiptLines fills each entry's line according to its kind,
 * and printLines hands the lines to the print through shared state.
 */
#include "fees/receiptform.h"

#include "common/numbermask.h"
#include "common/sharedstate.h"
#include "receipts/receiptlines.h"
#include "receipts/receiptprint.h"

// A linear search by control name: the first matching entry wins, and the result is nullptr when
// the form has no such entry.
const ReceiptEntry *ReceiptForm::entry(const QString &control) const
{
    for (const ReceiptEntry &e : entries) {
        if (e.control == control)
            return &e;
    }
    return nullptr;
}

std::optional<qint64> ParseWon(const QString &typed)
{
    QString digits = typed;
    // Commas and blanks are dropped before checking, so "1,234 567" reads as 1234567, while "12a"
    // gives nothing.
    digits.remove(QLatin1Char(',')).remove(QLatin1Char(' '));
    if (digits.isEmpty())
        return 0;
    // The length is checked before toLongLong, so any accepted text converts without overflow.
    if (digits.size() > 15)
        return std::nullopt;
    for (const QChar c : digits) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    }
    return digits.toLongLong();
}

ReceiptFormController::ReceiptFormController(const ReceiptForm &form, QObject *parent)
    : QObject(parent), m_form(form)
{
    // Amount entries are not seeded, so every amount starts empty until something is typed.
    for (const ReceiptEntry &e : form.entries) {
        if (e.kind != EntryKind::Amount)
            m_texts.insert(e.control, e.initial);
    }
}

void ReceiptFormController::setText(const QString &control, const QString &text)
{
    if (m_texts.value(control) == text)
        return;
    m_texts.insert(control, text);
    emit changed();
}

void ReceiptFormController::setAmount(const QString &control, qint64 won)
{
    const auto it = m_amounts.constFind(control);
    // Setting 0 on an empty amount still counts as a change, because the key was absent.
    if (it != m_amounts.constEnd() && *it == won)
        return;
    m_amounts.insert(control, won);
    // The hook runs before changed, so a subclass can update dependent texts in time for the same
    // refresh.
    if (const ReceiptEntry *e = m_form.entry(control))
        amountChanged(*e);
    emit changed();
}

void ReceiptFormController::setAmountEmpty(const QString &control)
{
    // remove returns how many keys it dropped; 0 means the amount was already empty, so nothing is
    // signalled.
    if (!m_amounts.remove(control))
        return;
    if (const ReceiptEntry *e = m_form.entry(control))
        amountChanged(*e);
    emit changed();
}

QStringList ReceiptFormController::receiptLines() const
{
    // There is one empty string per line, and lines that no entry fills stay empty.
    QStringList lines(m_form.lineCount);
    for (const ReceiptEntry &e : m_form.entries) {
        // Entries with line -1, or a line past lineCount, write nothing.
        if (e.line < 0 || e.line >= lines.size())
            continue;
        QString &line = lines[e.line];
        switch (e.kind) {
        case EntryKind::Amount:
            // An empty amount is written as "" only when the form asks for it; otherwise it goes
            // through the mask as 0.
            line = amountEmpty(e.control) && m_form.emptyAmountBlank ? QString()
                                                                      : FormatNumber(double(amount(e.control)), m_form.amountMask);
            break;
        case EntryKind::Date: {
            const QString typed = text(e.control);
            // A date edit with nothing typed in it shows only its separators.
            const bool blank = !std::any_of(typed.begin(), typed.end(), [](QChar c) { return c.isDigit(); });
            // With receiptDate set, the typed text always goes through ReceiptDateText. Otherwise
            // a date edit with no digits, such as "    /  /  ", writes "".
            line = m_form.receiptDate ? ReceiptDateText(typed) : blank ? QString() : typed;
            break;
        }
        case EntryKind::Text:
        case EntryKind::Words: line = text(e.control); break;
        }
    }
    return lines;
}

QStringList ReceiptFormController::emptyLines() const
{
    QStringList lines(m_form.lineCount);
    // The keys of emptyForm are line numbers and index the list directly.
    for (auto it = m_form.emptyForm.constBegin(); it != m_form.emptyForm.constEnd(); ++it)
        lines[it.key()] = it.value();
    return lines;
}

bool ReceiptFormController::printLines(const QStringList &lines, const QSet<QString> &flags) const
{
    // The lines travel through Shared(), because PrintReceiptLines is given only the form, its
    // line fields and the flags.
    Shared().ReceiptLines = lines;
    return PrintReceiptLines(m_form.printForm, m_form.lineFields, flags);
}
