#pragma once
// What the panel's test programs share: a running tournament on a fresh fake
// platform and settings for every case, ended and cleared after it.
#include "clock/timerwindow.h"
#include "fakeplatform.h"
#include "panel/controlpanel.h"
#include "setup/Window1.h"
#include "state/defaults.h"
#include "state/variables.h"
#include <QApplication>
#include <QDir>
#include <functional>

class PanelFixture {
  protected:
    platform::FakeGuard* fake = nullptr;
    timerwindow* clock = nullptr;

    // As "Start Tournament" leaves things: the setup window hidden, the
    // clock open. beforeClock sets what a case needs in place before the
    // clock reads it.
    void startTournament(const std::function<void()>& beforeClock = {}) {
        variables::resetToStartValues();
        QDir(defaults::dataFolder()).removeRecursively();
        fake = new platform::FakeGuard;
        Window1* setup = Window1::reach();
        setup->setupdefaults();
        setup->hide();
        if (beforeClock) beforeClock();
        variables::gameon = true;
        clock = timerwindow::reach();
    }

    // Closes whatever a case left open: setting windows and notices, the
    // panel, the clock.
    void closeAll() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->inherits("platform::SettingDialog") && w->isVisible()) w->close();
        if (controlpanel::current()) controlpanel::current()->close();
        if (timerwindow::current()) {
            variables::gameon = false;
            timerwindow::current()->close();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        delete fake;
        fake = nullptr;
    }
};
