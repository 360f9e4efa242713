#pragma once
// What every test program that runs the clock shares: a fresh fake platform
// and the program's start values for every case, the clock opened as "Start
// Tournament" opens it, and everything closed again after the case.
#include "app/builtin.h"
#include "clock/timerwindow.h"
#include "fakeplatform.h"
#include "setup/Window1.h"
#include "state/defaults.h"
#include "state/variables.h"
#include <QCoreApplication>
#include <QImage>
#include <memory>

namespace windowfx {

// A picture of one colour, in the format the clock keeps its pictures in.
inline QImage solid(QSize size, QColor c) {
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    img.fill(c);
    return img;
}

} // namespace windowfx

class WindowFixture {
  protected:
    std::unique_ptr<platform::FakeGuard> guard;
    platform::FakePlatform* fake = nullptr;

    timerwindow* startClock() {
        variables::gameon = true;
        return timerwindow::reach();
    }

    void setUp() {
        variables::resetToStartValues();
        variables::custompic = variables::custompic2 = variables::custompic3 = QImage();
        variables::picabs.clear();
        // The gong is loaded anew for this case's fake.
        builtin::setFolder(QStringLiteral(":/res/"));
        guard = std::make_unique<platform::FakeGuard>();
        fake = &**guard;
        defaults::setBuiltin(nullptr);
    }

    // Closes the clock (and with it the panel) and hides the setup window
    // that an ending showed; the fake goes last, after every window that
    // may still ask it something.
    void tearDown() {
        if (timerwindow* w = timerwindow::current()) w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (Window1* s = Window1::current()) s->hide();
        variables::gameon = false;
        fake = nullptr;
        guard.reset();
    }
};
