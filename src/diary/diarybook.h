// What the diary window does, without widgets: the day shown with its four texts, saving, moving
// between days (the texts of the day left behind are saved under that day) and the print flow.
// The window talks to the person through DiaryPort; tests plug in their own.
#pragma once
#include "diary/diarystore.h"

#include <QDate>
#include <QString>
#include <optional>

struct PrintRange
{
    QString printFrom; // "YYYY/MM/DD" as typed or as the day shown
    QString printTo;
};

class DiaryPort
{
public:
    virtual ~DiaryPort() = default;
    // A plain message box (the saved message, wrong input).
    virtual void message(const QString &text) = 0;
    // An error the diary could not overcome (a database error); the texts stay on screen.
    virtual void error(const QString &text) = 0;
    // The range dialog; nothing when it was cancelled. shownDay is the day of the calendar.
    virtual std::optional<PrintRange> askPrintRange(const QString &shownDay) = 0;
    // Prints one page (or more, for a long day) per row, in the order given.
    virtual void printDays(const QList<DiaryEntry> &rows) = 0;
};

inline constexpr auto SavedMessage = "     저장이 되었습니다. !!!   ";

class DiaryBook
{
public:
    DiaryBook(DiaryStore &store, DiaryPort &port);

    const QDate &shownDate() const { return m_date; }
    // True while the day shown has no row yet.
    bool isNew() const { return m_new; }
    const QString &memo(int page) const { return m_entry.memos.at(page); }
    void setMemo(int page, const QString &text) { m_entry.memos.at(page) = text; }
    // True when a memo differs from what was loaded or last saved.
    bool isChanged() const { return m_entry.memos != m_stored.memos; }

    // Shows another day. Changes of the day shown are saved first, under that day; a new day
    // left unchanged is not stored. False when that save or the lookup failed: the error was
    // shown and the day shown stays as it was, texts included.
    bool selectDay(const QDate &day);
    // "저장": stores the day shown and confirms it with the saved message.
    bool save();
    // "출력": saves the day shown, asks the range and prints the saved days within it.
    void print();

private:
    bool store(bool announce);

    DiaryStore &m_store;
    DiaryPort &m_port;
    QDate m_date;
    bool m_new = true;
    DiaryEntry m_entry;  // what is on screen
    DiaryEntry m_stored; // what the database holds for the day (empty for a new day)
};
