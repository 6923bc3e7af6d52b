// The end of a lease: the contract date plus its term in months.
#pragma once
#include <QDate>
#include <QString>

// Keeps the day of the month, moved back to the month's last day when the resulting month is
// shorter (31 January plus one month is the last day of February). No contract date: no end.
QDate LeaseExpiration(const QDate &contDate, int months);
// A term typed as text: a whole number, anything else counts as 0.
int LeaseTermMonths(const QString &text);
