#pragma once
// The movable modal dialogs that edit the settings. Showing one brings it
// to the front, above a full-screen clock; Return and Escape press none of
// their buttons unless a window wires that itself.
#include <QDialog>

class QKeyEvent;

namespace platform {

class SettingDialog : public QDialog {
    Q_OBJECT
  public:
    using QDialog::QDialog;
    void setVisible(bool visible) override;

  protected:
    void keyPressEvent(QKeyEvent* e) override;
};

} // namespace platform
