// TPasswordScr: asks for the program password at start-up; three wrong entries end the program.
#pragma once
#include <QDialog>

class QLineEdit;

// The dialog's rule, apart from its window.
class PasswordGate
{
public:
    enum Result { Accepted, TryAgain, Denied };
    explicit PasswordGate(QString stored) : m_stored(std::move(stored)) {}
    bool needed() const;
    // Checks one entry and shows the messages of a wrong one.
    Result enter(const QString &typed);

private:
    QString m_stored;
    int m_wrong = 0;
};

class TPasswordScr : public QDialog
{
    Q_OBJECT
public:
    TPasswordScr(const QString &stored, QWidget *parent = nullptr);
    bool needed() const { return m_gate.needed(); }

private:
    void confirm();
    PasswordGate m_gate;
    QLineEdit *m_edit;
};

// The start-up gate: true when the program may go on (no password set, or it was given).
bool AskProgramPassword(const QString &stored);
