// A whole-number edit that shows its value with digit grouping ("1,234,567"), the way amounts
// are typed on the fee forms. Kept as a 64-bit integer: fees in won outgrow an int. A decimal
// point is refused as it is typed or pasted, with a message naming the unit, so "1.5" never
// turns into 15 unnoticed.
#pragma once
#include <QLineEdit>

class NumberEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit NumberEdit(qint64 maximum, QWidget *parent = nullptr);

    // The typed number, commas ignored; 0 when empty.
    qint64 value() const;
    // Shows the value, limited to 0 .. maximum, with grouped digits.
    void setValue(qint64 value);
    qint64 maximum() const { return m_maximum; }
    // The unit the number is typed in ("만원", "원", "개월"), named by the decimal point message.
    void setUnit(const QString &unit) { m_unit = unit; }

signals:
    void valueChanged(qint64 value);
    // The focus went elsewhere (the moment a form reacts to a finished entry).
    void left();

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void textEdited();
    void inputRefused();
    qint64 m_maximum;
    QString m_unit;
    qint64 m_lastValue = 0;
};

// The message for a decimal point typed into an edit of the given unit.
QString DecimalPointMessage(const QString &unit);

// Digits with thousands separators: 1234567 -> "1,234,567".
QString GroupedDigits(qint64 value);
