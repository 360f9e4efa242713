#pragma once
// The director's panel: a floating window beside the clock that pauses,
// resumes and advances it, steps the players remaining, sets the level
// length, toggles full screen, opens the setting windows and ends the
// tournament. It keeps no state beyond what its controls show.
#include "platform/formkit.h"
#include "platform/settingdialog.h"
#include "platform/singlewindow.h"
#include <QDialog>
#include <QWidget>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
namespace platform {
class LittleArrows;
}

class controlpanel : public platform::SingleWindow<controlpanel, QWidget> {
    Q_OBJECT
  public:
    controlpanel();

    QGroupBox* GroupBox1;
    platform::LittleArrows* LittleArrows1;
    QLabel* players;
    QLabel* StaticText1;
    QGroupBox* GroupBox2;
    QPushButton* pause;
    QPushButton* advance;
    QPushButton* toggle;
    QGroupBox* GroupBox3;
    QLabel* StaticText2;
    QComboBox* PopupMenu1;
    QPushButton* PushButton1;
    QPushButton* PushButton8;
    QPushButton* PushButton9;
    QPushButton* PushButton10;
    QGroupBox* GroupBox4;
    QPushButton* PushButton3;
    QPushButton* PushButton7;
    QPushButton* PushButton6;

    // The panel shows no bar of its own on Linux; the setting is kept so the
    // clock's full-screen state can be followed as the window expects.
    form::MenuBarFlag menuBarFlag{true};
    bool MenuBarVisible() const { return menuBarFlag.MenuBarVisible(); }

    void LittleArrows1_Up();
    void LittleArrows1_Down();
    void pause_Action();
    void advance_Action();
    void toggle_Action();
    void PopupMenu1_Change();
    void PushButton1_Action();
    void PushButton8_Action();
    void PushButton9_Action();
    void PushButton10_Action();
    void PushButton3_Action();
    void PushButton7_Action();
    void PushButton6_Action();

  protected:
    void Event_Open() override;
    void Event_Close() override;
};

// The notice that sends the director to the players window when the
// players remaining cannot go higher.
class Window2 : public platform::SingleWindow<Window2, platform::SettingDialog> {
    Q_OBJECT
  public:
    Window2();
    QLabel* StaticText1;
    QPushButton* PushButton1;
    form::MenuBarFlag menuBarFlag{false};
    bool MenuBarVisible() const { return menuBarFlag.MenuBarVisible(); }
    void PushButton1_Action();

  protected:
    void Event_Open() override;
};
