#pragma once
// The appearance window: the clock's two messages, the colour, size and
// place of its five texts, its background and animation and two display
// options, with a miniature of the clock. Colours, sizes and places are
// stored (and shown on a running clock) the moment they change; the rest on
// "OK". There is no Cancel.
#include "platform/formkit.h"
#include "platform/settingdialog.h"
#include "platform/singlewindow.h"
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <functional>

class QCheckBox;
class QComboBox;
class QFrame;
class QLineEdit;
class QPushButton;

namespace platform {
class LittleArrows;
}

namespace look {

// A round colour swatch. A press is taken when the handler says so; the
// release then reaches the swatch wherever the pointer is.
class Swatch : public QWidget {
  public:
    explicit Swatch(QWidget* parent = nullptr);
    QColor fillColor() const { return fill_; }
    void setFillColor(const QColor& c);

    std::function<bool(int, int)> MouseDown;
    std::function<void(int, int)> MouseUp;

  protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

  private:
    QColor fill_ = Qt::white;
    bool pressed_ = false;
};

// A filled rectangle with a one-pixel black border.
class Frame : public QWidget {
  public:
    Frame(QColor fill, QWidget* parent = nullptr);

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    QColor fill_;
};

// A canvas that shows only its backdrop picture, or nothing.
class Canvas : public QWidget {
  public:
    explicit Canvas(QWidget* parent = nullptr);
    const QImage& backdrop() const { return backdrop_; }
    void setBackdrop(const QImage& picture);

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    QImage backdrop_;
};

// A sample text of the preview, whose size in pixels may have a fraction.
// A size of zero or less draws nothing. Its text shows as typed, tags and
// all, as the clock draws it.
class Sample : public QLabel {
  public:
    Sample(const QString& text, QWidget* parent = nullptr);
    double textSize() const { return size_; }
    void setTextSize(double px);
    QColor textColor() const;
    void setTextColor(const QColor& c);
    // Shows only the part of the sample that lies on area, a sibling, as a
    // child of area would; its place stays in its parent's coordinates.
    void clipTo(const QWidget* area);

  protected:
    void paintEvent(QPaintEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

  private:
    void updateClip();

    double size_ = 0;
    QPointer<const QWidget> area_;
};

} // namespace look

class textncolors : public platform::SingleWindow<textncolors, platform::SettingDialog> {
    Q_OBJECT
  public:
    static constexpr int kWidth = 640;
    static constexpr int kHeight = 453;

    using Oval = form::Member<look::Swatch>;
    using Arrows = form::Member<platform::LittleArrows>;
    using Box = form::Member<QLabel>;

    textncolors();

    // Controls, in the order the form creates them.
    look::Frame* Rectangle1() const { return Rectangle1_; }
    look::Canvas* preview() const { return preview_; }
    look::Sample* previewtop() const { return previewtop_; }
    look::Sample* previewtimer() const { return previewtimer_; }
    look::Sample* previewblinds() const { return previewblinds_; }
    look::Sample* previewplayers() const { return previewplayers_; }
    look::Sample* previewbottom() const { return previewbottom_; }
    look::Sample* lblTimeRemaining() const { return lblTimeRemaining_; }
    QPushButton* done() const { return done_; }
    QLabel* StaticText7() const { return StaticText7_; }
    Oval* Oval1(qint64 index) const { return Oval1_.at(index); }
    QLabel* StaticText9() const { return StaticText9_; }
    QLineEdit* scroll() const { return scroll_; }
    QLabel* StaticText1() const { return StaticText1_; }
    QLineEdit* EditField1() const { return EditField1_; }
    QFrame* Separator1() const { return Separator1_; }
    QLabel* StaticText6() const { return StaticText6_; }
    QLabel* StaticText8() const { return StaticText8_; }
    Arrows* LittleArrows1(qint64 index) const { return LittleArrows1_.at(index); }
    QLabel* StaticText11() const { return StaticText11_; }
    QFrame* Separator2() const { return Separator2_; }
    Arrows* LittleArrows2(qint64 index) const { return LittleArrows2_.at(index); }
    QLabel* StaticText13() const { return StaticText13_; }
    QLabel* StaticText14() const { return StaticText14_; }
    QLabel* StaticText15() const { return StaticText15_; }
    Box* sizebox(qint64 index) const { return sizebox_.at(index); }
    Box* posbox(qint64 index) const { return posbox_.at(index); }
    QComboBox* PopupMenu1() const { return PopupMenu1_; }
    QComboBox* PopupMenu2() const { return PopupMenu2_; }
    QCheckBox* cbShowBlindNumber() const { return cbShowBlindNumber_; }
    QCheckBox* cbHideTimeRemaining() const { return cbHideTimeRemaining_; }

