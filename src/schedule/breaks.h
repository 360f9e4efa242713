#pragma once
// The break setup window: breaks on or off, levels between breaks, the break
// length and the message of each of the 25 breaks. Every change is stored as
// it is made; a message when another break is chosen or on "OK".
#include "platform/formkit.h"
#include "platform/settingdialog.h"
#include "platform/singlewindow.h"
#include <QDialog>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace platform {
class LittleArrows;
}

class breaks : public platform::SingleWindow<breaks, platform::SettingDialog> {
    Q_OBJECT
  public:
    static constexpr int kWidth = 285;
    static constexpr int kHeight = 249;

    breaks();

    QComboBox* popupMenu1() const { return popupMenu1_; }
    QLabel* StaticText1() const { return StaticText1_; }
    QCheckBox* CheckBox1() const { return CheckBox1_; }
    QLabel* brakeinc() const { return brakeinc_; }
    platform::LittleArrows* LittleArrows1() const { return LittleArrows1_; }
    QLabel* StaticText2() const { return StaticText2_; }
    QLabel* StaticText3() const { return StaticText3_; }
    QPushButton* PushButton1() const { return PushButton1_; }
    QLabel* StaticText4() const { return StaticText4_; }
    QLabel* StaticText5() const { return StaticText5_; }
    platform::LittleArrows* LittleArrows2() const { return LittleArrows2_; }
    QLineEdit* EditField1() const { return EditField1_; }
    QFrame* Separator1() const { return Separator1_; }

    // The window shows no bar of its own on this desktop; whether the menu
    // bar would be shown while it is in front is kept here.
    bool MenuBarVisible() const { return menuBarFlag.MenuBarVisible(); }

    // The ten controls that are enabled exactly while breaks are on.
    QList<QWidget*> dependentControls() const;

    // Handlers, run by the controls' events; tests call them directly.
    void popupMenu1_Change();
    void CheckBox1_Action(QCheckBox* box);
    void LittleArrows1_Up();
    void LittleArrows1_Down();
    void PushButton1_Action();
    void LittleArrows2_Up();
    void LittleArrows2_Down();

  protected:
    void Event_Open() override;

  private:
    void Layout();
    void CreateControls();
    void stepCount(bool up);
    void stepBreak(bool up);
    void setDependentEnabled(bool on);

    form::MenuBarFlag menuBarFlag{true};
    QComboBox* popupMenu1_ = nullptr;
    QLabel* StaticText1_ = nullptr;
    QCheckBox* CheckBox1_ = nullptr;
    QLabel* brakeinc_ = nullptr;
    platform::LittleArrows* LittleArrows1_ = nullptr;
    QLabel* StaticText2_ = nullptr;
    QLabel* StaticText3_ = nullptr;
    QPushButton* PushButton1_ = nullptr;
    QLabel* StaticText4_ = nullptr;
    QLabel* StaticText5_ = nullptr;
    platform::LittleArrows* LittleArrows2_ = nullptr;
    QLineEdit* EditField1_ = nullptr;
    QFrame* Separator1_ = nullptr;
};
