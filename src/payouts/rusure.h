#pragma once
// "Are You Sure?": asks before the players window stores payouts that do not
// add up to the prize pool. "Cancel" is the default button.
#include "payouts/confirm.h"
#include "platform/settingdialog.h"
#include "platform/singlewindow.h"
#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;

class rusure : public platform::SingleWindow<rusure, platform::SettingDialog> {
    Q_OBJECT
  public:
    static constexpr int kWidth = 371;
    static constexpr int kHeight = 138;

    rusure();

    QGroupBox* GroupBox1() const { return GroupBox1_; }
    QLabel* StaticText1() const { return StaticText1_; }
    QPushButton* PushButton1() const { return PushButton1_; }
    QPushButton* PushButton2() const { return PushButton2_; }
    QCheckBox* CheckBox1() const { return CheckBox1_; }

    // "OK": confirms, and with "Don't Ask Again" ticked stops asking.
    void PushButton1_Action();
    // "Cancel": closes and nothing else.
    void PushButton2_Action();

  private:
    friend void payouts::askNotEqual(QWidget* over, std::function<void()> onOk);

    void Layout();
    void CreateControls();

    QGroupBox* GroupBox1_ = nullptr;
    QLabel* StaticText1_ = nullptr;
    QPushButton* PushButton1_ = nullptr;
    QPushButton* PushButton2_ = nullptr;
    QCheckBox* CheckBox1_ = nullptr;
    std::function<void()> onOk_;
};
