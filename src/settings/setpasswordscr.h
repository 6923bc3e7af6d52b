// TSetPasswordScr: sets, changes or clears the program password. A new password is written only
// after the current one (when there is one) was typed right and the new one typed twice alike.
#pragma once
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// The dialog's steps, apart from its window.
class PasswordSetter
{
public:
    explicit PasswordSetter(QString stored);

    bool hasCurrent() const;
    QString prompt() const { return m_prompt; }
    // Enter in the current-password edit: true when it matched (move on).
    bool enterCurrent(const QString &typed);
    // Enter in the new-password edit: true when the second entry matched the first (move on).
    // The edit is cleared whenever this answers false.
    bool enterNew(const QString &typed);
    void focusCurrent() { m_prompt = QStringLiteral("현재 비밀번호를 입력하세요"); }
    void focusNew() { m_prompt = QStringLiteral("새로운 비밀번호를 입력하세요"); }
    // "설정": the value to store (a hash, or "" to clear), or nothing when the steps are not done.
    std::optional<QString> valueToStore(const QString &typed);
    // After a successful store.
    void stored() { m_prompt = QStringLiteral("비밀번호가 변경되었읍니다"); }

private:
    QString m_stored;
    QString m_prompt;
    QString m_first;
    int m_step = 1;
    int m_wrong = 0;
    bool m_currentVerified = false;
    bool m_confirmed = false;
};

class TSetPasswordScr : public QDialog
{
    Q_OBJECT
public:
    explicit TSetPasswordScr(QWidget *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void save();
    void showPrompt();

    PasswordSetter m_setter;
    QLabel *m_prompt;
    QLabel *m_currentCaption;
    QLineEdit *m_current;
    QLineEdit *m_new;
    QPushButton *m_set;
};
