/*
 * Sums one byte for each ASCII code point and two for any other code point.
 */
#include "common/cp949text.h"

int Cp949Length(QStringView text)
{
    int bytes = 0;
    // Surrogate pairs are joined first, so one emoji counts two bytes, not four.
    for (char32_t c : text.toUcs4())
        bytes += c < 0x80 ? 1 : 2;
    return bytes;
}
