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

    QGroupBox* GroupBox1() const { return GroupBox1_; }
    platform::LittleArrows* LittleArrows1() const { return LittleArrows1_; }
    QLabel* players() const { return players_; }
    QLabel* StaticText1() const { return StaticText1_; }
    QGroupBox* GroupBox2() const { return GroupBox2_; }
    QPushButton* pause() const { return pause_; }
    QPushButton* advance() const { return advance_; }
    QPushButton* toggle() const { return toggle_; }
    QGroupBox* GroupBox3() const { return GroupBox3_; }
    QLabel* StaticText2() const { return StaticText2_; }
    QComboBox* PopupMenu1() const { return PopupMenu1_; }
    QPushButton* PushButton1() const { return PushButton1_; }
    QPushButton* PushButton8() const { return PushButton8_; }
    QPushButton* PushButton9() const { return PushButton9_; }
    QPushButton* PushButton10() const { return PushButton10_; }
    QGroupBox* GroupBox4() const { return GroupBox4_; }
    QPushButton* PushButton3() const { return PushButton3_; }
    QPushButton* PushButton7() const { return PushButton7_; }
    QPushButton* PushButton6() const { return PushButton6_; }

    // The panel shows no bar of its own on Linux; the setting is kept so the
    // clock's full-screen state can be followed as the window expects.
    bool MenuBarVisible() const { return menuBarFlag.MenuBarVisible(); }
    void setMenuBarVisible(bool on) { menuBarFlag.setMenuBarVisible(on); }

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

  private:
    form::MenuBarFlag menuBarFlag{true};
    QGroupBox* GroupBox1_ = nullptr;
    platform::LittleArrows* LittleArrows1_ = nullptr;
    QLabel* players_ = nullptr;
    QLabel* StaticText1_ = nullptr;
    QGroupBox* GroupBox2_ = nullptr;
    QPushButton* pause_ = nullptr;
    QPushButton* advance_ = nullptr;
    QPushButton* toggle_ = nullptr;
    QGroupBox* GroupBox3_ = nullptr;
    QLabel* StaticText2_ = nullptr;
    QComboBox* PopupMenu1_ = nullptr;
    QPushButton* PushButton1_ = nullptr;
    QPushButton* PushButton8_ = nullptr;
    QPushButton* PushButton9_ = nullptr;
    QPushButton* PushButton10_ = nullptr;
    QGroupBox* GroupBox4_ = nullptr;
    QPushButton* PushButton3_ = nullptr;
    QPushButton* PushButton7_ = nullptr;
    QPushButton* PushButton6_ = nullptr;
};

// The notice that sends the director to the players window when the
// players remaining cannot go higher.
class Window2 : public platform::SingleWindow<Window2, platform::SettingDialog> {
    Q_OBJECT
  public:
    Window2();
    QLabel* StaticText1() const { return StaticText1_; }
    QPushButton* PushButton1() const { return PushButton1_; }
    bool MenuBarVisible() const { return menuBarFlag.MenuBarVisible(); }
    void PushButton1_Action();

  protected:
    void Event_Open() override;

  private:
    form::MenuBarFlag menuBarFlag{false};
    QLabel* StaticText1_ = nullptr;
    QPushButton* PushButton1_ = nullptr;
};
