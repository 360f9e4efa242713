#include "platform/placement.h"
#include "platform/platform.h"
#include <QEvent>
#include <QLayout>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cmath>

namespace platform {

namespace {

// A window manager may minimise a window together with the window it is kept
// in front of (openbox takes the whole family down). Over a full-screen
// clock that would leave the players looking at the desktop because the
// director minimised the worksheet or the panel. So while the opener fills
// the screen, neither it nor a window kept in front of it stays minimised.
// (Hiding the window instead does not work: the window manager brings the
// family back with the hidden window's frame still on screen.)
class NeverDownOverFullScreen : public QObject {
  public:
    NeverDownOverFullScreen(QWidget* w, QWidget* opener) : QObject(w), opener_(opener) {
        setObjectName(QStringLiteral("neverDownOverFullScreen"));
    }
    void setOpener(QWidget* opener) { opener_ = opener; }

  protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::WindowStateChange) return false;
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || !w->isMinimized()) return false;
        if (!opener_ || !opener_->isFullScreen()) return false;
        QPointer<QWidget> target(w);
        QPointer<QWidget> opener(opener_);
        QTimer::singleShot(0, this, [target, opener] {
            for (QWidget* x : {opener.data(), target.data()}) {
                if (!x || !x->isVisible() || !x->isMinimized()) continue;
                x->setWindowState(x->windowState() & ~Qt::WindowMinimized);
                x->show();
            }
        });
        return false;
    }

  private:
    QPointer<QWidget> opener_;
};

} // namespace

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
    // Found by name: the guard has no meta-object of its own to be cast to.
    if (QObject* o = w->findChild<QObject*>(QStringLiteral("neverDownOverFullScreen"),
                                            Qt::FindDirectChildrenOnly)) {
        static_cast<NeverDownOverFullScreen*>(o)->setOpener(opener);
    } else {
        w->installEventFilter(new NeverDownOverFullScreen(w, opener));
    }
}

void centreOnMainScreen(QWidget* w, QSize content) {
    if (QLayout* l = w->layout()) l->activate();
    placeContent(w, centred(current().screenSize(), content.isValid() ? content : w->size()));
}

} // namespace platform
