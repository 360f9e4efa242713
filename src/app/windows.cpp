#include "app/windows.h"
#include "app/Module1.h"
#include "appearance/audio.h"
#include "appearance/textncolors.h"
#include "clock/clockcore.h"
#include "clock/timerwindow.h"
#include "help/AboutBox.h"
#include "help/helpwindow.h"
#include "panel/controlpanel.h"
#include "payouts/configwindow.h"
#include "platform/placement.h"
#include "schedule/breaks.h"
#include "schedule/custominput.h"
#include "settings/ewin.h"
#include "settings/prefs.h"
#include "setup/Window1.h"
#include "state/variables.h"
#include "worksheet/tablelayout.h"
#include <QLabel>
#include <QWindow>

namespace windows {

namespace {

// What opening does to a window beyond reaching it, which builds, opens and
// shows a window that is not open.
enum class Forward {
    // Nothing more: the setup window at start-up, the clock.
    Reach,
    // Shown should it be hidden, not raised: the movable modal dialogs.
    Show,
    // Shown, raised and made active, so an open window comes to the front.
    Raise,
    // Raised as above; while the clock runs it also stays in front of the
    // clock, as the panel does, however it was first opened (before the
    // tournament, or over an earlier tournament's clock): the window manager
    // raises the clock whenever the panel is used, and would bury any window
    // not kept in front of it.
    RaiseOverClock,
};

template <class W> W* open(Forward how) {
    W* w = W::reach();
    if (!w || how == Forward::Reach) return w;
    if (how == Forward::RaiseOverClock && timerwindow::current()) keepInFrontOfClock(w);
    // A minimised window comes back as it was, maximised or not.
    if (how != Forward::Show && w->isMinimized())
        w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
    w->show();
    if (how == Forward::Show) return w;
    w->raise();
    w->activateWindow();
    return w;
}

} // namespace

void openSetup() {
    open<Window1>(Forward::Reach);
}
void showSetup() {
    open<Window1>(Forward::Raise);
}

void raiseSetupIfShown() {
    Window1* w = Window1::current();
    if (w && w->isVisible()) {
        w->raise();
        w->activateWindow();
    }
}

void setAutoSaveStatus(const QString& text) {
    Window1::reach()->StaticText10()->setText(text);
}

void openPreferences() {
    open<prefs>(Forward::Show);
}
void openLoadingNotice() {
    open<ewin>(Forward::Raise);
}
void readDocument(const QString& path) {
    Window1::reach()->doubleclick(path);
}

void placeSettingWindow(QWidget* w, form::MenuBarFlag& flag, QSize content) {
    form::openSettingWindow(w, flag, form::opening(variables::gameon, clockFullScreen()), content);
}

void openSchedule() {
    open<custominput>(Forward::Show);
}
void openBreaks() {
    open<breaks>(Forward::Show);
}
void openPlayers() {
    open<configwindow>(Forward::Raise);
}
void openAudio() {
    open<audio>(Forward::Raise);
}
void openAppearance() {
    open<textncolors>(Forward::Raise);
}
void openWorksheet() {
    open<tablelayout>(Forward::RaiseOverClock);
}
void openAbout() {
    open<AboutBox>(Forward::Raise);
}
void openInstructions() {
    open<helpwindow>(Forward::RaiseOverClock);
}

void startClock() {
    open<timerwindow>(Forward::Reach);
}
bool clockOpen() {
    return timerwindow::isOpen();
}

bool clockFullScreen() {
    const timerwindow* w = timerwindow::current();
    return w && w->FullScreen();
}

ClockCore* clock() {
    timerwindow* w = timerwindow::current();
    return w ? &w->core() : nullptr;
}

void redrawClock() {
    if (timerwindow* w = timerwindow::current()) w->drawthescreen();
}

void clockTextLayoutChanged() {
    if (timerwindow* w = timerwindow::current()) w->applyTextLayout();
}

void clockBackgroundChanged() {
    if (timerwindow* w = timerwindow::current()) w->backgroundChanged();
}

void toggleClockFullScreen() {
    if (timerwindow* w = timerwindow::current()) w->tog();
}

void openPanel() {
    open<controlpanel>(Forward::Raise);
}
void keepInFrontOfClock(QWidget* w) {
    platform::keepAbove(w, timerwindow::current());
}

void openPlayersHint() {
    open<Window2>(Forward::Show);
}

void clockFullScreenChanged(bool fullScreen) {
    if (controlpanel* panel = controlpanel::current()) panel->setMenuBarVisible(!fullScreen);
}

void clockClosed() {
    // Only a panel that is open is closed: reaching one here would build a
    // panel just to close it.
    if (controlpanel* panel = controlpanel::current()) panel->close();
    // With no clock to stay in front of, they stack as ordinary windows
    // again, beside the setup window rather than always above it.
    if (tablelayout* sheet = tablelayout::current()) platform::releaseFromFront(sheet);
    if (helpwindow* help = helpwindow::current()) platform::releaseFromFront(help);
    Window1* setup = Window1::reach();
    if (QWidget* bar = setup->menuWidget()) bar->setVisible(true);
    setup->setVisible(true);
}

void endTournament(Ending how) {
    timerwindow* clockWindow = timerwindow::current();
    // The clock keeps ticking while a question is up: when the schedule ran
    // out meanwhile, the tournament has already ended and the settings are
    // restored, and a second end would open a new clock.
    if (!clockWindow) return;
    if (how == Ending::Exit && !variables::gameon) return;
    variables::gameon = false;
    clockWindow->close();
    Window1* setup = Window1::reach();
    setup->setupdefaults();
    showSetup();
    if (how == Ending::ScheduleEnded)
        Module1::ShowMessageBox(QStringLiteral("26 Blind Limit Reached"), 0);
}

} // namespace windows
