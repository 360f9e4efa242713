#include "clock/clockcore.h"
#include "app/builtin.h"
#include "app/num.h"
#include "clock/bottomline.h"
#include "clock/clockdigits.h"
#include "platform/modetimer.h"
#include "platform/platform.h"
#include "state/variables.h"
#include <algorithm>
#include <limits>

namespace {

// Array entries of a level or break past the arrays' end read as empty.
template <class A> auto entry(const A& a, qint64 i) -> typename A::value_type {
    return (i >= 0 && i < qint64(a.size())) ? a[size_t(i)] : typename A::value_type{};
}

const QString kBreak = QStringLiteral("BREAK");

} // namespace

ClockCore::ClockCore(platform::ModeTimer* levelTimer, platform::ModeTimer* breakTimer)
    : Timer1(levelTimer), Timer2(breakTimer) {}

void ClockCore::start() {
    using namespace variables;
    quitme2 = false;
    currentblind = 1;
    counter = 0;
    counter2 = 0;
    currentbreak = 1;
    onbreak = false;
    noofrebuys = 0;
    noofaddons = 0;
    playersleft = nplayers;
    // The first second counts from the start of the level clock's period.
    lastApplied_ = std::numeric_limits<qint64>::min();
    sstatictext1 = QStringLiteral("Time Remaining This Period");

    // The first level's ante stands on the blinds line itself; later levels
    // give it a line of its own.
    const qint64 level = currentblind;
    sblindstext =
        blindsLine(level, entry(smallblind, level), entry(bigblind, level), ShowBlindNumber);
    if (entry(currentante, level) > 0)
        sblindstext += QStringLiteral(" - ") + num::bignums(entry(currentante, level));

    clockdigits::clearAll();
}

bool ClockCore::levelTick() {
    using namespace variables;
    clockdigits::countElapsed();
    clockdigits::countDown();
    scountdowntext = clockdigits::mirrorCountdown();
    clockdigits::countLevelElapsed();

    if (playersleft > 2)
        salttext = QString::number(playersleft) + QStringLiteral(" / ") +
                   QString::number(nplayers) + QStringLiteral(" Players");
    else if (playersleft == 2)
        salttext = QStringLiteral("HEADS UP!");
    else if (playersleft == 1)
        salttext = QStringLiteral("Game Over");

    if (clockdigits::remainingIsZero()) doincrease();

    counter = num::addSat(counter, 1);
    const int places = bottomline::placeCount();
    for (int i = 1; i <= places; ++i)
        if (sbottomtext == payoutt[size_t(i)]) counter = num::addSat(counter, 1);
    if (counter >= 5) {
        counter = 0;
        changebottomtext();
    }
    if (counter2 == 1) sbottomtext = clockdigits::elapsedText();
    return !advancewhilepaused;
}

void ClockCore::breakTick() {
    using namespace variables;
    clockdigits::countElapsed();
    if (!advancewhilepaused)
        clockdigits::countDown();
    else
        clockdigits::borrow();
    scountdowntext = clockdigits::mirrorCountdown();

    if (rmins2 == 0 && rmins1 == 2 && rsec2 == 0 && rsec1 == 0 && bmins > 9)
        playAlert(audiosetting2, true);

    if (clockdigits::remainingIsZero()) endbreak();

    counter = num::addSat(counter, 1);
    if (counter == 5) {
        counter = 0;
        changebottomtext();
    }
    if (counter2 == 1) sbottomtext = clockdigits::elapsedText();
}

qint64 ClockCore::secondsDue(qint64 lastApplied, qint64 periodStart, qint64 now) {
    const qint64 from = std::max(lastApplied, periodStart);
    // A tick a hair early on the clock still stands for its second.
    if (now <= from) return 1;
    constexpr qint64 day = 24 * 60 * 60;
    const qint64 whole = (now - from) / 1000;
    return std::clamp<qint64>(whole, 1, day);
}

ClockCore::Ticked ClockCore::tick(bool breakClock) {
    platform::ModeTimer* ticking = breakClock ? Timer2 : Timer1;
    const qint64 periodStart = ticking->startedAt();
    const qint64 now = platform::current().monotonicMs();
    const qint64 due = secondsDue(lastApplied_, periodStart, now);
    lastApplied_ = std::max(lastApplied_, periodStart) + due * 1000;

    Ticked t;
    bool onBreak = breakClock; // whose the second being applied is
    for (qint64 i = 0; i < due; ++i) {
        if (i > 0) {
            if (quitme2 || advancewhilepaused) break;
            if (Timer1->Mode() == 2)
                onBreak = false;
            else if (Timer2->Mode() == 2)
                onBreak = true;
            else
                break;
        }
        if (onBreak) {
            breakTick();
            t.draw = true;
        } else {
            t.draw = levelTick();
        }
    }
    if (advancewhilepaused) settleAdvance(onBreak);
    if (quitme2) {
        Timer1->setMode(0);
        t.ended = true;
    }
    // After a stall Qt ticks on from the stall's end, part-way into a
    // second: the next tick is brought back to the end of the current
    // second, so the shown time does not lag by that part from now on.
    platform::ModeTimer* running = Timer1->Mode() == 2   ? Timer1
                                   : Timer2->Mode() == 2 ? Timer2
                                                         : nullptr;
    const qint64 lag = now - lastApplied_;
    if (running && lag > 20 && lag < 1000) running->fireIn(int(1000 - lag));
    return t;
}

