#include "platform/placement.h"
#include "platform/platform.h"
#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#if QT_CONFIG(xcb)
#include <xcb/xcb.h>
#endif

namespace platform {

namespace {

const QString kFrontGuard = QStringLiteral("keptAbove");
const char* const kToldInFront = "kestrovaToldInFront";

#if QT_CONFIG(xcb)
xcb_connection_t* x11() {
    auto* x = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x ? x->connection() : nullptr;
}

// Puts a window into the window group led by `leader` (ICCCM WM_HINTS),
// keeping the rest of its hints as they are.
void setGroup(xcb_connection_t* c, xcb_window_t window, xcb_window_t leader) {
    constexpr uint32_t kWindowGroupHint = 1u << 6;
    constexpr int kWords = 9; // flags, input, state, icon pixmap/window/x/y/mask, group
    uint32_t hints[kWords] = {};
    xcb_get_property_reply_t* r = xcb_get_property_reply(
        c, xcb_get_property(c, 0, window, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 0, kWords),
        nullptr);
    if (r && r->format == 32) {
        const int n = std::min(xcb_get_property_value_length(r) / 4, kWords);
        std::memcpy(hints, xcb_get_property_value(r), size_t(n) * 4);
    }
    std::free(r);
    if ((hints[0] & kWindowGroupHint) && hints[8] == leader) return;
    hints[0] |= kWindowGroupHint;
    hints[8] = leader;
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 32,
                        kWords, hints);
}

// The group Qt gives every window of the program: its client leader.
xcb_window_t clientLeader(xcb_connection_t* c, xcb_window_t window) {
    xcb_intern_atom_reply_t* a =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, 16, "WM_CLIENT_LEADER"), nullptr);
    const xcb_atom_t atom = a ? a->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(a);
    if (atom == XCB_ATOM_NONE) return XCB_WINDOW_NONE;
    xcb_get_property_reply_t* r = xcb_get_property_reply(
        c, xcb_get_property(c, 0, window, atom, XCB_ATOM_WINDOW, 0, 1), nullptr);
    xcb_window_t leader = XCB_WINDOW_NONE;
    if (r && r->format == 32 && xcb_get_property_value_length(r) >= 4)
        std::memcpy(&leader, xcb_get_property_value(r), 4);
    std::free(r);
    return leader;
}
#endif

bool hasWindow(const QWidget* w) {
    return w && w->testAttribute(Qt::WA_WState_Created) && w->internalWinId();
}

// Tells the window system whether w stays in front of `anchor` (the
// full-screen clock). On X11, anchor leads a window group of its own and w
// joins it with WM_TRANSIENT_FOR set to the root window, which a window
// manager reads as "transient for its whole group": stacked above anchor
// and raised with it, yet minimised on its own, leaving anchor on screen.
// Anchor's own group keeps the program's other windows (a worksheet still
// behind the clock, the hidden setup window) out of it, so none of them
// sets w's stacking layer. Taking it back returns w to the program's group
// as an ordinary window.
void tell(QWidget* w, QWidget* anchor, bool inFront) {
    if (!hasWindow(w)) return;
    if (inFront && !hasWindow(anchor)) return;
    w->setProperty(kToldInFront, inFront);
#if QT_CONFIG(xcb)
    xcb_connection_t* c = x11();
    if (!c) return;
    const auto window = xcb_window_t(w->internalWinId());
    if (inFront) {
        const auto leader = xcb_window_t(anchor->internalWinId());
        setGroup(c, leader, leader);
        setGroup(c, window, leader);
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_TRANSIENT_FOR,
                            XCB_ATOM_WINDOW, 32, 1, &root);
    } else {
        xcb_delete_property(c, window, XCB_ATOM_WM_TRANSIENT_FOR);
        if (const xcb_window_t leader = clientLeader(c, window)) setGroup(c, window, leader);
    }
    xcb_flush(c);
#endif
}

