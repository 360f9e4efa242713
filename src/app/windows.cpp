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
#include "payouts/rusure.h"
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

// Reaching a window builds and opens it when it is not open; showing it
// again brings an open one to the front.
template <class W> W* bringForward() {
    W* w = W::reach();
    if (!w) return nullptr;
    w->show();
    w->raise();
    w->activateWindow();
    return w;
}

// A document window opened while the clock runs stays in front of it as the
// panel does: the window manager raises the clock with its panel whenever
// the panel is used, and would bury any window that is not the clock's too.
template <class W> W* bringForwardOverClock() {
    W* w = W::reach();
    if (!w) return nullptr;
    if (timerwindow::current()) keepInFrontOfClock(w);
    if (w->isMinimized()) w->showNormal();
    w->show();
    w->raise();
    w->activateWindow();
    return w;
}

} // namespace

void openSetup() {
    Window1::reach();
}
void showSetup() {
    bringForward<Window1>();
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
    prefs::reach()->show();
}
void openLoadingNotice() {
    bringForward<ewin>();
}
void readDocument(const QString& path) {
    Window1::reach()->doubleclick(path);
}

void placeSettingWindow(QWidget* w, form::MenuBarFlag& flag, QSize content) {
    form::openSettingWindow(w, flag, form::opening(variables::gameon, clockFullScreen()), content);
}

void openSchedule() {
    custominput::reach()->show();
}
void openBreaks() {
    breaks::reach()->show();
}
void openPlayers() {
    bringForward<configwindow>();
}
void askPayoutsDiffer() {
    rusure::reach();
}
QWidget* playersWindow() {
    return configwindow::current();
}
void storePlayers() {
    if (configwindow* w = configwindow::current()) w->done2();
}
void openAudio() {
    bringForward<audio>();
}
void openAppearance() {
    bringForward<textncolors>();
}
void openWorksheet() {
    bringForwardOverClock<tablelayout>();
}
void openAbout() {
    bringForward<AboutBox>();
}
void openInstructions() {
    bringForwardOverClock<helpwindow>();
}

void startClock() {
    timerwindow::reach();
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
    bringForward<controlpanel>();
}
void keepInFrontOfClock(QWidget* w) {
    platform::keepInFrontOf(w, timerwindow::current());
}

void openPlayersHint() {
    Window2::reach()->show();
}

void clockFullScreenChanged(bool fullScreen) {
    if (controlpanel* panel = controlpanel::current())
        panel->menuBarFlag.setMenuBarVisible(!fullScreen);
}

void clockClosed() {
    // Only a panel that is open is closed: reaching one here would build a
    // panel just to close it.
    if (controlpanel* panel = controlpanel::current()) panel->close();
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
