/*
 * Sets the office password in two parts: PasswordSetter holds the steps and the prompt text, and
 * TSetPasswordScr holds the two password fields that feed it. When a password is stored, the
 * current one must be entered first; the new one is typed twice, and "설정" stores its hash only
 * after both entries matched and the field still holds that value. The dialog's event filter turns
 * Return in each field into enterCurrent() or enterNew() and then shows the resulting prompt.
 */
#include "settings/setpasswordscr.h"

#include "common/ui.h"
#include "data/officedata.h"
#include "settings/passwordhash.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

PasswordSetter::PasswordSetter(QString stored) : m_stored(std::move(stored))
{
    // With no stored password there is nothing to check, so the current step counts as passed.
    m_currentVerified = !hasCurrent();
    m_prompt = hasCurrent() ? QStringLiteral("새로운 비밀번호...") : QStringLiteral("새로운 비밀번호를 입력하세요.");
}

bool PasswordSetter::hasCurrent() const { return PasswordIsSet(m_stored); }

bool PasswordSetter::enterCurrent(const QString &typed)
{
    if (!PasswordMatches(typed, m_stored)) {
        // Each wrong try raises the count shown in the prompt: the third shows [3].
        ++m_wrong;
        m_prompt = QStringLiteral("비밀번호가 맞지 않습니다.[%1]").arg(m_wrong);
        return false;
    }
    m_currentVerified = true;
    return true;
}

bool PasswordSetter::enterNew(const QString &typed)
{
    // First entry: it is kept and a repeat is asked for; false because nothing is confirmed yet.
    if (m_step == 1) {
        m_first = typed;
        m_prompt = QStringLiteral("비밀번호를 한 번 더 입력하세요");
        m_step = 2;
        m_confirmed = false;
        return false;
    }
    // Second entry: back to step 1 either way, so after a mismatch such as "abc" then "abd" the
    // new password is asked for from the start with nothing confirmed.
    m_step = 1;
    if (typed != m_first) {
        m_prompt = QStringLiteral("비밀번호가 맞지 않습니다.");
        m_confirmed = false;
        return false;
    }
    m_confirmed = true;
    return true;
}

std::optional<QString> PasswordSetter::valueToStore(const QString &typed)
{
    if (!m_currentVerified) {
        focusCurrent();
        return std::nullopt;
    }
    // The field must still hold the confirmed value; editing it after confirming sends the user
    // back to step 1.
    if (!m_confirmed || typed != m_first) {
        m_confirmed = false;
        m_step = 1;
        focusNew();
        return std::nullopt;
    }
    // Only the hash of the typed text is returned for storing.
    return HashPassword(typed);
}

TSetPasswordScr::TSetPasswordScr(QWidget *parent)
    : QDialog(parent), m_setter(OfficeInfoText(QStringLiteral("password")))
{
    setObjectName(QStringLiteral("TSetPasswordScr"));
    setWindowTitle(QStringLiteral("비밀번호 설정"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    m_prompt = new QLabel;
    m_prompt->setObjectName(QStringLiteral("Prompt"));
    m_currentCaption = new QLabel(QStringLiteral("현재비밀번호"));
    m_current = new QLineEdit;
    m_current->setObjectName(QStringLiteral("CurrentEdit"));
    m_new = new QLineEdit;
    m_new->setObjectName(QStringLiteral("NewEdit"));
    for (QLineEdit *edit : {m_current, m_new}) {
        edit->setEchoMode(QLineEdit::Password);
        // Both fields hide their text, take at most 10 characters and report focus and keys to
        // eventFilter().
        edit->setMaxLength(10);
        edit->installEventFilter(this);
    }
    m_set = new QPushButton(QStringLiteral("설정"));
    m_set->setObjectName(QStringLiteral("SetBtn"));
    m_set->setAutoDefault(false);
    auto *cancel = new QPushButton(QStringLiteral("취소"));
    cancel->setAutoDefault(false);
    connect(m_set, &QPushButton::clicked, this, &TSetPasswordScr::save);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Any edit of the new field enables "설정"; save() still checks the value through
    // valueToStore().
    connect(m_new, &QLineEdit::textEdited, this, [this] { m_set->setEnabled(true); });

    auto *grid = new QGridLayout(this);
    grid->addWidget(m_prompt, 0, 0, 1, 2);
    grid->addWidget(m_currentCaption, 1, 0);
    grid->addWidget(m_current, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("변경비밀번호")), 2, 0);
    grid->addWidget(m_new, 2, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_set);
    buttons->addWidget(cancel);
    grid->addLayout(buttons, 3, 0, 1, 2);

    // With no password stored, the current field cannot be used.
    if (!m_setter.hasCurrent()) {
        m_current->setEnabled(false);
        m_currentCaption->setEnabled(false);
    }
    setTabOrder(m_current, m_new);
    showPrompt();
}

void TSetPasswordScr::showPrompt() { m_prompt->setText(m_setter.prompt()); }

bool TSetPasswordScr::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn) {
        if (watched == m_current)
            m_setter.focusCurrent();
        else if (watched == m_new)
            m_setter.focusNew();
        showPrompt();
    } else if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == m_current) {
                if (m_setter.enterCurrent(m_current->text()))
                    m_new->setFocus();
                else
                    m_current->clear();
            } else if (watched == m_new) {
                // A false result comes from the first entry or a mismatch, and the field is
                // cleared so the next entry starts empty.
                if (m_setter.enterNew(m_new->text())) {
                    m_set->setEnabled(true);
                    m_set->setFocus();
                } else {
                    m_new->clear();
                }
            }
            showPrompt();
            // Return and Enter are consumed here, so they only move through the steps.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TSetPasswordScr::save()
{
    const auto value = m_setter.valueToStore(m_new->text());
    if (!value) {
        showPrompt();
        (m_current->isEnabled() && m_setter.prompt().startsWith(QStringLiteral("현재")) ? m_current : m_new)->setFocus();
        return;
    }
    // A failed store shows an error and keeps the dialog open.
    if (!SetOfficeInfoText(QStringLiteral("password"), *value)) {
        ui().error(QStringLiteral("저장실패 !!!"));
        return;
    }
    m_setter.stored();
    showPrompt();
    m_set->setEnabled(false);
    accept();
}
