#include "clock/timerwindow.h"
#include "app/MenuBar1.h"
#include "app/Module1.h"
#include "app/builtin.h"
#include "app/num.h"
#include "app/startup.h"
#include "app/windows.h"
#include "clock/background.h"
#include "clock/bottomline.h"
#include "clock/clockdigits.h"
#include "platform/formkit.h"
#include "platform/placement.h"
#include "platform/platform.h"
#include "state/variables.h"
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>
#include <algorithm>
#include <limits>

namespace {

// The panel icon's hit area. The icon itself is part of the clock's
// picture, so the canvas paints nothing and lets it show through.
class IconCanvas : public QWidget {
  public:
    explicit IconCanvas(timerwindow* owner) : QWidget(owner), owner_(owner) {
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_NoSystemBackground);
    }

  protected:
    void paintEvent(QPaintEvent*) override {}
    void mousePressEvent(QMouseEvent* e) override {
        if (owner_->Canvas1_MouseDown(int(e->position().x()), int(e->position().y())))
            e->accept();
        else
            e->ignore();
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        owner_->Canvas1_MouseUp(int(e->position().x()), int(e->position().y()));
    }

  private:
    timerwindow* owner_;
};

int toInt(qint64 v) {
    return int(std::clamp<qint64>(v, std::numeric_limits<int>::min() / 2,
                                  std::numeric_limits<int>::max() / 2));
}

// The holders are never shown: they keep the fonts and places from which the
// texts are drawn. They hold the director's texts, as plain text.
QLabel* holder(QWidget* parent, const char* name, int x, int y, int w, int h, const char* text,
               int size, bool multiLine) {
    QLabel* l = form::label(
        parent, name, QRect(x, y, w, h), QString::fromLatin1(text),
        {.px = size, .bold = true, .align = Qt::AlignCenter, .fit = false, .wrap = multiLine});
    l->setTextInteractionFlags(Qt::NoTextInteraction);
    l->hide();
    return l;
}

void setHolderColour(QLabel* l, const QColor& c) {
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, c);
    l->setPalette(p);
}

void setHolderSize(QLabel* l, qint64 size) {
    QFont f = l->font();
    f.setPixelSize(int(std::clamp<qint64>(size, 1, 4000)));
    l->setFont(f);
}

void setHolderTop(QLabel* l, qint64 top) {
    l->move(l->x(), toInt(top));
}

// Changes one window hint of a shown window in place. setWindowFlag would
// hide the window and show it anew, and a window shown anew is put above
// every other window of the program: the director's panel would fall behind
// the clock.
void setHint(QWidget* w, Qt::WindowType hint, bool on) {
    const Qt::WindowFlags flags = on ? w->windowFlags() | hint : w->windowFlags() & ~hint;
    w->overrideWindowFlags(flags);
    if (QWindow* handle = w->windowHandle()) handle->setFlags(flags);
}

} // namespace

timerwindow::timerwindow() {
    setObjectName(QStringLiteral("timerwindow"));
    setWindowTitle(QStringLiteral("Tournament Stats"));
    // A document window without a close box: only the program closes it.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowMinMaxButtonsHint);
    resize(800, 600);
    setMinimumSize(700, 550);
    setMaximumSize(32000, 32000);
    // The drawn picture covers the whole content: nothing to erase first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    Timer1_ = timer("Timer1", 1000, 2, &timerwindow::Timer1_Action, Qt::PreciseTimer);
    Timer2_ = timer("Timer2", 1000, 0, &timerwindow::Timer2_Action, Qt::PreciseTimer);
    core_ = std::make_unique<ClockCore>(Timer1_, Timer2_);
    countdowntext_ = holder(this, "countdowntext", 5, 129, 790, 164, "ready", 140, true);
    blindstext_ = holder(this, "blindstext", 4, 302, 791, 93, "blind info", 64, true);
    bottomtext_ = holder(this, "bottomtext", 5, 516, 790, 84, "Start!", 64, true);
    txtTimeRemaining_ =
        holder(this, "txtTimeRemaining", 5, 86, 790, 31, "Time Remaining This Period", 14, false);
    alttext_ = holder(this, "alttext", 5, 417, 790, 87, "players", 60, true);
    Canvas1_ = new IconCanvas(this);
    Canvas1_->setObjectName(QStringLiteral("Canvas1"));
    Canvas1_->setGeometry(0, 0, 36, 28);
    toptext_ = holder(this, "toptext", 4, 3, 791, 71, "Welcome", 64, true);
    Timer3_ = timer("Timer3", 1000, 2, &timerwindow::Timer3_Action, Qt::PreciseTimer);
    Timer4_ = timer("Timer4", 33, 2, &timerwindow::Timer4_Action, Qt::CoarseTimer);

    AddMenuHandlers();

    // Full screen from creation. The window takes the main screen's size at
    // once, so that the open handler builds its pictures at the size shown.
    setGeometry(QRect(QPoint(0, 0), platform::current().screenSize()));
    setWindowState(Qt::WindowFullScreen);
    layoutHolders();
}

