#pragma once
// The one place that knows every window. Windows open each other, reach the
// running clock and end a tournament only through here, so a window's own
// source includes no other window's header and a new window touches its own
// folder and this file.
#include "platform/formkit.h"
#include <QSize>
#include <QString>

class ClockCore;
class QWidget;

namespace windows {

// ---- the setup window and its companions ---------------------------------
// Builds and opens the setup window at start-up.
void openSetup();
// Shows the setup window (building it if need be) and brings it forward.
void showSetup();
// Brings the setup window forward when it is shown (not during a tournament).
void raiseSetupIfShown();
// Writes the setup window's auto-save status line.
void setAutoSaveStatus(const QString& text);
void openPreferences();
// The "Error Loading File" notice for a document handed over mid-tournament.
void openLoadingNotice();
// Hands a settings document to the setup window's desktop reader.
void readDocument(const QString& path);

// ---- setting windows, from the setup window's steps and the panel ---------
// Opens a setting window as the tournament's state asks: centred with its
// menu bar while no tournament runs, in place while one does, its bar hidden
// while the clock fills the screen (see form::opening).
void placeSettingWindow(QWidget* w, form::MenuBarFlag& flag, QSize content = QSize());
void openSchedule();
void openBreaks();
void openPlayers();
void openAudio();
void openAppearance();
void openWorksheet();
void openAbout();
void openInstructions();

// ---- the clock -------------------------------------------------------------
// Opens the clock window: the tournament's clock starts.
void startClock();
bool clockOpen();
// True when the clock window is open and full screen.
bool clockFullScreen();
// The running clock's state and rules, or nullptr when no clock is open.
ClockCore* clock();
// Repaints the clock from its state and the settings.
void redrawClock();
// The clock takes the text sizes and positions from the settings anew and
// repaints.
void clockTextLayoutChanged();
// The clock repaints over the background pictures now in the settings
// (custompic3), which a setting window has just rebuilt.
void clockBackgroundChanged();
void toggleClockFullScreen();

// ---- the director's panel --------------------------------------------------
void openPanel();
// Keeps a window in front of the running clock whatever happens to the clock
// (a click on it, full screen toggled, another window closing), while
// minimising the window leaves the clock on screen. For the panel as it
// opens, and the worksheet and the instructions brought forward.
void keepInFrontOfClock(QWidget* w);
// The notice that sends the director to the players window.
void openPlayersHint();
// Called by the clock when its full-screen state changes.
void clockFullScreenChanged(bool fullScreen);
// Called by the clock as it closes.
void clockClosed();

// ---- the end of a tournament ------------------------------------------------
enum class Ending {
    Exit,          // the panel's "Exit Tournament"
    Quit,          // the clock's Quit command
    ScheduleEnded, // past the last level
};
// Clears the running flag, closes the clock (and the panel with it), restores
// the settings saved at the start and shows the setup window again. Does
// nothing when no tournament runs.
void endTournament(Ending how);

} // namespace windows
