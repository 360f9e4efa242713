#include "platform/modetimer.h"
#include "platform/platform.h"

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

void ModeTimer::setPeriod(int ms) {
    period_ = ms < 0 ? 0 : ms;
    if (mode_ != 0) apply();
}

void ModeTimer::Reset() {
    if (mode_ != 0) apply();
}

void ModeTimer::apply() {
    timer_.stop();
    if (mode_ == 0) return;
    timer_.setSingleShot(mode_ == 1);
    timer_.start(period_);
    startedAt_ = current().monotonicMs();
}

void ModeTimer::fired() {
    if (mode_ == 1) mode_ = 0;
    emit Action();
}

} // namespace platform
