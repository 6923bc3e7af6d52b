// A whole-number edit that shows its value with digit grouping ("1,234,567"), the way amounts
// are typed on the fee forms. Kept as a 64-bit integer: fees in won outgrow an int.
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

signals:
    void valueChanged(qint64 value);
    // The focus went elsewhere (the moment a form reacts to a finished entry).
    void left();

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void textEdited();
    qint64 m_maximum;
    qint64 m_lastValue = 0;
};

// Digits with thousands separators: 1234567 -> "1,234,567".
QString GroupedDigits(qint64 value);
