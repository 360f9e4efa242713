#pragma once
// A push button with a small picture at its left edge and its caption
// centred over the whole button, as the setup window's step buttons look.
// It takes no keyboard focus.
#include <QPushButton>

class BevelButton : public QPushButton {
    Q_OBJECT
    // The width the caption may take: the whole button, or the room to the
    // picture's right when the caption is too wide to sit centred.
    Q_PROPERTY(int captionRoom READ captionRoom)
  public:
    BevelButton(const QString& caption, const QImage* icon, QWidget* parent);

    // Distance of the picture from the left edge, and of the caption from
    // the centre (to the right), in pixels.
    int iconOffset() const { return iconOffset_; }
    void setIconOffset(int px);
    int captionOffset() const { return captionOffset_; }
    void setCaptionOffset(int px);
    int captionRoom() const;

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    QPixmap icon_;
    int iconOffset_ = 10;
    int captionOffset_ = 0;
};
