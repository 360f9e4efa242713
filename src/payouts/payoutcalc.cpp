/*
 * Turns the built-in table, the entry values and the place texts into the numbers and texts the
 * payouts window shows and checks. Nothing here keeps state beyond the constant table. Amounts and
 * percentages convert each way through the pool, and the list failingPlaces builds is passed as it
 * is to okRefusal.
 */
#include "payouts/payoutcalc.h"
#include "app/num.h"
#include <cmath>

namespace payouts {

namespace {

// Row n holds the shares of places 1 to n in percent, written as the window
// shows them: whole numbers without a point, others with one decimal.
constexpr std::array<const char*, kPlaces> kTable{{
    "100",
    "60 40",
    "50 30 20",
    "45 30 15 10",
    "40 25 15 11 9",
    "40 24 12 10 8 6",
    "40 24 10 8 7 6 5",
    "40 21 9 8 7 6 5 4",
    "35 21 11 8 7 6 5 4 3",
    "34 20 11 8 7 6 5 4 3 2",
    "34 18.6 11 8 7 6 5 4 3 2 1.4",
    "34 18.2 10 8 7 6 5 4 3 2 1.4 1.4",
    "33 18 10 8 7 6 5 4 3 2 1.4 1.4 1.2",
    "33 16.8 10 8 7 6 5 4 3 2 1.4 1.4 1.2 1.2",
    "33 16.2 10 8 7 6 5 4 3 1.4 1.4 1.4 1.2 1.2 1.2",
    "33 16.2 10 8 7 6 5 4 2 1.4 1.4 1.4 1.2 1.2 1.2 1",
    "33 16.2 10 8 7 6 5 3 2 1.4 1.4 1.4 1.2 1.2 1.2 1 1",
    "33 16.2 9 8 7 6 5 3 2 1.4 1.4 1.4 1.2 1.2 1.2 1 1 1",
    "32 16.2 9 8 7 6 5 3 2 1.4 1.4 1.4 1.2 1.2 1.2 1 1 1 1",
    "32 16.2 9 8 7 6 4 3 2 1.4 1.4 1.4 1.2 1.2 1.2 1 1 1 1 1",
    "32 16.2 9 8 7 5 4 3 2 1.4 1.4 1.4 1.2 1.2 1.2 1 1 1 1 1 1",
    "32 16.2 9 8 6 5 4 3 2 1.4 1.4 1.4 1.2 1.2 1.2 1 1 1 1 1 1 1",
    "32 16.2 9 7 6 5 4 3 2 1.4 1.4 1.4 1.2 1.2 1.2 1 1 1 1 1 1 1 1",
    "32 16.2 8 7 6 5 4 3 2 1.4 1.4 1.4 1.2 1.2 1.2 1 1 1 1 1 1 1 1 1",
    "31 16.2 8 7 6 5 4 3 2 1.4 1.4 1.4 1.2 1.2 1.2 1 1 1 1 1 1 1 1 1 1",
    "31 15.2 8 7 6 5 4 3 2 1.4 1.4 1.4 1.2 1.2 1.2 1 1 1 1 1 1 1 1 1 1 1",
    "30 15.2 8 7 6 5 4 3 2 1.4 1.4 1.4 1.2 1.2 1.2 1 1 1 1 1 1 1 1 1 1 1 1",
    "30 14 8 7 6 5 4 3 2 1.4 1.4 1.4 1.4 1.2 1.2 1 1 1 1 1 1 1 1 1 1 1 1 1",
    "30 13 8 7 6 5 4 3 2 1.4 1.4 1.4 1.4 1.2 1.2 1 1 1 1 1 1 1 1 1 1 1 1 1 1",
    "30 12 8 7 6 5 4 3 2 1.4 1.4 1.4 1.4 1.2 1.2 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1",
}};

} // namespace

QStringList tableRow(qint64 n) {
    // Any n outside 1 to 30 gives an empty list. For example, n = 2 splits "60 40" into the two
    // texts "60" and "40".
    if (n < 1 || n > kPlaces) return {};
    return QString::fromLatin1(kTable[size_t(n - 1)]).split(QLatin1Char(' '));
}

qint64 total(double players, double each, qint64 rebuys, qint64 perRebuy, qint64 addons,
             qint64 perAddon) {
    // Players times buy-in stays real, so a fractional buy-in counts in full before truncation: 10
    // players at 20.5 plus 3 rebuys at 20 gives 205 + 60 = 265.
    const double t = players * each + double(num::mulSat(rebuys, perRebuy)) +
                     double(num::mulSat(addons, perAddon));
    return num::toInteger(t);
}

QString amountFor(double pool, double percent) {
    // A pool of 1000 at 18.6 percent gives 18600, then 186, shown as "186.00".
    return num::bignums2(pool * percent * 0.01);
}

QString percentFor(double amount, double pool) {
    if (pool == 0) return kCleared;
    // An amount of 250 in a pool of 1000 gives 0.25, then 25, shown as "25.00".
    return num::bignums2(amount / pool * 100);
}

double moneyValue(const QString& label, const QString& currency) {
    // Without the symbol in front, the whole label is read as the number.
    if (label.startsWith(currency)) return num::val(label.mid(currency.size()));
    return num::val(label);
}

double sum(const QStringList& texts) {
    // An empty list sums to 0.
    double s = 0;
    for (const QString& t : texts)
        s += num::val(t);
    return s;
}

bool isPayoutNumber(const QString& text) {
    // Digits too many for a double read as infinite: no amount to pay.
    return num::isNumber(text) && std::isfinite(num::val(text));
}

QString failingPlaces(const PlaceTexts& money, const PlaceTexts& percents) {
    QString list;
    // Each place is checked amount first, then percentage, so a place failing both appears twice
    // in a row.
    for (int i = 1; i <= kPlaces; ++i) {
        const size_t k = size_t(i);
        if (!isPayoutNumber(money[k])) list += QLatin1Char(' ') + QString::number(i);
        if (!isPayoutNumber(percents[k])) list += QLatin1Char(' ') + QString::number(i);
    }
    return list;
}

QString okRefusal(const QString& failingPlaces) {
    if (failingPlaces.isEmpty()) return kEntryMessage;
    // The places follow a carriage return, and the list's own leading blank leaves two spaces
    // after the colon.
    return kEntryMessage + QChar(13) + QStringLiteral("Please Review Payout(s): ") + failingPlaces;
}

} // namespace payouts
