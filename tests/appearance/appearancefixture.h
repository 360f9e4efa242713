#pragma once
// What the appearance window's test programs share: a fresh fake platform and
// settings for every case, picture fixtures, and the check that the running
// clock shows what its state asks for.
#include "app/builtin.h"
#include "app/windows.h"
#include "appearance/look.h"
#include "appearance/textncolors.h"
#include "clock/background.h"
#include "clock/clockrender.h"
#include "clock/timerwindow.h"
#include "fakeplatform.h"
#include "platform/littlearrows.h"
#include "shown.h"
#include "state/defaults.h"
#include "state/variables.h"
#include "testenv.h"
#include "windowfixture.h"
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QToolButton>
#include <memory>
#include <sys/stat.h>

namespace lookfx {

using windowfx::solid;

// A folder for this run's fixture files, kept for the whole run.
inline QString fixtures() {
    static const QString dir = testenv::freshDir(QStringLiteral("fixtures"));
    return dir;
}

// A picture file of a size and colour; its path.
inline QString pictureFile(const QString& name, QSize size, QColor c, const char* format) {
    const QString path = fixtures() + QLatin1Char('/') + name;
    if (!solid(size, c).save(path, format)) return QString();
    return path;
}

inline QString textFile(const QString& name) {
    const QString path = fixtures() + QLatin1Char('/') + name;
    QFile f(path);
    if (f.open(QIODevice::WriteOnly)) f.write("not a picture\n");
    return path;
}

inline QColor centre(const QImage& img) {
    return img.pixelColor(img.width() / 2, img.height() / 2);
}

// The scene the running clock draws, built from its state as its own
// repaint builds it; animation stays off in these tests.
inline clockrender::Scene sceneOf(timerwindow* w) {
    clockrender::Scene scene;
    scene.size = w->size();
    scene.background = variables::custompic3;
    if (!w->Canvas1()->isHidden()) scene.icon = builtin::_x_settings();
    auto line = [&](const QString& text, const QColor& colour, qint64 size, qint64 baseline) {
        scene.lines.push_back(clockrender::Line{text, colour, size, baseline});
    };
    line(w->core().scountdowntext, variables::thetextcolor[1], variables::textsize[2],
         w->countdowntext()->y() + variables::textsize[2]);
    if (!variables::HideTimeRemaining)
        line(w->core().sstatictext1, variables::thetextcolor[1], 14,
             w->txtTimeRemaining()->y() + 14);
    line(variables::welcometext, variables::thetextcolor[4], variables::textsize[1],
         w->toptext()->y() + variables::textsize[1]);
    line(w->core().sblindstext, variables::thetextcolor[3], variables::textsize[3],
         w->blindstext()->y() + variables::textsize[3]);
    if (!w->core().sblindstext.isEmpty())
        line(w->core().sblindstext2, variables::thetextcolor[3], variables::textsize[3],
             w->blindstext()->y() + 2 * variables::textsize[3] + 10);
    line(w->core().salttext, variables::thetextcolor[2], variables::textsize[4],
         w->alttext()->y() + variables::textsize[4]);
    line(w->core().sbottomtext, variables::thetextcolor[5], variables::textsize[5],
         w->bottomtext()->y() + variables::textsize[5]);
    return scene;
}

// The clock's picture must be what a renderer without any kept work draws
// for the clock's present state. Qt shades the edges of large glyphs a
// little differently from one rasterisation to the next, so only a pixel
// off by more than that counts; a stale size, place, colour or background
// is off by far more.
inline bool showsCurrentState(timerwindow* w, const char* step) {
    const clockrender::Scene scene = sceneOf(w);
    QImage full;
    clockrender::Renderer().render(full, scene);
    const QImage shown = shownPicture(w);
    if (shown.size() != full.size()) return false;
    int off = 0;
    QRect box;
    for (int y = 0; y < full.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(full.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(shown.constScanLine(y));
        for (int x = 0; x < full.width(); ++x) {
            const int d =
                std::max({qAbs(qRed(a[x]) - qRed(b[x])), qAbs(qGreen(a[x]) - qGreen(b[x])),
                          qAbs(qBlue(a[x]) - qBlue(b[x]))});
            if (d > 40) {
                ++off;
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    if (off == 0) return true;
    qWarning("clock picture is stale after: %s (%d pixels in %d,%d %dx%d)", step, off, box.x(),
             box.y(), box.width(), box.height());
    return false;
}

} // namespace lookfx

class AppearanceFixture : public WindowFixture {
  protected:
    textncolors* openWindow() { return textncolors::reach(); }
    void tearDown() {
        if (textncolors* w = textncolors::current()) w->close();
        WindowFixture::tearDown();
    }
};