timerwindow::~timerwindow() = default;

platform::ModeTimer* timerwindow::timer(const char* name, int periodMs, int mode,
                                        void (timerwindow::*handler)(), Qt::TimerType type) {
    auto* t = new platform::ModeTimer(periodMs, mode, this, type);
    t->setObjectName(QString::fromLatin1(name));
    connect(t, &platform::ModeTimer::Action, this, handler);
    return t;
}

void timerwindow::AddMenuHandlers() {
    MenuBar1* bar = MenuBar1::shared();
    bar->bind(this, QStringLiteral("FileQuit"), [this] { return _FileQuit_Action(); });
    bar->addShortcutsTo(this);
}

// The holders keep their left and right margins; the bottom line's holder
// keeps its bottom on the window's bottom edge. The other tops stay put.
void timerwindow::layoutHolders() {
    const int w = width();
    for (QLabel* l : {countdowntext_, blindstext_, txtTimeRemaining_, alttext_, toptext_})
        l->setGeometry(l->x(), l->y(), std::max(0, w - l->x() - 5), l->height());
    bottomtext_->setGeometry(bottomtext_->x(), height() - 84, std::max(0, w - bottomtext_->x() - 5),
                             84);
}

void timerwindow::Event_Open() {
    using namespace variables;
    menuBarFlag.setMenuBarVisible(false);
    core_->start();

    setHolderColour(countdowntext_, thetextcolor[1]);
    setHolderColour(txtTimeRemaining_, thetextcolor[1]);
    setHolderColour(alttext_, thetextcolor[2]);
    setHolderColour(blindstext_, thetextcolor[3]);
    setHolderColour(bottomtext_, thetextcolor[5]);
    setHolderColour(toptext_, thetextcolor[4]);
    toptext_->setText(welcometext);

    try {
        ShowThisBackground(bkc);
    } catch (const background::MissingObject&) {
        startingtimertext();
        custompic = background::copyOf(builtin::_x_bk1());
        custompic3 = background::stretched(custompic, size());
        // Blank until the first level tick draws.
        renderer_.clear();
        update();
        startIdleAndBubble();
        Module1::ShowMessageBox(QStringLiteral("Your Custom Background Picture Could Not Be Found"),
                                2);
        return;
    }

    placeHolders();

    startingtimertext();
    update();
    core_->salttext = QStringLiteral("Start");
    drawthescreen();
    startIdleAndBubble();
    // The setup's work and the pictures built on the way here are gone.
    startup::releaseFreedMemory();
}

// The idle time point and the bubble, last on either way of opening: the
// housekeeping and animation ticks find both from their first tick on.
void timerwindow::startIdleAndBubble() {
    lastMouseMoveTime = platform::current().now();
    myBubble = std::make_unique<cBubble>(width(), height());
    syncAnimationTimer();
}

// ---- ticks ---------------------------------------------------------------

void timerwindow::Timer1_Action() {
    afterTick(core_->tick(false));
}

void timerwindow::Timer2_Action() {
    afterTick(core_->tick(true));
}

void timerwindow::afterTick(const ClockCore::Ticked& t) {
    if (t.draw) drawthescreen();
    if (t.ended) windows::endTournament(windows::Ending::ScheduleEnded);
}

