#pragma once
// The blind and ante schedule editor: 26 levels of small blind, big blind and
// ante, filled by hand, from a preset or by doubling, stored by "OK" only.
#include "platform/formkit.h"
#include "platform/settingdialog.h"
#include "platform/singlewindow.h"
#include "schedule/schedulecalc.h"
#include <QDialog>
#include <QLineEdit>
#include <QRadioButton>
#include <array>

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QMenuBar;
class QPushButton;
namespace platform {
class ModeTimer;
class LittleArrows;
} // namespace platform

class custominput : public platform::SingleWindow<custominput, platform::SettingDialog> {
    Q_OBJECT
  public:
    using LevelField = form::Member<QLineEdit>;
    using StructureButton = form::Member<QRadioButton>;

    // The content area, without the menu bar above it.
    static constexpr int kWidth = 703;
    static constexpr int kHeight = 585;

    custominput();

    // The shared menu bar above the content: shown while no tournament runs.
    bool MenuBarVisible() const { return menuBarFlag.MenuBarVisible(); }

    // The control sets, by level 1 to 26 (0 and 1 for RadioButton1).
    LevelField* small(qint64 i) const { return field(smalls_, i); }
    LevelField* big(qint64 i) const { return field(bigs_, i); }
    LevelField* ante(qint64 i) const { return field(antes_, i); }
    StructureButton* RadioButton1(qint64 i) const { return i == 0 ? radio_[0] : radio_[1]; }

    QPushButton* PushButton1() const { return PushButton1_; }
    QPushButton* PushButton2() const { return PushButton2_; }
    QPushButton* PushButton3() const { return PushButton3_; }
    QComboBox* PopupMenu1() const { return PopupMenu1_; }
    QLineEdit* fsb() const { return fsb_; }
    QLineEdit* ssb() const { return ssb_; }
    QLineEdit* saa() const { return saa_; }
    QLabel* antestart() const { return antestart_; }
    platform::LittleArrows* LittleArrows1() const { return LittleArrows1_; }
    QGroupBox* GroupBox1() const { return GroupBox1_; }
    platform::ModeTimer* Timer1() const { return Timer1_; }
    QMenuBar* menuBar() const { return bar_; }
    QWidget* content() const { return content_; }

    // Handlers, run by the controls' events; tests call them directly.
    void small_TextChange(LevelField* me);
    void big_TextChange(LevelField* me);
    void ante_TextChange(LevelField* me);
    void PushButton1_Action();
    void LittleArrows1_Up();
    void LittleArrows1_Down();
    void PushButton2_Action();
    void PopupMenu1_Change();
    void RadioButton1_Action(StructureButton* me);
    void PushButton3_Action();
    void Timer1_Action();

  protected:
    void Event_Open() override;

  private:
    using FieldSet = std::array<LevelField*, 27>;
    static LevelField* field(const FieldSet& c, qint64 i) {
        return i >= 1 && i <= 26 ? c[size_t(i)] : nullptr;
    }

    void Layout();
    void CreateControls();
    // A rectangle given in the content's coordinates, in the group box's.
    QRect inBox(int left, int top, int width, int height) const;
    void createLevel(int level);
    void createLabel(int number);
    // The ten controls that serve auto fill only, enabled together.
    QList<QWidget*> customControls() const;
    void checkField(LevelField* f, schedule::Column column);

    form::MenuBarFlag menuBarFlag{true};
    QMenuBar* bar_ = nullptr;
    QWidget* content_ = nullptr;
    FieldSet smalls_{}, bigs_{}, antes_{};
    std::array<StructureButton*, 2> radio_{};
    QPushButton* PushButton1_ = nullptr;
    QPushButton* PushButton2_ = nullptr;
    QPushButton* PushButton3_ = nullptr;
    QFrame* Separator1_ = nullptr;
    QFrame* Separator2_ = nullptr;
    QGroupBox* GroupBox1_ = nullptr;
    QLabel* StaticText33_ = nullptr;
    QLabel* StaticText34_ = nullptr;
    QLabel* StaticText35_ = nullptr;
    QLabel* StaticText36_ = nullptr;
    QLabel* antestart_ = nullptr;
    platform::LittleArrows* LittleArrows1_ = nullptr;
    QComboBox* PopupMenu1_ = nullptr;
    QLineEdit* fsb_ = nullptr;
    QLineEdit* ssb_ = nullptr;
    QLineEdit* saa_ = nullptr;
    platform::ModeTimer* Timer1_ = nullptr;
};
