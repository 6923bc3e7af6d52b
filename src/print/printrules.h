// The formatting rules of the printed documents: how a stored value becomes the text printed in
// its place. Every rule takes the stored value as the data layer gives it (QDate, number, text or
// null) and never fails: a null amount prints as 0, a null, empty or 1899 date prints empty.
#pragma once
#include <QString>
#include <QVariant>

// A stored amount as a number; null or not a number is 0. An amount kept as text is read
// without its group separators.
double AmountValue(const QVariant &stored);
// "(￦350,000,000)": the amount in won (stored amount × 10000 for `won` "1", × 1000 for "2",
// unchanged otherwise), grouped by thousands between brackets.
QString AmountDigitsText(const QVariant &stored, const QString &won);
// The amount in words (or digits) as the office's `moneydisp` and `won` ask.
QString AmountWordsText(const QVariant &stored, const QString &moneydisp, const QString &won);
// A stored date as "YYYY/MM/DD"; empty for a null or unreadable date and for the year 1899.
QString StoredDateText(const QVariant &stored);
// "2001년  03월  09일" (two blanks after 년 and 월); empty for an empty date.
QString ContractDateText(const QVariant &stored);
// "2001년03월09일"; empty for an empty date.
QString PayDateText(const QVariant &stored);
// The address followed by "101동 1203호" when the block or unit number is given.
QString PropertyAddressText(const QString &address, const QString &dongnum, const QString &honum);
// A number through a display mask ("###,###,###.##"); empty for null.
QString MaskedNumberText(const QVariant &stored, const QString &mask);
// A stored value as plain text: numbers in their shortest form, dates "YYYY/MM/DD", texts as
// stored.
QString PlainText(const QVariant &stored);
// The office name of the cover page spaced by characters: one blank between characters, the
// name's own blanks dropped ("가나다" prints "가 나 다").
QString SpacedOfficeName(const QString &name);
