#include "platform/placement.h"
#include "platform/platform.h"
#include <QWidget>
#include <cmath>

namespace platform {

QPoint centred(QSize screen, QSize window) {
    const double x = (double(screen.width()) - double(window.width())) / 2.0;
    const double y = (double(screen.height()) - double(window.height())) / 2.0;
    return QPoint(int(std::trunc(x)), int(std::trunc(y)));
}

void centreOnMainScreen(QWidget* w) {
    w->move(centred(current().screenSize(), w->size()));
}

} // namespace platform
