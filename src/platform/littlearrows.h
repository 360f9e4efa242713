#pragma once
// A pair of small up and down arrow buttons without a field of their own,
// stepping a value that a label beside them shows. They never take the focus.
#include <QWidget>

class QToolButton;

namespace platform {

class LittleArrows : public QWidget {
    Q_OBJECT
  public:
    explicit LittleArrows(QWidget* parent = nullptr);

    QToolButton* upButton() const { return up_; }
    QToolButton* downButton() const { return down_; }

  signals:
    void Up();
    void Down();

  private:
    QToolButton* up_;
    QToolButton* down_;
};

} // namespace platform
