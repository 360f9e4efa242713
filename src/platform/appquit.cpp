/*
 * Quits the application unless a QuitGuard window refuses, closing windows while appQuitting()
 * reports true.
 */
#include "platform/singlewindow.h"
#include <QCoreApplication>

namespace platform {

namespace {
bool quitting = false;
}

bool appQuitting() {
    return quitting;
}

bool requestQuit() {
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget* w : windows)
        if (auto* g = dynamic_cast<QuitGuard*>(w); g && g->refusesQuit()) return false;
    quitting = true;
    // Every QuitGuard closes, even hidden; other windows only when visible.
    for (QWidget* w : windows)
        if (dynamic_cast<QuitGuard*>(w) || w->isVisible()) w->close();
    quitting = false;
    QCoreApplication::quit();
    return true;
}

} // namespace platform
