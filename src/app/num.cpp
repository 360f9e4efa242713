/*
 * Turns numbers into the texts the program shows, and typed texts back into numbers, always in the
 * C locale. val finds the leading number by hand and leaves the conversion to strtod. toInteger
 * clamps reals into 64-bit integers, and addSat and mulSat keep integer sums and products at the
 * type's limits.
 */
#include "app/num.h"
#include <QLocale>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace num {

QString bignums(qint64 n) {
    return QString::number(n);
}

QString grouped(qint64 n) {
    QLocale c = QLocale::c();
    // The C locale leaves out group separators by default; clearing the options brings the commas
    // back, so 10000 gives "10,000".
    c.setNumberOptions(QLocale::DefaultNumberOptions);
    return c.toString(n);
}

QString bignums2(double x) {
    if (!std::isfinite(x)) return QStringLiteral("0.00");
    QString s = QString::number(x, 'f', 2);
    // A small negative such as -0.001 rounds to "-0.00", which shows as "0.00".
    if (s == QLatin1String("-0.00")) s = QStringLiteral("0.00");
    return s;
}

double val(const QString& text) {
    const QByteArray t = text.toLatin1();
    const char* p = t.constData();
    const char* end = p + t.size();
    while (p < end && (*p == ' ' || *p == '\t'))
        ++p;
    const char* start = p;
    if (p < end && (*p == '+' || *p == '-')) ++p;
    bool any = false;
    while (p < end && *p >= '0' && *p <= '9')
        ++p, any = true;
    if (p < end && *p == '.') {
        ++p;
        while (p < end && *p >= '0' && *p <= '9')
            ++p, any = true;
    }
    // A digit is needed before or after the point, so ".", "-" or "+." read as 0.
    if (!any) return 0.0;
    if (p < end && (*p == 'e' || *p == 'E')) {
        const char* q = p + 1;
        if (q < end && (*q == '+' || *q == '-')) ++q;
        // An exponent counts only when a digit follows it: "2e" and "2e+" stop at the e and read
        // as 2.
        if (q < end && *q >= '0' && *q <= '9') {
            while (q < end && *q >= '0' && *q <= '9')
                ++q;
            p = q;
        }
    }
    // strtod follows the C locale, which a Qt program keeps for LC_NUMERIC.
    const std::string number(start, p);
    return std::strtod(number.c_str(), nullptr);
}

bool isNumber(const QString& text) {
    int i = 0;
    const int n = int(text.size());
    if (n > 0 && (text[0] == QLatin1Char('+') || text[0] == QLatin1Char('-'))) ++i;
    bool digits = false;
    bool point = false;
    for (; i < n; ++i) {
        const QChar c = text[i];
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            digits = true;
        } else if (c == QLatin1Char('.') && !point) {
            point = true;
        } else {
            return false;
        }
    }
    return digits;
}

qint64 toInteger(double x) {
    if (std::isnan(x)) return 0;
    // 2^63 is exact as a double, while the integer maximum is not, so every value at or above it
    // saturates.
    constexpr double top = 9223372036854775808.0; // 2^63
    if (x >= top) return std::numeric_limits<qint64>::max();
    if (x < -top) return std::numeric_limits<qint64>::min();
    return qint64(std::trunc(x));
}

qint64 addSat(qint64 a, qint64 b) {
    qint64 r;
    if (__builtin_add_overflow(a, b, &r))
        return b > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
    return r;
}

qint64 mulSat(qint64 a, qint64 b) {
    qint64 r;
    if (__builtin_mul_overflow(a, b, &r))
        return ((a < 0) != (b < 0)) ? std::numeric_limits<qint64>::min()
                                    : std::numeric_limits<qint64>::max();
    return r;
}

} // namespace num
