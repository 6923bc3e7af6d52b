/*
 * Holds the diary day shown beside a copy of what the store has for it, so edits can be detected
 * and saved under that day before the calendar moves. Every save goes through store(), which
 * stamps the date and weekday, writes through DiaryStore and reports failures through DiaryPort.
 */
#include "diary/diarybook.h"

#include "diary/diarydates.h"

DiaryBook::DiaryBook(DiaryStore &store, DiaryPort &port) : m_store(store), m_port(port) {}

bool DiaryBook::selectDay(const QDate &day)
{
    // The day left behind is saved without a message; if that save fails, nothing else changes.
    if (m_date.isValid() && isChanged() && !store(false))
        return false;
    const QString key = DiaryDateText(day);
    const std::optional<DiaryEntry> found = m_store.find(key);
    // A missing row and a failed lookup both give no entry, and only lastError tells them apart.
    if (!found && !m_store.lastError().isEmpty()) {
        m_port.error(m_store.lastError());
        return false;
    }
    m_date = day;
    m_new = !found.has_value();
    m_entry = found.value_or(DiaryEntry{});
    m_stored = m_entry;
    return true;
}

bool DiaryBook::store(bool announce)
{
    // The row always carries the day it was typed for, even when the calendar has moved on.
    m_entry.diarydate = DiaryDateText(m_date);
    // An existing row keeps its weekday unless that weekday is empty.
    if (m_new || m_entry.week.isEmpty())
        m_entry.week = WeekdayText(m_date);
    if (!m_store.save(m_entry)) {
        m_port.error(m_store.lastError());
        return false;
    }
    m_stored = m_entry;
    m_new = false;
    if (announce)
        m_port.message(QString::fromUtf8(SavedMessage));
    return true;
}

bool DiaryBook::save()
{
    return m_date.isValid() && store(true);
}

void DiaryBook::print()
{
    if (!m_date.isValid() || !store(false))
        return;
    const std::optional<PrintRange> range = m_port.askPrintRange(DiaryDateText(m_date));
    if (!range)
        return;
    const QList<DiaryEntry> rows = m_store.range(range->printFrom, range->printTo);
    if (!m_store.lastError().isEmpty()) {
        m_port.error(m_store.lastError());
        return;
    }
    if (!rows.isEmpty())
        m_port.printDays(rows);
}
