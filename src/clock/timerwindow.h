#pragma once
// The clock window of a running tournament, the screen the players watch.
// It opens full screen when "Start Tournament" reaches it and closes when
// the tournament ends. Everything it shows is drawn into one picture that
// the window copies to the screen; its six labels are invisible holders
// whose top edges place the drawn texts.
#include "clock/cBubble.h"
#include "clock/clockrender.h"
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
    platform::ModeTimer* Timer1 = nullptr; // level clock, 1 s
    platform::ModeTimer* Timer2 = nullptr; // break clock, 1 s
    QLabel* countdowntext = nullptr;
    QLabel* blindstext = nullptr;
    QLabel* bottomtext = nullptr;
    QLabel* txtTimeRemaining = nullptr;
    QLabel* alttext = nullptr;
    QWidget* Canvas1 = nullptr; // the panel icon's hit area
    QLabel* toptext = nullptr;
    platform::ModeTimer* Timer3 = nullptr; // housekeeping, 1 s
    platform::ModeTimer* Timer4 = nullptr; // animation frame, 33 ms

    // Run state the clock keeps itself; the panel and the appearance window
    // read and change it directly.
    qint64 currentbreak = 0;
    qint64 playersleft = 0;
    bool ctrl = false;
    bool advancewhilepaused = false;
    QImage temppic;
    QString scountdowntext;
    QString salttext;
    QString sblindstext;
    QString sbottomtext;
    QString stoptext;
    QString sstatictext1;
    bool quitme2 = false;
    QString sblindstext2;
    QDateTime BackgroundRotateTime; // invalid until the first choice
    qint64 BackgroundRotateCurrentIndex = 1;
    QDateTime lastMouseMoveTime;
    std::unique_ptr<cBubble> myBubble;

    // Linux shows no menu bar on the clock: whether it would be shown.
    bool MenuBarVisible = false;
    // Live resizing has no counterpart here; kept as the window's setting.
    bool LiveResize = true;

    // Ticks.
    void Timer1_Action();
    void Timer2_Action();
    void Timer3_Action();
    void Timer4_Action();

    // Level and break state machine.
    void startingtimertext();
    void startingtimertext2();
    void doincrease();
    void increaseblinds();
    void changebottomtext();
    // The end of a break, by its own countdown or by the director's Advance:
    // the next level starts running.
    void endbreak();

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
    void AddMenuHandlers();
    void layoutHolders();
    void wakeUp();
    void playAlert(qint64 setting, const platform::SoundRef& custom);
    void endOfSchedule();
    void settleAdvance(bool breakLength);
    void syncAnimationTimer();

    clockrender::Renderer renderer_;
};
