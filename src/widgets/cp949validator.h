// Typing into a line edit limited to a field width in CP949 bytes (see common/cp949text.h).
#pragma once
#include <QPointer>
#include <QString>
#include <QValidator>

class QLineEdit;

// Limits typing in a line edit to a field width in CP949 bytes. Text the program sets with
// setText() is never cut: when it is longer, editing may shorten it or keep its length but not
// lengthen it. A paste that would pass the width is refused whole. The edit's LimitHint (when it
// has one) shows while the person's text fills the width and when typing was refused.
class Cp949LengthValidator : public QValidator
{
    Q_OBJECT
public:
    // With an edit, text it holds unmodified (just set by the program) is always acceptable.
    Cp949LengthValidator(int maxBytes, QLineEdit *edit = nullptr);

    int maxBytes() const { return m_maxBytes; }
    // The edit's current text; edits that do not make a longer text than this stay allowed.
    void setCurrentText(const QString &text);

    State validate(QString &input, int &pos) const override;

private:
    int m_maxBytes;
    int m_allowedBytes;
    QPointer<QLineEdit> m_edit;
};

// Puts a Cp949LengthValidator on the edit, keeps it told of the edit's text, and gives the edit
// a LimitHint saying how much it holds.
Cp949LengthValidator *LimitCp949Length(QLineEdit *edit, int maxBytes);
