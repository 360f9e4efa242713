#pragma once
#include <QString>
#include <QtGlobal>

namespace num {

// Whole number as plain decimal digits: no grouping, "0" for zero, a leading
// "-" for negatives, every digit of the value however long.
QString bignums(qint64 n);

// A count as messages show it: digits in threes with commas ("10,000"),
// whatever the user's locale.
QString grouped(qint64 n);

// Real with exactly two decimals, no grouping, C locale ("12.50", "0.00",
// "-3.25"); the third decimal rounds to nearest. Infinity and NaN give "0.00".
QString bignums2(double x);

// Reads the longest leading number of a text, the way typed numbers are read
// everywhere in the program (C locale, never the user's):
// leading blanks are skipped; an optional sign; digits with at most one
// decimal point; an exponent ("1e3") only when digits follow it. Anything
// after the number is ignored ("12abc" is 12); no number at all is 0, and so
// are "inf" and "nan". A number too large for a real gives +/-infinity.
double val(const QString& text);

// Truncates toward zero into a 64-bit integer, saturating at the type's
// limits; NaN gives 0. The one way reals become stored integers.
qint64 toInteger(double x);

// Whether a whole field text is a number: an optional sign, digits and at
// most one decimal point, nothing else (no blanks, letters, commas or
// exponents; "inf" and "nan" are not numbers). The empty text is not a
// number here: each window decides itself whether an empty field passes.
bool isNumber(const QString& text);

// val() then toInteger(): what an integer setting gets from a typed text.
inline qint64 intVal(const QString& text) {
    return toInteger(val(text));
}

// Sums and products of stored integers that saturate instead of overflowing.
qint64 addSat(qint64 a, qint64 b);
qint64 mulSat(qint64 a, qint64 b);

} // namespace num
