// The desk calculator of the main window ("전자계산기"): a plain four-function calculator with
// percent, sign change and keyboard entry.
#pragma once
#include <QDialog>

class QLineEdit;

// The calculator's arithmetic, apart from its buttons.
class CalculatorEngine
{
public:
    // keys: digits, ".", "+", "-", "*", "/", "=", "%", "C" (all clear), "CE" (entry), "BS", "+/-"
    void press(const QString &key);
    QString display() const { return m_error ? QStringLiteral("오류") : m_entry; }

private:
    double entryValue() const;
    void apply();
    static QString format(double value);

    QString m_entry = QStringLiteral("0");
    double m_accumulator = 0;
    QChar m_pending;
    bool m_fresh = true;   // the next digit starts a new entry
    bool m_error = false;
};

class CalculatorDialog : public QDialog
{
    Q_OBJECT
public:
    explicit CalculatorDialog(QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void press(const QString &key);
    CalculatorEngine m_engine;
    QLineEdit *m_display;
};
