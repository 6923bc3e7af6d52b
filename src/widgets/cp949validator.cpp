#include "widgets/cp949validator.h"

#include "common/cp949text.h"
#include "widgets/limithint.h"

#include <QLineEdit>

Cp949LengthValidator::Cp949LengthValidator(int maxBytes, QLineEdit *edit)
    : QValidator(edit), m_maxBytes(maxBytes), m_allowedBytes(maxBytes), m_edit(edit)
{
    if (edit) {
        setCurrentText(edit->text());
        connect(edit, &QLineEdit::textChanged, this, &Cp949LengthValidator::setCurrentText);
    }
}

void Cp949LengthValidator::setCurrentText(const QString &text)
{
    m_allowedBytes = qMax(m_maxBytes, Cp949Length(text));
}

QValidator::State Cp949LengthValidator::validate(QString &input, int &) const
{
    const int bytes = Cp949Length(input);
    if (bytes <= m_maxBytes)
        return Acceptable;
    // setText() validates its text before textChanged tells us of it, and clears the edit's
    // modified state: a text the person has not edited is the program's, and it stands.
    if (m_edit && !m_edit->isModified())
        return Acceptable;
    if (bytes <= m_allowedBytes)
        return Acceptable;
    // Only the person's typing comes here (see above); it is refused with a note at the edit.
    if (LimitHint *hint = LimitHint::of(m_edit))
        hint->refused();
    return Invalid;
}

Cp949LengthValidator *LimitCp949Length(QLineEdit *edit, int maxBytes)
{
    auto *validator = new Cp949LengthValidator(maxBytes, edit);
    edit->setValidator(validator);
    auto *hint = new LimitHint(edit, TextLimitNote(maxBytes));
    QObject::connect(edit, &QLineEdit::textEdited, hint,
                     [hint, maxBytes](const QString &text) { hint->setAtLimit(Cp949Length(text) >= maxBytes); });
    return validator;
}
