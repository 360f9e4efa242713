#pragma once
// The notice for a settings document opened from the desktop while a
// tournament runs: such a document is not read.
#include "platform/singlewindow.h"
#include <QDialog>

class QLabel;
class QPushButton;

class ewin : public platform::SingleWindow<ewin, QDialog> {
    Q_OBJECT
  public:
    ewin();

    QLabel* StaticText1 = nullptr;
    QPushButton* PushButton1 = nullptr;

    void PushButton1_Action();

    // Whether the menu bar shows while the notice is in front: not while the
    // clock fills the screen. The notice has no bar of its own to show.
    bool menuBarVisible() const { return menuBarVisible_; }

  protected:
    void Event_Open() override;
    // Neither Return nor Escape answers the notice: only OK or the close box.
    void keyPressEvent(QKeyEvent* e) override;

  private:
    bool menuBarVisible_ = false;
};
