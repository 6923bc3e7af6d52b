// The check of a date typed as "YYYY/MM/DD" in a date edit.
#pragma once
#include <QString>

// Days of the month (1 to 12) in the given year, February by the Gregorian leap rule;
// 0 for a month outside 1 to 12.
int DaysInMonth(quint16 year, quint16 month);

// Answers whether the editor may move on from a date edit. A text that trims to 4 characters
// (a year alone, or the blank edit "    /  /  ") passes; any other text shorter than 10
// characters, or whose year, month or day part is not a whole number, or whose year is 0,
// gets the format message;
// a month outside 1 to 12 or a day outside the month gets its own message. Messages go through
// the Ui port.
bool CheckDate(const QString &text);
