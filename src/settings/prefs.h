#pragma once
// The preferences: auto-save at the start of a tournament, the currency
// symbol and the warning about a prize pool that differs from the payouts.
// Writes only to `variables`; the file gets them at the next save.
#include "platform/settingdialog.h"
#include "platform/singlewindow.h"
#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// OK closes the window; neither Return nor Escape does. A close box that a
// window manager adds acts as OK.
class prefs : public platform::SingleWindow<prefs, platform::SettingDialog> {
    Q_OBJECT
  public:
    prefs();

    QGroupBox* GroupBox1() const { return GroupBox1_; }
    QCheckBox* CheckBox1() const { return CheckBox1_; }
    QLabel* StaticText1() const { return StaticText1_; }
    QLineEdit* EditField1() const { return EditField1_; }
    QCheckBox* CheckBox2() const { return CheckBox2_; }
    QPushButton* PushButton1() const { return PushButton1_; }

    void CheckBox1_Action();
    void CheckBox2_Action();
    void PushButton1_Action();

  protected:
    void Event_Open() override;
    bool CancelClose(bool appQuitting) override;

  private:
    void store();
    bool stored_ = false;

  private:
    QGroupBox* GroupBox1_ = nullptr;
    QCheckBox* CheckBox1_ = nullptr;
    QLabel* StaticText1_ = nullptr;
    QLineEdit* EditField1_ = nullptr;
    QCheckBox* CheckBox2_ = nullptr;
    QPushButton* PushButton1_ = nullptr;
};