// An Advance made while paused ends here: the phase it reached stands at its
// full length, and the clock stays paused.
void ClockCore::settleAdvance(bool breakLength) {
    if (breakLength)
        startingtimertext2();
    else
        startingtimertext();
    Timer1->setMode(0);
    Timer2->setMode(0);
    advancewhilepaused = false;
}

void ClockCore::endbreak() {
    Timer2->setMode(0);
    variables::onbreak = false;
    startingtimertext();
    increaseblinds();
    if (variables::currentblind > 26) quitme2 = true;
    Timer1->setMode(2);
}

void ClockCore::startingtimertext() {
    clockdigits::setRemaining(variables::mins, true);
    scountdowntext = clockdigits::mirrorCountdown();
}

void ClockCore::startingtimertext2() {
    clockdigits::setRemaining(variables::bmins, false);
    scountdowntext = clockdigits::mirrorCountdown();
}

void ClockCore::doincrease() {
    using namespace variables;
    clockdigits::clearLevelDigits();
    startingtimertext();
    for (qint64 i = 1; i <= 25; ++i) {
        if (enablebreaks && currentblind == num::mulSat(i, breaksafterevery)) {
            Timer1->setMode(0);
            sblindstext = kBreak;
            playAlert(audiosetting2, true);
            // Past the 25th break there is no message to show.
            salttext = entry(breaktext, currentbreak);
            currentbreak = num::addSat(currentbreak, 1);
            startingtimertext2();
            Timer2->setMode(2);
            onbreak = true;
        }
    }
    if (sblindstext != kBreak) {
        increaseblinds();
        if (currentblind > 26) quitme2 = true;
    }
}

QString ClockCore::blindsLine(qint64 level, qint64 small, qint64 big, bool showNumber) {
    const QString amounts = num::bignums(small) + QStringLiteral(" - ") + num::bignums(big);
    const QString n = QString::number(level);
    if (level < 8)
        return showNumber ? QStringLiteral("Blinds (") + n + QStringLiteral("): ") + amounts
                          : QStringLiteral("Blinds: ") + amounts;
    return showNumber ? QStringLiteral("(") + n + QStringLiteral("): ") + amounts : amounts;
}

void ClockCore::increaseblinds() {
    using namespace variables;
    currentblind = num::addSat(currentblind, 1);
    const qint64 level = currentblind;
    sblindstext =
        blindsLine(level, entry(smallblind, level), entry(bigblind, level), ShowBlindNumber);
    const qint64 ante = entry(currentante, level);
    sblindstext2 = ante > 0 ? QStringLiteral("Ante: ") + num::bignums(ante) : QString();
    playAlert(audiosetting, false);
}

void ClockCore::playAlert(qint64 setting, bool breakAlert) {
    if (setting == 0) {
        if (platform::SoundRef gong = builtin::_x_gong()) gong->play();
    } else if (setting == 2) {
        const platform::SoundRef& custom = breakAlert ? variables::tune2 : variables::tune;
        // A chosen file that has gone, or that something else has taken the
        // place of, gives the built-in alert, as a file gone before launch does.
        platform::playOr(custom, builtin::_x_gong);
    }
}

void ClockCore::changebottomtext() {
    sbottomtext = bottomline::change(sbottomtext, playersleft);
}

platform::ModeTimer* ClockCore::runningTimer() const {
    return variables::onbreak ? Timer2 : Timer1;
}

bool ClockCore::pauseOrResume() {
    platform::ModeTimer* t = runningTimer();
    if (t->Mode() == 2) {
        t->setMode(0);
        return true;
    }
    advancewhilepaused = false;
    t->setMode(2);
    return false;
}

void ClockCore::advance(bool paused) {
    if (paused) advancewhilepaused = true;
    if (variables::onbreak)
        endbreak();
    else
        doincrease();
}

bool ClockCore::playersUp() {
    if (playersleft >= variables::nplayers) return false;
    playersleft += 1;
    return true;
}

void ClockCore::playersDown() {
    if (playersleft > 1) playersleft -= 1;
}