void timerwindow::Timer3_Action() {
    const QDateTime now = platform::current().now();
    if (variables::bkc == 6 && BackgroundRotateTime.isValid() &&
        double(BackgroundRotateTime.msecsTo(now)) / 1000.0 >= 900.0) {
        BackgroundRotateCurrentIndex = num::addSat(BackgroundRotateCurrentIndex, 1);
        if (BackgroundRotateCurrentIndex == 5) BackgroundRotateCurrentIndex = 1;
        try {
            ShowThisBackground(BackgroundRotateCurrentIndex);
        } catch (const background::MissingObject&) {
            // A built-in picture has gone: the clock keeps what it shows.
        }
    }

    syncAnimationTimer();

    const QDateTime idleNow = platform::current().now();
    if (lastMouseMoveTime.isValid() &&
        double(lastMouseMoveTime.msecsTo(idleNow)) / 1000.0 >= 10.0) {
        // Repeated every idle second; only the first has anything to change.
        if (!Canvas1_->isHidden()) Canvas1_->setVisible(false);
        if (cursor().shape() != Qt::BlankCursor) setCursor(Qt::BlankCursor);
    }
}

// The animation frame ticks 30 times a second; with the animation off those
// ticks would do nothing but wake the machine, so the frame timer rests
// until the animation is switched on again (seen at the next render or
// housekeeping tick).
void timerwindow::syncAnimationTimer() {
    if (current() != this) return;
    const bool on = variables::BackgroundAnimation == 1;
    if (on && Timer4_->Mode() == 0) Timer4_->setMode(2);
    if (!on && Timer4_->Mode() != 0) Timer4_->setMode(0);
}

void timerwindow::Timer4_Action() {
    if (variables::BackgroundAnimation != 1) {
        syncAnimationTimer();
        return;
    }
    if (!myBubble) return;
    myBubble->Animate();
    drawthescreen();
}

// ---- text layout ---------------------------------------------------------

// The holders' fonts and tops follow the settings; their tops place the
// drawn texts.
void timerwindow::placeHolders() {
    using namespace variables;
    setHolderSize(toptext_, textsize[1]);
    setHolderSize(countdowntext_, textsize[2]);
    setHolderSize(blindstext_, textsize[3]);
    setHolderSize(alttext_, textsize[4]);
    setHolderSize(bottomtext_, textsize[5]);

    setHolderTop(countdowntext_, textv[1]);
    setHolderTop(blindstext_, textv[2]);
    setHolderTop(alttext_, textv[3]);
    setHolderTop(txtTimeRemaining_, num::addSat(textv[1], -4));
    setHolderTop(toptext_, textv[4]);
}

void timerwindow::applyTextLayout() {
    placeHolders();
    drawthescreen();
}

void timerwindow::backgroundChanged() {
    drawthescreen();
}

// ---- pictures ------------------------------------------------------------

void timerwindow::ShowThisBackground(qint64 type) {
    const qint64 recorded = background::choose(type);
    variables::custompic3 = background::newPicture(size());
    if (variables::custompic.isNull()) throw background::MissingObject("no background picture");
    variables::custompic3 = background::stretched(variables::custompic, size());
    BackgroundRotateTime = platform::current().now();
    BackgroundRotateCurrentIndex = recorded;
    startup::releaseFreedMemory(); // the previous pictures
}

void timerwindow::drawthescreen() {
    using namespace variables;
    const ClockCore& c = *core_;
    clockrender::Scene scene;
    scene.size = size();
    scene.background = custompic3;
    if (!scene.background.isNull()) {
        if (!Canvas1_->isHidden()) scene.icon = builtin::_x_settings();
        if (BackgroundAnimation == 1 && myBubble)
            scene.bubble = clockrender::Bubble{myBubble->X, myBubble->Y, myBubble->Size,
                                               myBubble->Transparency, myBubble->myColor};
        // Pure white is drawn, and kept, as (250, 250, 250).
        for (size_t i = 1; i <= 5; ++i)
            if (thetextcolor[i] == QColor(255, 255, 255)) thetextcolor[i] = QColor(250, 250, 250);

        auto line = [&](const QString& text, const QColor& colour, qint64 size, qint64 baseline) {
            scene.lines.push_back(clockrender::Line{text, colour, size, baseline});
        };
        line(c.scountdowntext, thetextcolor[1], textsize[2],
             num::addSat(countdowntext_->y(), textsize[2]));
        if (!HideTimeRemaining)
            line(c.sstatictext1, thetextcolor[1], 14, txtTimeRemaining_->y() + 14);
        line(welcometext, thetextcolor[4], textsize[1], num::addSat(toptext_->y(), textsize[1]));
        line(c.sblindstext, thetextcolor[3], textsize[3],
             num::addSat(blindstext_->y(), textsize[3]));
        if (!c.sblindstext.isEmpty())
            line(c.sblindstext2, thetextcolor[3], textsize[3],
                 num::addSat(num::addSat(blindstext_->y(), num::mulSat(2, textsize[3])), 10));
        line(c.salttext, thetextcolor[2], textsize[4], num::addSat(alttext_->y(), textsize[4]));
        line(c.sbottomtext, thetextcolor[5], textsize[5],
             num::addSat(bottomtext_->y(), textsize[5]));
    }
    // Without a background the picture goes blank, but nothing asks for it
    // to be shown before the next repaint.
    const QRegion changed = renderer_.take(scene);
    if (!scene.background.isNull() && !changed.isEmpty()) update(changed);
    syncAnimationTimer();
}

