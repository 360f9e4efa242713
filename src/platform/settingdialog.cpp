#include "platform/settingdialog.h"
#include "platform/formkit.h"
#include "platform/placement.h"
#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QWindow>

namespace platform {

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
        if (opener && opener->windowHandle() &&
            !(windowHandle() && windowHandle()->transientParent()))
            keepInFrontOf(this, opener);
    }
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
