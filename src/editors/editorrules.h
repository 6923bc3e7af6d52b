// The derived-value rules of the contract editors, without widgets: areas and pyeong, the
// amount-unit prefix, the special-terms Enter rule.
#pragma once
#include <QString>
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