// The window's own buffer is the clock's only full picture: the parts asked
// for are drawn into it straight from the background and the kept lines.
void timerwindow::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    renderer_.paint(p, e->region());
}

void timerwindow::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    layoutHolders();
    drawthescreen();
}

// ---- icon, pointer, full screen -----------------------------------------

bool timerwindow::Canvas1_MouseDown(int, int) {
    return true;
}

void timerwindow::Canvas1_MouseUp(int, int) {
    windows::openPanel();
}

void timerwindow::wakeUp() {
    lastMouseMoveTime = platform::current().now();
    Canvas1_->setVisible(true);
    setCursor(Qt::ArrowCursor);
    drawthescreen();
}

void timerwindow::Event_MouseMove(int, int) {
    wakeUp();
}

bool timerwindow::Event_KeyDown(const QString& key) {
    if (key == QString(QChar(27)) || key == QStringLiteral(" ")) wakeUp();
    return false;
}

void timerwindow::mouseMoveEvent(QMouseEvent* e) {
    Event_MouseMove(int(e->position().x()), int(e->position().y()));
}

void timerwindow::keyPressEvent(QKeyEvent* e) {
    QString key = e->text();
    if (e->key() == Qt::Key_Escape) key = QString(QChar(27));
    if (e->key() == Qt::Key_Space) key = QStringLiteral(" ");
    if (!Event_KeyDown(key)) e->ignore();
}

bool timerwindow::FullScreen() const {
    return windowState() & Qt::WindowFullScreen;
}

void timerwindow::tog() {
    const QSize screen = platform::current().screenSize();
    const bool leaving = FullScreen();
    if (leaving) setWindowState(windowState() & ~Qt::WindowFullScreen);
    menuBarFlag.setMenuBarVisible(leaving);
    windows::clockFullScreenChanged(!leaving);
    setHint(this, Qt::WindowMaximizeButtonHint, leaving);
    if (leaving) {
        const QSize windowed(800, 600);
        setGeometry(QRect(platform::centred(screen, windowed), windowed));
    } else {
        // Without a window manager a full-screen request alone keeps the
        // window's size: cover the main screen ourselves.
        setGeometry(QRect(QPoint(0, 0), screen));
        setWindowState(windowState() | Qt::WindowFullScreen);
    }
    show();
    drawthescreen();
}

// ---- ending --------------------------------------------------------------

bool timerwindow::_FileQuit_Action() {
    QPointer<timerwindow> self(this);
    platform::Message m;
    m.icon = platform::Icon::Question;
    m.action = QStringLiteral("Quit");
    m.alternate.clear();
    m.cancel = QStringLiteral("Cancel");
    m.text = QStringLiteral("Quit Kestrova?");
    const platform::Button answer = platform::current().message(m);
    // The schedule may have ended the tournament while the question was up:
    // then there is nothing left to quit, and no clock is to be made anew.
    if (answer != platform::Button::Action || self.isNull() || current() != self) return false;

    platform::requestQuit(); // refused by this open clock
    windows::endTournament(windows::Ending::Quit);
    return false;
}

bool timerwindow::CancelClose(bool appQuitting) {
    return appQuitting;
}

void timerwindow::closeEvent(QCloseEvent* e) {
    // No close box: the window system's own close requests are refused; the
    // program ends the tournament its own ways.
    if (e->spontaneous()) {
        e->ignore();
        return;
    }
    SingleWindow::closeEvent(e);
    if (e->isAccepted())
        for (platform::ModeTimer* t : {Timer1_, Timer2_, Timer3_, Timer4_})
            t->setMode(0);
}

void timerwindow::Event_Close() {
    menuBarFlag.setMenuBarVisible(true);
    windows::clockClosed();
}
