#pragma once
// The audio alerts window: the built-in sound, none or a file of the
// director's own for the level alert and for the break alert, and a test
// button for each. Every choice is stored the moment it is made; "OK" only
// closes the window.
#include "platform/formkit.h"
#include "platform/settingdialog.h"
#include "platform/singlewindow.h"
#include <QLabel>
#include <QRadioButton>
#include <array>

class QButtonGroup;
class QGroupBox;
class QPushButton;

class audio : public platform::SingleWindow<audio, platform::SettingDialog> {
    Q_OBJECT
  public:
    static constexpr int kWidth = 316;
    static constexpr int kHeight = 436;

    // The two radio sets, each member carrying its index, which is the code.
    class RadioButton1 : public form::Member<QRadioButton> {
      public:
        using form::Member<QRadioButton>::Member;
    };
    class RadioButton2 : public form::Member<QRadioButton> {
      public:
        using form::Member<QRadioButton>::Member;
    };

    // A path label: long paths have no blanks to break at, so the text
    // breaks anywhere rather than running out of the box. Its tooltip, the
    // path too, shows as typed, as the text does: a file name that looks
    // like markup is still a file name.
    class PathLabel : public QLabel {
      public:
        using QLabel::QLabel;

      protected:
        bool event(QEvent* e) override;
        void paintEvent(QPaintEvent* e) override;
    };

    audio();

    QGroupBox* GroupBox2() const { return GroupBox2_; }
    // Members 0 to 2; nullptr for any other index.
    RadioButton2* radioButton2(qint64 index) const;
    QPushButton* choose2() const { return choose2_; }
    QLabel* dirtext2() const { return dirtext2_; }
    QGroupBox* GroupBox1() const { return GroupBox1_; }
    RadioButton1* radioButton1(qint64 index) const;
    QPushButton* choose() const { return choose_; }
    QLabel* dirtext() const { return dirtext_; }
    QPushButton* test() const { return test_; }
    QPushButton* done() const { return done_; }
    QPushButton* test2() const { return test2_; }

    bool MenuBarVisible() const { return menuBarFlag.MenuBarVisible(); }

    // Handlers, run by the controls' events; tests call them directly.
    void RadioButton2_Action(RadioButton2* member);
    void choose2_Action();
    void RadioButton1_Action(RadioButton1* member);
    void choose_Action();
    void test_Action();
    void done_Action();
    void test2_Action();

  protected:
    void Event_Open() override;

  private:
    void Layout();
    void CreateControls();

    form::MenuBarFlag menuBarFlag;
    QGroupBox* GroupBox2_ = nullptr;
    std::array<RadioButton2*, 3> RadioButton2_{};
    QButtonGroup* group2_ = nullptr;
    QPushButton* choose2_ = nullptr;
    PathLabel* dirtext2_ = nullptr;
    QGroupBox* GroupBox1_ = nullptr;
    std::array<RadioButton1*, 3> RadioButton1_{};
    QButtonGroup* group1_ = nullptr;
    QPushButton* choose_ = nullptr;
    PathLabel* dirtext_ = nullptr;
    QPushButton* test_ = nullptr;
    QPushButton* done_ = nullptr;
    QPushButton* test2_ = nullptr;
};
