#pragma once
// What the setting windows and the setup window need of the clock, without
// depending on the clock window's class.
namespace clockaccess {

// True when the clock window is open and full screen.
bool fullScreen();

// Opens the clock window (reaching it starts the tournament's clock).
void open();

} // namespace clockaccess
