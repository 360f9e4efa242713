#pragma once
// The rotating bottom line: elapsed time, next level, average chips, the
// director's message, rebuys, add-ons, then one line per paid place.
#include <QString>
#include <QtGlobal>

namespace bottomline {

// Paid places that the payout texts can hold: `variables.nnumberpayouts`
// kept within the array.
int placeCount();

// "Next: 50 - 100" (and " - ante" when there is one) for level L.
QString nextLevelText(qint64 level);
// "Average Chips: 6666", the quotient truncated toward zero.
QString averageText(qint64 chips, qint64 players);

// Rebuilds the payout texts and every item, puts the item whose turn it is
// (by `variables.counter2`) into the returned text and moves the rotation
// on. When no item matches, the current text is returned unchanged.
QString change(const QString& current, qint64 playersleft);

} // namespace bottomline
