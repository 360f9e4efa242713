#pragma once
// The About box: the product, its version and credits on one tab, how to
// reach the project on the other. "OK" hides it, keeping its place and tab;
// the close box destroys it.
#include "platform/singlewindow.h"
#include <QDialog>
#include <QLabel>

class QPushButton;
class QTabWidget;

class AboutBox : public platform::SingleWindow<AboutBox, QDialog> {
    Q_OBJECT
  public:
    static constexpr int kWidth = 435;
    static constexpr int kHeight = 260;

    // A label that takes a mouse press when its handler says so; the release
    // then reaches it wherever the pointer is.
    class PressLabel : public QLabel {
      public:
        using QLabel::QLabel;
        std::function<bool(int x, int y)> MouseDown;
        std::function<void(int x, int y)> MouseUp;

      protected:
        void mousePressEvent(QMouseEvent* e) override;
        void mouseReleaseEvent(QMouseEvent* e) override;

      private:
        bool taken_ = false; // the press began here and was taken
    };

    AboutBox();

    QTabWidget* TabPanel1() const { return TabPanel1_; }
    QLabel* Label1() const { return Label1_; }
    PressLabel* StaticText12() const { return StaticText12_; }
    QPushButton* PushButton1() const { return PushButton1_; }

    bool StaticText12_MouseDown(int x, int y);
    void StaticText12_MouseUp(int x, int y);
    void PushButton1_Action();

    void Event_Open() override;

  protected:
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;

  private:
    void Layout();
    void CreateControls();
    QLabel* label(int tab, const char* name, QRect r, const QString& text, int px,
                  bool bold = false);
    QLabel* canvas(int tab, const char* name, QRect r, const QImage* picture);
    void placeOnTab(QWidget* w, QRect r);
    void placeTabControls();

    QTabWidget* TabPanel1_ = nullptr;
    QWidget* tabs_[2] = {nullptr, nullptr};
    QLabel* Label1_ = nullptr;
    PressLabel* StaticText12_ = nullptr;
    QPushButton* PushButton1_ = nullptr;
};
