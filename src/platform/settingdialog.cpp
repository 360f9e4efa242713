#include "platform/settingdialog.h"
#include "platform/formkit.h"
#include "platform/placement.h"
#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QWindow>

namespace platform {

namespace {

// Whether the focus is with w: in w itself, in a window standing over it (a
// question it asks, which may close w as it is answered), or nowhere since
// such a window closed.
bool holdsFocus(const QWidget* w) {
    const QWidget* active = QApplication::activeWindow();
    if (!active || !active->isVisible()) return true;
    for (const QWidget* p = active; p; p = p->parentWidget())
        if (p == w) return true;
    return false;
}

} // namespace

void SettingDialog::setVisible(bool visible) {
    // A dialog stays in front of the window it was opened from (the
    // director's panel, itself in front of the clock, or the setup window),
    // whatever the window manager does with that window. It is not that
    // window's child: the opener may close under it.
    if (visible && !isVisible()) {
        form::neverLeftMinimised(this);
        // A dialog that has no place of its own goes where Qt puts a dialog
        // without an opener, centred on the screen, not over the opener (a
        // big dialog over the small panel would end up in a corner).
        if (!testAttribute(Qt::WA_Moved)) adjustPosition(nullptr);
        QWidget* opener = QApplication::activeWindow();
        opener_ = opener != this ? opener : nullptr;
        if (opener && opener->windowHandle() &&
            !(windowHandle() && windowHandle()->transientParent()))
            keepInFrontOf(this, opener);
    }
    // Unless the director has moved on to another window meanwhile, the
    // focus goes back where it came from. A window manager hands it to the
    // window below instead, and never to a floating tool window such as the
    // director's panel: keys typed after OK would land in a worksheet cell.
    // Asked for while this window still has the focus: once it is gone, the
    // window manager has handed the focus on, and a later request can lose
    // to that.
    if (!visible && isVisible() && holdsFocus(this) && opener_ && opener_->isVisible() &&
        !opener_->isMinimized())
        opener_->activateWindow();
    QDialog::setVisible(visible);
    if (visible) {
        raise();
        activateWindow();
    }
}

void SettingDialog::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (returnButton_ && returnButton_->isEnabled()) returnButton_->click();
        e->accept();
        return;
    case Qt::Key_Escape:
        e->accept();
        return;
    default:
        QDialog::keyPressEvent(e);
    }
}

} // namespace platform
