/*
 * Keeps a won amount as grouped digits behind the won sign. The validator bounds what can be
 * typed, reformat rebuilds the display after each edit by the person, and value and isEmpty read
 * only the digits of the text shown.
 */
#include "receipts/wonedit.h"

#include "common/numbermask.h"

#include <QRegularExpressionValidator>

namespace {
const QChar WonSign(0xFFE6);

QString digitsOf(const QString &text)
{
    QString digits;
    for (const QChar c : text) {
        if (c.isDigit())
            digits += c;
    }
    return digits;
}
} // namespace

WonEdit::WonEdit(QWidget *parent) : QLineEdit(parent)
{
    // The won sign, digits and commas; at most 15 digits.
    setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("\uFFE6?([0-9],?){0,15}")), this));
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    connect(this, &QLineEdit::textEdited, this, &WonEdit::reformat);
}

QString WonEdit::display(qint64 value) { return WonSign + FormatNumber(double(value), QStringLiteral("#,##0")); }

qint64 WonEdit::value() const { return digitsOf(text()).toLongLong(); }

bool WonEdit::isEmpty() const { return digitsOf(text()).isEmpty(); }

void WonEdit::setValue(qint64 value)
{
    const QString shown = display(value);
    if (text() != shown)
        setText(shown);
}

void WonEdit::setEmpty() { clear(); }

void WonEdit::reformat()
{
    const QString before = text();
    // Keep the cursor among the same digits counted from the right.
    const int digitsRight = digitsOf(before.mid(cursorPosition())).size();
    const QString digits = digitsOf(before);
    // Removing every digit clears the edit and signals amountCleared instead of amountEdited.
    if (digits.isEmpty()) {
        clear();
        emit amountCleared();
        return;
    }
    const qint64 number = digits.toLongLong();
    const QString shown = display(number);
    setText(shown);
    int position = shown.size();
    for (int seen = 0; position > 0 && seen < digitsRight; --position) {
        if (shown.at(position - 1).isDigit())
            ++seen;
    }
    setCursorPosition(position);
    emit amountEdited(number);
}
