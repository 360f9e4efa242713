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

// OK is the only way out: neither Return nor Escape closes the window.
class prefs : public platform::SingleWindow<prefs, platform::SettingDialog> {
    Q_OBJECT
  public:
    prefs();

    QGroupBox* GroupBox1 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QLabel* StaticText1 = nullptr;
    QLineEdit* EditField1 = nullptr;
    QCheckBox* CheckBox2 = nullptr;
    QPushButton* PushButton1 = nullptr;

    void CheckBox1_Action();
    void CheckBox2_Action();
    void PushButton1_Action();

  protected:
    void Event_Open() override;
};
