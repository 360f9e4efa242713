#pragma once
// The running tournament without its window: the level and break state, the
// texts the clock shows and the rules that move them. The clock window owns
// one and forwards its ticks to it; the director's panel and the setting
// windows reach it through the window seam. It keeps no widgets, so its
// rules can be checked without a full-screen window.
#include <QString>
#include <QtGlobal>

namespace platform {
class ModeTimer;
}

class ClockCore {
  public:
    // The level clock and the break clock, owned by the window: a break
    // hands the ticking from one to the other by their modes.
    ClockCore(platform::ModeTimer* levelTimer, platform::ModeTimer* breakTimer);

    // Run state the clock keeps beside `variables`.
    qint64 currentbreak = 0;
    qint64 playersleft = 0;
    bool ctrl = false; // the director's panel is open
    bool advancewhilepaused = false;
    bool quitme2 = false; // the schedule has run out
    QString scountdowntext;
    QString salttext;
    QString sblindstext;
    QString sblindstext2;
    QString sbottomtext;
    QString stoptext;
    QString sstatictext1;

    // A tournament's first moment: level 1, no break, no rebuys, every digit
    // at zero, the first level's blinds.
    void start();

    // The tick of the level clock (breakClock false) or of the break clock.
    // Qt drops the ticks missed while the event loop is blocked, so a tick
    // applies every whole second passed on the monotonic clock since the
    // last applied one: normally exactly one, after a stall the whole
    // stall. The first second is the ticking clock's own; each later one
    // belongs to whichever clock runs by then, so seconds caught up across
    // a level change or a break have the effects of as many ticks. The
    // catch-up stops at an Advance made while paused, which the tick then
    // settles (the phase it reached stands at its full length, both clocks
    // stopped), and at the end of the schedule, where the level clock stops
    // and the window is told to end the tournament.
    struct Ticked {
        bool draw = false;  // the screen is to be drawn
        bool ended = false; // the schedule has run out: the tournament ends
    };
    Ticked tick(bool breakClock);
    // The seconds a tick at `now` applies: the whole seconds since the later
    // of the last applied second and the start of the ticking clock's
    // period (a resumed clock starts a fresh second), at least the tick's
    // own, at most a day's. Milliseconds on the monotonic clock.
    static qint64 secondsDue(qint64 lastApplied, qint64 periodStart, qint64 now);

    // The blinds line of a level: "Blinds (7): 150 - 300" below level 8,
    // "(8): 200 - 400" from there on; without the level number "Blinds: " or
    // nothing before the amounts.
    static QString blindsLine(qint64 level, qint64 small, qint64 big, bool showNumber);

    void startingtimertext();
    void startingtimertext2();
    void doincrease();
    void increaseblinds();
    void changebottomtext();
    // The end of a break, by its own countdown or by the director's Advance:
    // the next level starts running.
    void endbreak();

    // The director's controls. Pause and resume answer whether the clock is
    // paused afterwards; advance moves to the next level or out of a break.
    bool pauseOrResume();
    void advance(bool paused);
    // Players remaining up (false when it is already the field's size) and
    // down (never below one).
    bool playersUp();
    void playersDown();

  private:
    // One second of a level or of a break; the level's answers whether the
    // screen is to be drawn (not when an Advance made while paused is to be
    // settled).
    bool levelTick();
    void breakTick();
    void settleAdvance(bool breakLength);
    void playAlert(qint64 setting, bool breakAlert);
    // The clock of the phase the tournament is in, running or paused: the
    // break clock during a break, the level clock otherwise.
    platform::ModeTimer* runningTimer() const;

    platform::ModeTimer* Timer1;
    platform::ModeTimer* Timer2;
    // The monotonic time the seconds applied so far reach to.
    qint64 lastApplied_ = 0;
};
