#pragma once
// The notice for a settings document opened from the desktop while a
// tournament runs: such a document is not read.
#include "platform/formkit.h"
#include "platform/settingdialog.h"
#include "platform/singlewindow.h"
#include <QDialog>

class QLabel;
class QPushButton;

class ewin : public platform::SingleWindow<ewin, platform::SettingDialog> {
    Q_OBJECT
  public:
    ewin();

    QLabel* StaticText1() const { return StaticText1_; }
    QPushButton* PushButton1() const { return PushButton1_; }

    void PushButton1_Action();

    // Whether the menu bar shows while the notice is in front: not while the
    // clock fills the screen. The notice has no bar of its own to show.
    bool MenuBarVisible() const { return menuBarFlag.MenuBarVisible(); }

  protected:
    // Neither Return nor Escape answers the notice: only OK or the close box.
    void Event_Open() override;

  private:
    form::MenuBarFlag menuBarFlag{false};
    QLabel* StaticText1_ = nullptr;
    QPushButton* PushButton1_ = nullptr;
};
