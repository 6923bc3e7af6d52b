/*
 * Holds the start-up password prompt. PasswordGate keeps the stored value and counts wrong
 * entries. TPasswordScr feeds each entry from its edit into the gate, then closes as accepted,
 * closes as rejected, or clears the edit for another try. AskProgramPassword builds the dialog
 * only when a password is set.
 */
#include "settings/passwordscr.h"

#include "common/ui.h"
#include "settings/passwordhash.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

static constexpr int PasswordLength = 10;

bool PasswordGate::needed() const { return PasswordIsSet(m_stored); }

PasswordGate::Result PasswordGate::enter(const QString &typed)
{
    // With no password set, any text, even an empty one, is accepted.
    if (!needed() || PasswordMatches(typed, m_stored))
        return Accepted;
    ++m_wrong;
    ui().message(QStringLiteral("비밀번호가 틀립니다...(%1)").arg(m_wrong));
    // The count never resets, so the third wrong entry (m_wrong 3) shows its numbered message,
    // then the warning, then denies.
    if (m_wrong > 2) {
        ui().message(QStringLiteral("경고: 귀하는 접근 권한이 없읍니다..."));
        return Denied;
    }
    return TryAgain;
}

TPasswordScr::TPasswordScr(const QString &stored, QWidget *parent) : QDialog(parent), m_gate(stored)
{
    setObjectName(QStringLiteral("TPasswordScr"));
    setWindowTitle(QStringLiteral("비밀번호"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    m_edit = new QLineEdit;
    m_edit->setObjectName(QStringLiteral("PassEdit"));
    m_edit->setEchoMode(QLineEdit::Password);
    m_edit->setMaxLength(PasswordLength);
    auto *ok = new QPushButton(QStringLiteral("확인"));
    // Not auto-default, so Enter in the edit reaches confirm only through returnPressed.
    ok->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, &TPasswordScr::confirm);
    connect(m_edit, &QLineEdit::returnPressed, this, &TPasswordScr::confirm);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("비밀번호를 입력하세요...")));
    layout->addWidget(m_edit);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
    setFixedSize(260, sizeHint().height());
}

void TPasswordScr::confirm()
{
    switch (m_gate.enter(m_edit->text())) {
    case PasswordGate::Accepted: accept(); break;
    case PasswordGate::Denied: reject(); break;
    case PasswordGate::TryAgain: m_edit->clear(); break;
    }
}

bool AskProgramPassword(const QString &stored)
{
    // Without a password no dialog is made: start-up builds only what the first window needs.
    if (!PasswordIsSet(stored))
        return true;
    TPasswordScr dialog(stored);
    return dialog.exec() == QDialog::Accepted;
}
