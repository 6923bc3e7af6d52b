// The print range dialog "출력범위선택": the day shown, or a range typed as two days, each as
// "YYYY/MM/DD" or "YYYY-MM-DD" (also "YYYY.MM.DD") and handed on in the stored form "YYYY/MM/DD".
#pragma once
#include "diary/diarybook.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class TPrinttingScr : public QDialog
{
    Q_OBJECT
public:
    explicit TPrinttingScr(QString shownDay, QWidget *parent = nullptr);
    // PrintFrom and PrintTo after "확인": the range once one was entered, else the day shown.
    PrintRange range() const;

    QRadioButton *currentDayButton() const { return m_currentDay; }
    QRadioButton *rangeButton() const { return m_dateRange; }
    QLineEdit *fromEdit() const { return m_from; }
    QLineEdit *toEdit() const { return m_to; }
    QPushButton *okButton() const { return m_ok; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void chooseCurrentDay();
    void chooseRange();
    void fromChanged(const QString &text);
    void toChanged(const QString &text);
    void enterIn(QLineEdit *edit);
    // Whether the edit holds a whole day; says why not when it does not.
    bool holdsDay(QLineEdit *edit);
    void confirm();

    QString m_shownDay;
    bool m_rangeEntered = false;
    QRadioButton *m_currentDay;
    QRadioButton *m_dateRange;
    QLineEdit *m_from;
    QLineEdit *m_to;
    QLabel *m_fromLabel;
    QLabel *m_toLabel;
    QPushButton *m_ok;
    QPushButton *m_cancel;
};

inline constexpr auto BadDateMessage = "날짜를 올바르게 입력 하세요...";
// Added below it when ten characters were typed that are no day in either form.
inline constexpr auto DateFormsHint = "(예) 1999/08/15 또는 1999-08-15";