// Qt writes WM_TRANSIENT_FOR itself each time it maps a window (from the
// window's type and transient parent), so the hint is told again once a
// show or a new native window is through.
class FrontGuard : public QObject {
  public:
    FrontGuard(QWidget* w, QWidget* anchor) : QObject(w), w_(w), anchor_(anchor) {
        setObjectName(kFrontGuard);
        w->installEventFilter(this);
    }
    QWidget* anchor() const { return anchor_; }
    void setAnchor(QWidget* anchor) { anchor_ = anchor; }

  protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o != w_) return false;
        switch (e->type()) {
        case QEvent::Show:
        case QEvent::WinIdChange:
            w_->setProperty(kToldInFront, false);
            QTimer::singleShot(0, this, [this] {
                if (w_->isVisible() && anchor_) tell(w_, anchor_, true);
            });
            break;
        default:
            break;
        }
        return false;
    }

  private:
    QWidget* w_;
    QPointer<QWidget> anchor_;
};

FrontGuard* frontGuard(const QWidget* w) {
    return static_cast<FrontGuard*>(
        w->findChild<QObject*>(kFrontGuard, Qt::FindDirectChildrenOnly));
}

// Makes w opener's transient as soon as w has its window-system window:
// now, or as it shows, still before Qt maps it and writes the hint. Never
// by winId(), which marks the widget native, and a window with a parent
// widget (a dialog over the window that asks) then turns every control of
// that parent into a window-system window too.
class TransientOnShow : public QObject {
  public:
    TransientOnShow(QWidget* w, QWidget* opener) : QObject(w), w_(w), opener_(opener) {
        w->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == w_ && e->type() == QEvent::Show && w_->windowHandle()) {
            if (opener_ && opener_->windowHandle())
                w_->windowHandle()->setTransientParent(opener_->windowHandle());
            deleteLater();
        }
        return false;
    }

  private:
    QWidget* w_;
    QPointer<QWidget> opener_;
};

void makeTransient(QWidget* w, QWidget* opener) {
    if (!opener->windowHandle()) return; // not shown: in front of nothing
    if (QWindow* handle = w->windowHandle())
        handle->setTransientParent(opener->windowHandle());
    else
        new TransientOnShow(w, opener);
}

bool transientKind(const QWidget* w) {
    const Qt::WindowType t = w->windowType();
    return t == Qt::Dialog || t == Qt::Sheet || t == Qt::Tool;
}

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
    if (!w || !opener || w == opener || !w->isWindow()) return;
    opener = opener->window();
    // Over a full-screen window (the players' clock) the window is kept
    // above it instead: as that window's transient, minimising it would take
    // the full-screen window down with it.
    if (opener->isFullScreen() && !keptAbove(opener) && !qobject_cast<QDialog*>(opener)) {
        keepAbove(w, opener);
        return;
    }
    makeTransient(w, opener);
}

void keepAbove(QWidget* w, QWidget* opener) {
    if (!w || !opener || w == opener || !w->isWindow()) return;
    opener = opener->window();
    // Until the hint is through after a show, the window manager has the
    // window as the opener's transient (for the kinds Qt writes that for),
    // so it is in front of the opener from the moment it maps.
    if (transientKind(w)) makeTransient(w, opener);
    if (FrontGuard* guard = frontGuard(w))
        guard->setAnchor(opener);
    else
        new FrontGuard(w, opener);
    if (w->isVisible()) tell(w, opener, true);
}

void releaseFromFront(QWidget* w) {
    if (!w) return;
    FrontGuard* guard = frontGuard(w);
    if (!guard) return;
    delete guard;
    if (QWindow* handle = w->windowHandle()) handle->setTransientParent(nullptr);
    tell(w, nullptr, false);
    w->setProperty(kToldInFront, QVariant());
}

QWidget* keptAbove(const QWidget* w) {
    FrontGuard* guard = w ? frontGuard(w) : nullptr;
    return guard && w->property(kToldInFront).toBool() ? guard->anchor() : nullptr;
}

void centreOnMainScreen(QWidget* w, QSize content) {
    if (QLayout* l = w->layout()) l->activate();
    placeContent(w, centred(current().screenSize(), content.isValid() ? content : w->size()));
}

} // namespace platform
