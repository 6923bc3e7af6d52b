// The decimal digits of an amount, read the way the office's figures are meant: at most 15
// significant digits, so that a computed 0.29 * 100 reads as the 29 a person typed and not as
// 28.999999999999996. Amounts in words, grouped digits and masks all start from here.
#pragma once
#include <QString>

struct DecimalDigits
{
    bool valid = true;      // false for NaN and infinities
    bool negative = false;  // only when some digit is not zero
    QString whole;          // digits before the point, no leading zeros ("" for zero)
    QString fraction;       // digits after the point
};

// The value rounded to `decimals` places, halves away from zero; `fraction` has exactly
// `decimals` digits.
DecimalDigits RoundedDigits(double value, int decimals);
// The value cut at the point: the fraction is dropped, not rounded.
DecimalDigits TruncatedDigits(double value);
