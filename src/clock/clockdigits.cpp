/*
 * Keeps three clock times as single decimal digits in shared variables: the tournament's elapsed
 * time, the level's elapsed time and the remaining countdown. Each tick moves a time by one
 * second, and fixed carries or borrows keep every digit in its range. Level digits are copied into
 * timetext for display. The setters and clearers decide where the countdown starts from the
 * offered interval values.
 */
#include "clock/clockdigits.h"
#include "app/num.h"
#include "state/variables.h"
#include <cstdlib>

namespace clockdigits {

using namespace variables;

void countElapsed() {
    esec1 += 1;
    if (esec1 == 10) {
        esec2 += 1;
        esec1 = 0;
    }
    // The checks run in sequence, so one call can carry all the way up: 0:59:59 becomes 1:00:00.
    if (esec2 == 6) {
        emins1 += 1;
        esec2 = 0;
    }
    if (emins1 == 10) {
        emins2 += 1;
        emins1 = 0;
    }
    if (emins2 == 6) {
        ehour = num::addSat(ehour, 1);
        emins2 = 0;
    }
}

void countLevelElapsed() {
    sec1 += 1;
    if (sec1 == 10) {
        sec2 += 1;
        sec1 = 0;
    }
    if (sec2 == 6) {
        mins1 += 1;
        sec2 = 0;
    }
    // There is no hour digit here: minutes past 59 only grow mins2, so 65 minutes reads as 6 and
    // 5.
    if (mins1 == 10) {
        mins2 = num::addSat(mins2, 1);
        mins1 = 0;
    }
    timetext[5] = mins2;
    timetext[6] = mins1;
    timetext[7] = sec2;
    timetext[8] = sec1;
}

void borrow() {
    // From 10:00, countDown leaves rsec1 at -1, and the three steps cascade to 09:59. rmins2 is
    // never borrowed from; the 00:00 guard in countDown keeps it from going below zero.
    if (rsec1 == -1) {
        rsec2 -= 1;
        rsec1 = 9;
    }
    if (rsec2 == -1) {
        rmins1 -= 1;
        rsec2 = 5;
    }
    if (rmins1 == -1) {
        rmins2 -= 1;
        rmins1 = 9;
    }
}

void countDown() {
    if (remainingIsZero()) return;
    rsec1 -= 1;
    borrow();
}

bool remainingIsZero() {
    return rmins2 == 0 && rmins1 == 0 && rsec2 == 0 && rsec1 == 0;
}

QString mirrorCountdown() {
    timetext[1] = rmins2;
    timetext[2] = rmins1;
    timetext[3] = rsec2;
    timetext[4] = rsec1;
    return QString::number(timetext[1]) + QString::number(timetext[2]) + QLatin1Char(':') +
           QString::number(timetext[3]) + QString::number(timetext[4]);
}

QString elapsedText() {
    return QStringLiteral("Elapsed Time: ") + QString::number(ehour) + QLatin1Char(':') +
           QString::number(emins2) + QString::number(emins1) + QLatin1Char(':') +
           QString::number(esec2) + QString::number(esec1);
}

int intervalFor(qint64 length) {
    for (int v : minutechoices)
        if (v == length) return v;
    return -1;
}

int nearestInterval(qint64 length) {
    if (length <= minutechoices.front()) return minutechoices.front();
    if (length >= minutechoices.back()) return minutechoices.back();
    int best = minutechoices.front();
    // The comparison is strict, so on a tie the earlier value in minutechoices is kept.
    for (int v : minutechoices)
        if (std::abs(v - length) < std::abs(best - length)) best = v;
    return best;
}

void setRemaining(qint64 length, bool zeroSeconds) {
    int v = intervalFor(length);
    if (v < 0) {
        if (!remainingIsZero()) return;
        v = nearestInterval(length);
    }
    // For example, v = 20 sets the minute digits to 2 and 0.
    rmins2 = v / 10;
    rmins1 = v % 10;
    if (zeroSeconds) {
        rsec2 = 0;
        rsec1 = 0;
    }
}

void clearLevelDigits() {
    rmins2 = rmins1 = rsec2 = rsec1 = 0;
    mins2 = mins1 = sec2 = sec1 = 0;
}

void clearAll() {
    mins1 = mins2 = sec1 = sec2 = 0;
    rmins1 = rmins2 = rsec1 = rsec2 = 0;
    emins1 = emins2 = esec1 = esec2 = ehour = 0;
}

} // namespace clockdigits
