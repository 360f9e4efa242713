/*
 * Runs one QTimer by mode: apply restarts it from scratch, fireIn moves only the next firing, and
 * fired puts a repeating timer back on its full period and turns a one-shot mode off before
 * emitting Action.
 */
#include "platform/modetimer.h"
#include "platform/platform.h"
#include <algorithm>

namespace platform {

ModeTimer::ModeTimer(int periodMs, int mode, QObject* parent, Qt::TimerType type)
    : QObject(parent), period_(periodMs) {
    timer_.setTimerType(type);
    connect(&timer_, &QTimer::timeout, this, &ModeTimer::fired);
    setMode(mode);
}

void ModeTimer::setMode(int mode) {
    if (mode < 0 || mode > 2) mode = 0;
    if (mode == mode_) return;
    mode_ = mode;
    apply();
}

void ModeTimer::fireIn(int ms) {
    if (mode_ == 0) return;
    ms = std::clamp(ms, 0, period_);
    timer_.start(ms);
    shortened_ = ms != period_;
    // Example: period 1000 and ms 300 at time 5000 give startedAt 4300, a full period before the
    // firing at 5300.
    startedAt_ = current().monotonicMs() + ms - period_;
}

void ModeTimer::apply() {
    shortened_ = false;
    timer_.stop();
    if (mode_ == 0) return;
    timer_.setSingleShot(mode_ == 1);
    timer_.start(period_);
    startedAt_ = current().monotonicMs();
}

void ModeTimer::fired() {
    if (shortened_) {
        // Back to the full period, counted from this firing.
        shortened_ = false;
        if (mode_ == 2) timer_.setInterval(period_);
    }
    if (mode_ == 1) mode_ = 0;
    emit Action();
}

} // namespace platform
