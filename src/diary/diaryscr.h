// The diary window: the calendar with its year and month buttons, the labels of the day, the
// office name and the four pages of the day's texts, with "저장", "출력" and "종료".
#pragma once
#include "diary/diarybook.h"

#include <QWidget>
#include <array>

class QCalendarWidget;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class SpinButton;

class TDiaryScr : public QWidget, public DiaryPort
{
    Q_OBJECT
public:
    explicit TDiaryScr(DiaryStore &store, QWidget *parent = nullptr);

    // Prints go to numbered PDF files in this folder instead of the preview (empty: preview).
    void setPdfFolder(const QString &folder) { m_pdfFolder = folder; }

    DiaryBook &book() { return m_book; }
    QCalendarWidget *calendar() const { return m_cal; }
    QPlainTextEdit *memoEdit(int page) const { return m_memos.at(page); }
    SpinButton *yearButton() const { return m_yearSpin; }
    SpinButton *monthButton() const { return m_monthSpin; }
    QLabel *label(const char *name) const;

    // DiaryPort
    void message(const QString &text) override;
    void error(const QString &text) override;
    std::optional<PrintRange> askPrintRange(const QString &shownDay) override;
    void printDays(const QList<DiaryEntry> &rows) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void moveTo(const QDate &day);
    void dayChanged();
    void refreshLabels();
    void showTexts();
    void focusFirstMemo();

    DiaryBook m_book;
    QString m_pdfFolder;
    QCalendarWidget *m_cal;
    SpinButton *m_yearSpin;
    SpinButton *m_monthSpin;
    QLabel *m_yyyy, *m_mm, *m_mmmm, *m_day, *m_week, *m_depart;
    QTabWidget *m_pages;
    std::array<QPlainTextEdit *, 4> m_memos{};
};
