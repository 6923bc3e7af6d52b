// The derived-value rules of the contract editors, without widgets: areas and pyeong, the
// amount-unit prefix, the special-terms Enter rule.
#pragma once
#include "data/schema.h"

#include <QString>
#include <QValidator>
#include <optional>

// One pyeong is 400/121 square metres. Results keep two decimals, as the area inputs do.
double PyeongFromArea(double squareMetres);
double AreaFromPyeong(double pyeong);

// The text companion of an area converted into its partner: the text without commas must be a
// number text; the result is formatted "###,###,###.##" (".3" for 1 ㎡ in pyeong). Nothing when
// the text is no number, including texts such as "1..2" that look like one but do not read.
std::optional<QString> ConvertAreaText(const QString &text, bool toPyeong);

// "(만)" for amounts entered in ten-thousands of won, "(천)" for thousands, else nothing.
QString AmountUnitPrefix(const QString &won);

// What Enter does in the special-terms memo with the caret on line `line` (from 0) of
// `lineCount` lines, when the memo may reach `maxLines` lines.
enum class MemoEnter { NewLine, JumpToContractDate, UseArrowKeys };
MemoEnter MemoEnterRule(int line, int lineCount, int maxLines);

// The most a number input may take so that its stored field keeps exactly what was typed: a
// small whole number field -32,768 to 32,767, a whole number field up to 2,147,483,647 either
// way, a floating field 15 digits (a double holds every such number exactly, and the program
// shows figures and words to 15 digits), so no amount past 2^53 is ever taken.
struct NumberLimit
{
    qint64 least = 0;
    qint64 largest = 0;  // the largest whole part
    int decimals = 0;
    // The most characters the number may take as it is shown ("1,234.5" is 7); 0: no such limit.
    int maxChars = 0;
};
NumberLimit NumberLimitFor(FieldKind kind, int decimals);
// A number never below zero kept as its shown text in a text field of `maxChars` characters.
NumberLimit NumberLimitForText(int maxChars, int decimals);
// Whether a number typed into an input (with or without thousands separators) fits: Acceptable,
// Intermediate for a lone "-", Invalid past the limit or for anything that is no number.
QValidator::State CheckNumberText(const QString &text, const NumberLimit &limit);
// The largest number as the note at the input shows it: "32,767", "9,999,999,999,999.99".
QString LargestNumberText(const NumberLimit &limit);
