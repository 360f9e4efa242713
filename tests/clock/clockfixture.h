#pragma once
// What the clock's test programs share beyond the window fixture: small
// helpers for digits, ticks and pictures.
#include "app/MenuBar1.h"
#include "app/builtin.h"
#include "app/windows.h"
#include "clock/background.h"
#include "clock/bottomline.h"
#include "clock/cBubble.h"
#include "clock/clockdigits.h"
#include "clock/clockrender.h"
#include "clock/timerwindow.h"
#include "fakeplatform.h"
#include "panel/controlpanel.h"
#include "setup/Window1.h"
#include "shown.h"
#include "state/defaults.h"
#include "state/variables.h"
#include "testenv.h"
#include "windowfixture.h"
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QSpontaneKeyEvent>
#include <algorithm>
#include <memory>

namespace clockfx {

using windowfx::solid;

inline QString gong() {
    return QStringLiteral(":/res/gong.wav");
}

// Sets the remaining time digits, e.g. remaining(0, 0, 0, 1) for 00:01.
inline void remaining(qint64 m2, qint64 m1, qint64 s2, qint64 s1) {
    variables::rmins2 = m2;
    variables::rmins1 = m1;
    variables::rsec2 = s2;
    variables::rsec1 = s1;
}

// One second of the event loop: the tick of whichever clock timer runs.
inline void tick(timerwindow* w) {
    if (w->Timer1()->Mode() == 2)
        w->Timer1_Action();
    else if (w->Timer2()->Mode() == 2)
        w->Timer2_Action();
}

// Rows of a picture holding pixels of exactly this colour.
inline QPair<int, int> inkRows(const QImage& img, QColor c, int fromRow = 0, int toRow = -1) {
    if (toRow < 0) toRow = img.height() - 1;
    int first = -1, last = -1;
    for (int y = fromRow; y <= toRow; ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixelColor(x, y).rgb() == c.rgb()) {
                if (first < 0) first = y;
                last = y;
                break;
            }
    return {first, last};
}

} // namespace clockfx

class ClockFixture : public WindowFixture {
  protected:
    timerwindow* open() { return startClock(); }
};
