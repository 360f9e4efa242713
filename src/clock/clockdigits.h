#pragma once
// The clock keeps its three times as single decimal digits in `variables`
// and moves them by exactly one second per tick, with explicit carries and
// borrows. These helpers do the digit work; the window's ticks call them.
#include <QString>
#include <QtGlobal>

namespace clockdigits {

// Tournament elapsed time ehour:emins2emins1:esec2esec1, one second on.
void countElapsed();
// Level elapsed time mins2mins1:sec2sec1, one second on, mirrored into
// timetext(5..8).
void countLevelElapsed();
// Remaining time one second down: takes the second off and borrows.
// A remaining time already at 00:00 stays there, so the digits never go
// below zero.
void countDown();
// The borrow step alone, for a break tick that does not take a second off.
void borrow();
// True when the remaining time reads 00:00.
bool remainingIsZero();
// Copies the remaining digits to timetext(1..4) and returns the countdown
// text built from those copies ("20:00").
QString mirrorCountdown();
// "Elapsed Time: 1:05:09"
QString elapsedText();

// The interval value a length stands for: the length itself when it is one
// of the offered values, otherwise -1.
int intervalFor(qint64 length);
// The offered value nearest to a length (ties go to the shorter one).
int nearestInterval(qint64 length);

// Sets the remaining minutes from a level or break length (and zeroes the
// seconds when asked). A length that is not an offered value leaves the
// digits alone, unless they read 00:00, where the countdown would have
// nothing to count: then the nearest offered value is used.
void setRemaining(qint64 length, bool zeroSeconds);

// Zeroes the remaining and level elapsed digits (a level's end).
void clearLevelDigits();
// Zeroes all thirteen digits (a clock's start).
void clearAll();

} // namespace clockdigits
