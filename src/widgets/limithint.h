// A limit is never silent: a short note shown just under a line edit while its text fills what
// its field can hold, and whenever a keystroke or a paste was refused for going past it. It goes
// away when the text is shorter again or the edit loses the focus.
#pragma once
#include <QObject>
#include <QPointer>
#include <QString>

class QLabel;
class QLineEdit;

class LimitHint : public QObject
{
    Q_OBJECT
public:
    // The note belongs to the edit; `text` says what the limit is.
    LimitHint(QLineEdit *edit, const QString &text);
    // The note lives in the window, not in the edit: it goes with its edit.
    ~LimitHint() override;

    QString text() const { return m_text; }
    bool isShown() const;
    // The note's label, once it has been shown (for tests and looks).
    QLabel *label() const { return m_label; }

    // The person's text now fills the limit (shows the note) or leaves room (hides it).
    void setAtLimit(bool atLimit);
    // A keystroke or paste was refused: the note shows until the text changes or the focus goes.
    void refused();
    void hide();

    // The note of an edit, or nullptr.
    static LimitHint *of(const QLineEdit *edit);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void show();
    void place();

    QPointer<QLineEdit> m_edit;
    const QObject *m_watched;  // the edit, as the event filter sees it
    QPointer<QLabel> m_label;
    QString m_text;
    bool m_watchingScroll = false;
};

// The note's wording for a text limit in CP949 bytes: "더 이상 입력할 수 없습니다 (최대 영문·숫자 17자,
// 한글 8자)".
QString TextLimitNote(int maxBytes);
// The note's wording for the largest number an input may take ("최대 32,767").
QString NumberLimitNote(const QString &largest);
