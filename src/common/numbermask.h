// Numbers through the display masks of the documents and forms, such as "###,###,###,##0",
// "###,###,###.##", "(￦###,###,###,##0)" or "############".
//   0  a digit that is always written (a leading or trailing zero if need be)
//   #  a digit written only when the number has one there
//   .  the decimal point (the first one); left out when no decimal digit is written
//   ,  anywhere in the mask: group every integer digit by thousands
//   any other character is copied as it stands.
// The number is rounded to the mask's decimals, halves away from zero; integer digits beyond the
// placeholders are all written; a negative number gets a leading minus.
// So 0 under "###,###,###" is "" and 0.9 under "###.##" is ".9".
#pragma once
#include <QString>

struct DecimalDigits;

QString FormatNumber(double value, const QString &mask);
// The same for digits already rounded to the mask's decimals.
QString FormatDigits(const DecimalDigits &digits, const QString &mask);