    // True only while the opening selects the stored rows and finishes the
    // preview: the stored custom picture is reopened instead of asked for.
    bool justopened = false;

    // Whether the menu bar shows while this window is in front; it has none
    // of its own on this desktop.
    bool MenuBarVisible() const { return menuBarFlag.MenuBarVisible(); }

    // Handlers, run by the controls' events; tests call them directly.
    void done_Action();
    bool Oval1_MouseDown(Oval* swatch, int x, int y);
    void Oval1_MouseUp(Oval* swatch, int x, int y);
    void scroll_TextChange();
    void EditField1_TextChange();
    void LittleArrows1_Up(Arrows* arrows);
    void LittleArrows1_Down(Arrows* arrows);
    void LittleArrows2_Up(Arrows* arrows);
    void LittleArrows2_Down(Arrows* arrows);
    void PopupMenu1_Change();
    void PopupMenu2_Change();
    void cbShowBlindNumber_Action();
    void cbHideTimeRemaining_Action();
    void DrawPreview();

  protected:
    void Event_Open() override;

  private:
    form::MenuBarFlag menuBarFlag;
    void Layout();
    void CreateControls();
    void stepSize(Arrows* arrows, bool up);
    void stepPosition(Arrows* arrows, bool up);
    // The sample standing for the text of a size or colour index.
    look::Sample* sampleOfSize(qint64 index) const;
    void setSampleColours();
    // The pop-up back on "None" without running its handler again.
    void selectNone();
    void brushedMetalInstead();

    look::Frame* Rectangle1_ = nullptr;
    look::Canvas* preview_ = nullptr;
    look::Sample* previewtop_ = nullptr;
    look::Sample* previewtimer_ = nullptr;
    look::Sample* previewblinds_ = nullptr;
    look::Sample* previewplayers_ = nullptr;
    look::Sample* previewbottom_ = nullptr;
    look::Sample* lblTimeRemaining_ = nullptr;
    QPushButton* done_ = nullptr;
    QLabel* StaticText7_ = nullptr;
    form::ControlSet<Oval, 5> Oval1_;
    QLabel* StaticText9_ = nullptr;
    QLineEdit* scroll_ = nullptr;
    QLabel* StaticText1_ = nullptr;
    QLineEdit* EditField1_ = nullptr;
    QFrame* Separator1_ = nullptr;
    QLabel* StaticText2_ = nullptr;
    QLabel* StaticText3_ = nullptr;
    QLabel* StaticText4_ = nullptr;
    QLabel* StaticText5_ = nullptr;
    QLabel* StaticText6_ = nullptr;
    QLabel* StaticText8_ = nullptr;
    form::ControlSet<Arrows, 5> LittleArrows1_;
    QLabel* StaticText11_ = nullptr;
    QFrame* Separator2_ = nullptr;
    form::ControlSet<Arrows, 4> LittleArrows2_;
    QLabel* StaticText12_ = nullptr;
    QLabel* StaticText13_ = nullptr;
    QLabel* StaticText14_ = nullptr;
    QLabel* StaticText15_ = nullptr;
    form::ControlSet<Box, 5> sizebox_;
    form::ControlSet<Box, 4> posbox_;
    QComboBox* PopupMenu1_ = nullptr;
    QComboBox* PopupMenu2_ = nullptr;
    QCheckBox* cbShowBlindNumber_ = nullptr;
    QCheckBox* cbHideTimeRemaining_ = nullptr;
};
