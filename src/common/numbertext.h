// Small tests on the texts of number edits (areas, amounts) before they are converted.
#pragma once
#include <QString>

// The text without leading and trailing blanks and control characters.
QString TrimBlanks(const QString &text);
// True when the text is empty once blanks are trimmed.
bool IsBlank(const QString &text);
// False for a blank text; otherwise true when every character is a digit, a comma or a point.
bool IsNumberText(const QString &text);
// The text with every comma removed.
QString StripCommas(const QString &text);
