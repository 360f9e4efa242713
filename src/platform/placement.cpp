#include "platform/placement.h"
#include "platform/platform.h"
#include <QLayout>
#include <QWidget>
#include <QWindow>
#include <cmath>

namespace platform {

QPoint centred(QSize screen, QSize window) {
    const double x = (double(screen.width()) - double(window.width())) / 2.0;
    const double y = (double(screen.height()) - double(window.height())) / 2.0;
    return QPoint(int(std::trunc(x)), int(std::trunc(y)));
}

void placeContent(QWidget* w, QPoint topLeft) {
    // A window's laid-out size is known only once its layout has run.
    if (QLayout* l = w->layout()) l->activate();
    // For a window, move() places the frame; the geometry is the content's,
    // so the title bar does not push the content down.
    w->setGeometry(QRect(topLeft, w->size()));
}

void keepInFrontOf(QWidget* w, QWidget* opener) {
    if (!w || !opener || w == opener) return;
    // Both need their window-system windows now: the hint goes out as the
    // window shows.
    w->winId();
    opener->winId();
    if (QWindow* handle = w->windowHandle()) handle->setTransientParent(opener->windowHandle());
}

void centreOnMainScreen(QWidget* w, QSize content) {
    if (QLayout* l = w->layout()) l->activate();
    placeContent(w, centred(current().screenSize(), content.isValid() ? content : w->size()));
}

} // namespace platform
