#include "clock/bottomline.h"
#include "app/num.h"
#include "clock/clockdigits.h"
#include "state/variables.h"
#include <algorithm>

namespace bottomline {

using namespace variables;

namespace {
// A level past the schedule reads as an empty one; never outside the array.
qint64 at(const std::array<qint64, 101>& a, qint64 i) {
    return (i >= 0 && i < qint64(a.size())) ? a[size_t(i)] : 0;
}
// Whether a text holds only blanks. It stops at the first other character
// instead of copying the text trimmed: the director's message can be long.
bool blank(const QString& text) {
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.isSpace(); });
}
} // namespace

int placeCount() {
    return int(std::clamp<qint64>(nnumberpayouts, 0, qint64(payoutt.size()) - 1));
}

QString nextLevelText(qint64 level) {
    QString t = QStringLiteral("Next: ") + num::bignums(at(smallblind, level)) +
                QStringLiteral(" - ") + num::bignums(at(bigblind, level));
    if (at(currentante, level) > 0)
        t += QStringLiteral(" - ") + num::bignums(at(currentante, level));
    return t;
}

QString averageText(qint64 chips, qint64 players) {
    // No players left to share the chips (a tournament started with none):
    // there is no average to show, so it reads 0.
    const qint64 avg = players == 0 ? 0 : num::toInteger(double(chips) / double(players));
    return QStringLiteral("Average Chips: ") + QString::number(avg);
}

QString change(const QString& current, qint64 playersleft) {
    const QString elapsed = clockdigits::elapsedText();
    const QString next = nextLevelText(num::addSat(currentblind, 1));
    const int places = placeCount();
    for (int j = 1; j <= places; ++j)
        payoutt[size_t(j)] = QStringLiteral("Prize Pool:   ") + QString::number(j) +
                             QStringLiteral(" - ") + gcurrency + npayout[size_t(j)];
    const QString average = averageText(ntotalchips, playersleft);

    QString text = current;
    if (counter2 == 0) text = elapsed;
    if (counter2 == 1) text = next;
    if (counter2 == 2) text = average;
    if (counter2 == 3) text = scrolltext;
    if (counter2 == 4) {
        if (noofrebuys > 0)
            text = QStringLiteral("Rebuys: ") + QString::number(noofrebuys);
        else
            counter2 = 5;
    }
    if (counter2 == 5) {
        if (noofaddons > 0)
            text = QStringLiteral("Addons: ") + QString::number(noofaddons);
        else
            counter2 = 6;
    }
    for (int j = 1; j <= places; ++j)
        if (counter2 == j + 5) text = payoutt[size_t(j)];

    counter2 = num::addSat(counter2, 1);
    if (counter2 == 3 && blank(scrolltext)) counter2 = 4;
    if (counter2 > qint64(places) + 5 || counter2 < 0) counter2 = 0;
    return text;
}

} // namespace bottomline
