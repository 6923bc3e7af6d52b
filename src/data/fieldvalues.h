// Conversion of field values between the program and the database file: dates as QDate (stored
// "YYYY-MM-DD"), date-times as QDateTime, numbers as double, small and whole numbers as int,
// yes/no as bool, texts as QString. A value that does not fit its field is refused with an
// error text, never rounded, cut or guessed.
#pragma once
#include "data/schema.h"

#include <QString>
#include <QVariant>

namespace FieldValues {
// The stored form of a program value; a null value, or an empty text for a field that is not
// text, stores NULL. Dates may also be given as "YYYY/MM/DD" or "YYYY-MM-DD".
QVariant toStorage(const FieldDef &field, const QVariant &value, QString *error);
// The program value of a stored one. NULL reads as an empty text, a null date, or a null
// QVariant for numbers.
QVariant fromStorage(const FieldDef &field, const QVariant &stored);
// The value as the screens show it: dates "YYYY/MM/DD" (blank when empty), numbers in their
// shortest decimal form, yes/no as "True"/"False".
QString displayText(const FieldDef &field, const QVariant &stored);
}
