#pragma once
// The money rules behind the players and payouts window: the built-in payout
// table, the prize pool and chip totals, the amount and percentage of a place,
// the money labels read back, and the texts of its checks. Kept apart from
// the window so they can be checked on their own.
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <array>

namespace payouts {

inline constexpr int kPlaces = 30;

// Row n (1 to 30) of the built-in payout table: n percentage texts, place 1
// first, each row adding up to exactly 100. Empty for any other n.
QStringList tableRow(qint64 n);

// The percentage text a place gets when it is cleared.
inline const QString kCleared = QStringLiteral("0.00");

// players x buy-in as reals, plus rebuys x price and add-ons x price as
// integers, truncated toward zero. Ten-digit entries saturate at the 64-bit
// limits instead of overflowing. The same rule gives the chips on the table.
qint64 total(double players, double each, qint64 rebuys, qint64 perRebuy, qint64 addons,
             qint64 perAddon);

// The two-decimal amount of a place: pool x percentage first, then x 0.01.
QString amountFor(double pool, double percent);
// The two-decimal percentage of a place: amount / pool, then x 100. A pool
// of 0 gives "0.00" instead of dividing.
QString percentFor(double amount, double pool);

// A money label's number: its text without the currency symbol in front.
// The whole symbol comes off, whatever its length (a "$" is one character,
// "CHF" three, an empty symbol none).
double moneyValue(const QString& label, const QString& currency);

// Sum of the numbers the texts read as.
double sum(const QStringList& texts);

// The accounting status line.
inline const QString kEqual = QStringLiteral("Prize Pool and Total Pay Out Are Equal");
inline const QString kNotEqual = QStringLiteral("Prize Pool and Total Pay Out Are Not Equal");
inline QString status(double totalPayOut, double pool) {
    return totalPayOut == pool ? kEqual : kNotEqual;
}

// Whether an amount or percentage may be stored: a finite number, never
// empty, since it is kept as the text shown.
bool isPayoutNumber(const QString& text);

// " 3 3 7": one blank and the place for every amount and then every
// percentage of places 1 to 30 that may not be stored. Empty when all pass.
// The texts are indexed by place, from 1; index 0 is ignored.
using PlaceTexts = std::array<QString, kPlaces + 1>;
QString failingPlaces(const PlaceTexts& money, const PlaceTexts& percents);

// Messages of the window.
inline const QString kFieldMessage =
    QStringLiteral("Fields May Not Contain Spaces, Letters or Commas.");
inline const QString kOver100 = QStringLiteral("All Percentages Must Be Under 100");
inline const QString kTooManyPayouts =
    QStringLiteral("The Number Of Payouts Is Greater Than The Number Of Players");
inline const QString kEntryMessage =
    QStringLiteral("Entry Fields May Not Contain Spaces, Letters or Commas.");
// The refusal of OK: the entry message, and when places failed, a second
// line naming them.
QString okRefusal(const QString& failingPlaces);

} // namespace payouts
