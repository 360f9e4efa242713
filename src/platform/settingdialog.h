#pragma once
// The movable modal dialogs and notices. Showing one brings it to the
// front, above a full-screen clock; closing it gives the focus back to the
// window it was opened from. Escape presses nothing; Return presses only the
// button a window names for it, if any.
#include <QDialog>
#include <QPointer>

class QAbstractButton;
class QKeyEvent;

namespace platform {

class SettingDialog : public QDialog {
    Q_OBJECT
  public:
    using QDialog::QDialog;
    void setVisible(bool visible) override;
    void pressOnReturn(QAbstractButton* button) { returnButton_ = button; }

  protected:
    void keyPressEvent(QKeyEvent* e) override;

  private:
    QAbstractButton* returnButton_ = nullptr;
    // The window that was active when this one was shown.
    QPointer<QWidget> opener_;
};

} // namespace platform
