#include "platform/settingdialog.h"
#include <QAbstractButton>
#include <QKeyEvent>

namespace platform {

void SettingDialog::setVisible(bool visible) {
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
