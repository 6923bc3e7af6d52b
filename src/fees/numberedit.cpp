/*
 * Holds a non-negative whole number, shown with thousands commas, in a line edit. The validator
 * lets through only digits and commas whose number is within the maximum, and on every call
 * records whether the input held a decimal point. When it refuses input, the edit's inputRejected
 * signal reaches inputRefused, which shows the unit's message only if that refusal held a point.
 * Each text change is read back as a number, and valueChanged fires only when that number moves.
 * Leaving the edit regroups and clamps the text, then emits left.
 */
#include "fees/numberedit.h"

#include "common/ui.h"

#include <QFocusEvent>
#include <algorithm>
#include <QValidator>

namespace {

// Commas are stripped before any parse, so "1,234" and "1234" read as the same number.
QString withoutCommas(const QString &text)
{
    QString digits = text;
    digits.remove(QLatin1Char(','));
    return digits;
}

bool isDecimalPoint(QChar c)
{
    return c == QLatin1Char('.') || c == QChar(0xFF0E);  // also the full-width point of Korean input
}

// Accepts digits and commas whose number does not pass the maximum; remembers whether the last
// input it refused held a decimal point.
class DigitsValidator : public QValidator
{
public:
    DigitsValidator(qint64 maximum, QObject *parent) : QValidator(parent), m_maximum(maximum) {}
    bool refusedDecimalPoint() const { return m_refusedDecimalPoint; }

    State validate(QString &input, int &) const override
    {
        // The flag is set on every call, accepted or not, so it always describes the latest input;
        // inputRefused reads it right after a rejection.
        m_refusedDecimalPoint = std::any_of(input.cbegin(), input.cend(), isDecimalPoint);
        const QString digits = withoutCommas(input);
        // An empty field is acceptable so the person can clear it; value() then reads 0.
        if (digits.isEmpty())
            return Acceptable;
        for (const QChar c : digits)
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return Invalid;
        bool ok = false;
        // Digits too many for qint64 leave ok false, so they are refused just like a number above
        // the maximum.
        const qint64 number = digits.toLongLong(&ok);
        return ok && number <= m_maximum ? Acceptable : Invalid;
    }

private:
    qint64 m_maximum;
    mutable bool m_refusedDecimalPoint = false;
};

} // namespace

QString DecimalPointMessage(const QString &unit)
{
    return QStringLiteral("소수점은 입력할 수 없습니다.\n%1 단위의 정수로 입력하세요.").arg(unit);
}

QString GroupedDigits(qint64 value)
{
    // The sign is kept apart so that the commas are placed by counting digits only. For 1234567:
    // "1234567", a comma at 4 gives "1234,567", then one at 1 gives "1,234,567".
    QString digits = QString::number(value < 0 ? -value : value);
    for (int at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, QLatin1Char(','));
    return value < 0 ? QLatin1Char('-') + digits : digits;
}

NumberEdit::NumberEdit(qint64 maximum, QWidget *parent)
    : QLineEdit(parent), m_maximum(maximum)
{
    setValidator(new DigitsValidator(maximum, this));
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setText(QStringLiteral("0"));
    connect(this, &QLineEdit::textChanged, this, &NumberEdit::textEdited);
    connect(this, &QLineEdit::inputRejected, this, &NumberEdit::inputRefused);
}

void NumberEdit::inputRefused()
{
    const auto *digits = static_cast<const DigitsValidator *>(validator());
    if (digits->refusedDecimalPoint() && !m_unit.isEmpty())
        ui().message(DecimalPointMessage(m_unit));
}

qint64 NumberEdit::value() const
{
    return withoutCommas(text()).toLongLong();
}

void NumberEdit::setValue(qint64 value)
{
    // A negative value shows as 0 and a larger one as the maximum, so the shown text always passes
    // the validator.
    setText(GroupedDigits(std::clamp<qint64>(value, 0, m_maximum)));
}

void NumberEdit::textEdited()
{
    // textChanged also fires for setText, so regrouping "1234" into "1,234" lands here too.
    // Comparing with the last value keeps that from emitting valueChanged a second time.
    const qint64 now = value();
    if (now == m_lastValue)
        return;
    m_lastValue = now;
    emit valueChanged(now);
}

void NumberEdit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    // Typing over an entry replaces it, as on the forms of old; a click places the cursor.
    if (event->reason() != Qt::MouseFocusReason && event->reason() != Qt::PopupFocusReason)
        selectAll();
}

void NumberEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    if (event->reason() == Qt::PopupFocusReason)
        return;  // a context menu is no leaving
    // Whatever was typed is regrouped and clamped, so "1234567" becomes "1,234,567", before the
    // form hears that the entry is finished.
    setValue(value());
    emit left();
}
