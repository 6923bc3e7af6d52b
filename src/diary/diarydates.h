// Date texts and calendar steps of the diary.
#pragma once
#include <QDate>
#include <QString>

// The English month name of 1 to 12 into target; any other number leaves target as it was.
void MonthName(int month, QString &target);
// "일요일" ... "토요일" by the weekday of the date.
QString WeekdayText(const QDate &date);
// The stored form of a day: "YYYY/MM/DD".
QString DiaryDateText(const QDate &date);
// A day typed as "YYYY/MM/DD", "YYYY-MM-DD" or "YYYY.MM.DD"; an invalid date for anything else.
QDate TypedDiaryDate(const QString &text);

// Calendar steps that keep the day of the month where it exists (31 January + one month is the
// last day of February; 29 February + one year is 28 February).
inline QDate NextMonth(const QDate &date) { return date.addMonths(1); }
inline QDate PreviousMonth(const QDate &date) { return date.addMonths(-1); }
inline QDate NextYear(const QDate &date) { return date.addYears(1); }
inline QDate PreviousYear(const QDate &date) { return date.addYears(-1); }
