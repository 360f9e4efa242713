/*
 * Runs a bubble's life cycle, with each reset drawing a fresh size, place and colour.
 */
#include "clock/cBubble.h"
#include <QRandomGenerator>
#include <algorithm>
#include <random>

namespace {
// Uniform in [lo, hi]; an area too small for the range collapses to lo.
qint64 between(std::mt19937_64& g, qint64 lo, qint64 hi) {
    // For example, a width of 40 gives the X range 25 to 15, which becomes 25.
    if (hi < lo) hi = lo;
    return std::uniform_int_distribution<qint64>(lo, hi)(g);
}
} // namespace

cBubble::cBubble(qint64 width, qint64 height) {
    myWidth = width;
    myHeight = height;
    myColor = QColor(255, 255, 255);
    SetNewStats();
}

void cBubble::SetNewStats() {
    std::mt19937_64 g(QRandomGenerator::system()->generate64());
    Size = between(g, 50, 250);
    Transparency = 100;
    TransDir = -1;
    X = between(g, 25, myWidth - 25);
    Y = between(g, 25, myHeight - 25);
    const int r = int(between(g, 0, 255));
    const int gr = int(between(g, 0, 255));
    const int b = int(between(g, 0, 255));
    myColor = QColor(r, gr, b);
}

void cBubble::Animate() {
    Transparency += TransDir;
    Size += 5;
    X -= 2;
    Y -= 2;
    // Starting at 100 and falling, transparency reaches 75 after 25 frames, then climbs back, so a
    // bubble lives 50 frames and grows by 250.
    if (Transparency <= 75) TransDir = -TransDir;
    if (Transparency >= 100) SetNewStats();
}
