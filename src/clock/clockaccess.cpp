/*
 * Forwards requests to the clock window, and a closed window counts as not full screen.
 */
#include "clock/clockaccess.h"
#include "clock/timerwindow.h"

namespace clockaccess {

bool fullScreen() {
    const timerwindow* w = timerwindow::current();
    return w && w->FullScreen();
}

void open() {
    timerwindow::reach();
}

} // namespace clockaccess
