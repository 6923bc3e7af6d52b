// Field widths count bytes as the office's tables always did (CP949): an ASCII character takes
// one byte, any other character two.
#pragma once
#include <QString>

// The CP949 byte length of the text (a character outside the BMP counts as one character).
int Cp949Length(QStringView text);
