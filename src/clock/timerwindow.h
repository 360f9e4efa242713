#pragma once
// The clock window of a running tournament, the screen the players watch.
// It opens full screen when "Start Tournament" reaches it and closes when
// the tournament ends. Everything it shows is drawn straight into the
// window's own buffer, only where it changed; its six labels are invisible
// holders whose top edges place the drawn texts.
#include "clock/cBubble.h"
#include "clock/clockcore.h"
#include "clock/clockrender.h"
#include "platform/formkit.h"
#include "platform/modetimer.h"
#include "platform/singlewindow.h"
#include "platform/sound.h"
#include <QDateTime>
#include <QImage>
#include <QWidget>
#include <memory>

class QLabel;

class timerwindow : public platform::SingleWindow<timerwindow, QWidget> {
    Q_OBJECT
  public:
    timerwindow();
    ~timerwindow() override;

    // Controls, in creation order.
    platform::ModeTimer* Timer1() const { return Timer1_; }
    platform::ModeTimer* Timer2() const { return Timer2_; }
    QLabel* countdowntext() const { return countdowntext_; }
    QLabel* blindstext() const { return blindstext_; }
    QLabel* bottomtext() const { return bottomtext_; }
    QLabel* txtTimeRemaining() const { return txtTimeRemaining_; }
    QLabel* alttext() const { return alttext_; }
    QWidget* Canvas1() const { return Canvas1_; }
    QLabel* toptext() const { return toptext_; }
    platform::ModeTimer* Timer3() const { return Timer3_; }
    platform::ModeTimer* Timer4() const { return Timer4_; }

    // The tournament's run state and rules; the panel and the setting
    // windows reach it through the window seam.
    ClockCore& core() { return *core_; }
    QDateTime BackgroundRotateTime; // invalid until the first choice
    qint64 BackgroundRotateCurrentIndex = 1;
    QDateTime lastMouseMoveTime;
    std::unique_ptr<cBubble> myBubble;

    // Linux shows no menu bar on the clock: whether it would be shown.
    bool MenuBarVisible() const { return menuBarFlag.MenuBarVisible(); }

    // Ticks.
    void Timer1_Action();
    void Timer2_Action();
    void Timer3_Action();
    void Timer4_Action();

    // Level and break state machine, kept in the core.
    void startingtimertext() { core_->startingtimertext(); }
    void startingtimertext2() { core_->startingtimertext2(); }
    void doincrease() { core_->doincrease(); }
    void increaseblinds() { core_->increaseblinds(); }
    void changebottomtext() { core_->changebottomtext(); }
    void endbreak() { core_->endbreak(); }

    // The settings' text sizes and positions, applied and repainted.
    void applyTextLayout();
    // Repaints over the background pictures (custompic3) that a setting
    // window has just rebuilt; the clock builds none itself here.
    void backgroundChanged();

    void drawthescreen();
    void ShowThisBackground(qint64 type);
    void tog();
    bool FullScreen() const;

    // The icon and the window's own input.
    bool Canvas1_MouseDown(int x = 0, int y = 0);
    void Canvas1_MouseUp(int x = 0, int y = 0);
    void Event_MouseMove(int x = 0, int y = 0);
    bool Event_KeyDown(const QString& key);

    bool _FileQuit_Action();

  protected:
    void Event_Open() override;
    void Event_Close() override;
    bool CancelClose(bool appQuitting) override;

    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

  private:
    // What the window does after the core applied a tick's seconds.
    void afterTick(const ClockCore::Ticked& t);
    platform::ModeTimer* timer(const char* name, int periodMs, int mode,
                               void (timerwindow::*handler)(), Qt::TimerType type);
    void startIdleAndBubble();
    void AddMenuHandlers();
    void layoutHolders();
    void wakeUp();
    void placeHolders();
    void syncAnimationTimer();

    clockrender::Renderer renderer_;
    std::unique_ptr<ClockCore> core_;
    form::MenuBarFlag menuBarFlag{false};

  private:
    platform::ModeTimer* Timer1_ = nullptr;
    platform::ModeTimer* Timer2_ = nullptr;
    QLabel* countdowntext_ = nullptr;
    QLabel* blindstext_ = nullptr;
    QLabel* bottomtext_ = nullptr;
    QLabel* txtTimeRemaining_ = nullptr;
    QLabel* alttext_ = nullptr;
    QWidget* Canvas1_ = nullptr;
    QLabel* toptext_ = nullptr;
    platform::ModeTimer* Timer3_ = nullptr;
    platform::ModeTimer* Timer4_ = nullptr;
};
