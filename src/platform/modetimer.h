#pragma once
// A timer whose state is a mode, as the windows read and set it:
// 0 off, 1 fires once and then turns itself off, 2 repeats.
#include <QObject>
#include <QTimer>

namespace platform {

class ModeTimer : public QObject {
    Q_OBJECT
  public:
    ModeTimer(int periodMs, int mode, QObject* parent = nullptr,
              Qt::TimerType type = Qt::CoarseTimer);

    int Mode() const { return mode_; }
    // Setting the mode it already has leaves a running timer's phase alone.
    void setMode(int mode);
    int Period() const { return period_; }
    // Brings a running timer's next firing to ms from now; later ones follow
    // at the period from there. The mode is unchanged.
    void fireIn(int ms);
    // When the running period began, on the platform's monotonic clock: the
    // last time the timer was started (after fireIn, a period before its
    // next firing).
    qint64 startedAt() const { return startedAt_; }

  signals:
    void Action();

  private:
    void fired();
    void apply();
    QTimer timer_;
    int period_;
    int mode_ = 0;
    qint64 startedAt_ = 0;
    bool shortened_ = false;
};

} // namespace platform
