/*
 * Declares the instructions window as a single-instance window kept by SingleWindow. Its three
 * controls are reachable through accessors, and the two button actions are public so other code
 * can run them directly.
 */
#pragma once
// The instructions window: the built-in instructions, read-only, and a
// print of them on two pages.
#include "platform/singlewindow.h"
#include <QWidget>

class QPlainTextEdit;
class QPushButton;

class helpwindow : public platform::SingleWindow<helpwindow, QWidget> {
    Q_OBJECT
  public:
    // Starting size only; later resizes move the controls through resizeEvent.
    static constexpr int kWidth = 667;
    static constexpr int kHeight = 508;

    helpwindow();

    QPlainTextEdit* EditField1() const { return EditField1_; }
    QPushButton* PushButton1() const { return PushButton1_; }
    QPushButton* PushButton2() const { return PushButton2_; }

    void PushButton1_Action();
    void PushButton2_Action();

  protected:
    void resizeEvent(QResizeEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    void Layout();
    void CreateControls();

    // Created in CreateControls and null until then.
    QPlainTextEdit* EditField1_ = nullptr;
    QPushButton* PushButton1_ = nullptr;
    QPushButton* PushButton2_ = nullptr;
};
