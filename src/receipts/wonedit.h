// The amount edit of the receipt editors: a whole number of won shown with the won sign and
// grouped digits ("￦30,000,000"), formatted while it is typed. Kept as a 64-bit integer (an
// amount in won passes 2^31 easily) of at most 15 digits, the reach of the amount in words.
#pragma once
#include <QLineEdit>

class WonEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit WonEdit(QWidget *parent = nullptr);

    qint64 value() const;
    bool isEmpty() const;
    // Shows the value; setEmpty() shows nothing.
    void setValue(qint64 value);
    void setEmpty();

    // "￦30,000,000"; "" for nothing.
    static QString display(qint64 value);

signals:
    // The person changed the amount (not emitted by setValue / setEmpty).
    void amountEdited(qint64 value);
    void amountCleared();

private:
    void reformat();
};
