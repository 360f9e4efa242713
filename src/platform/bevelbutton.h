#pragma once
// A push button with a small picture, which Return and Escape never press
// and which takes no keyboard focus. The picture sits at the button's left
// edge with the caption centred over the whole button (the setup window's
// steps), or beside the caption in a 16-pixel square, the two centred
// together (the panel's buttons).
#include "platform/formkit.h"
#include <QPushButton>

class BevelButton : public QPushButton {
    Q_OBJECT
    // The width the caption may take: the whole button, or the room to the
    // picture's right when the caption is too wide to sit centred.
    Q_PROPERTY(int captionRoom READ captionRoom)
  public:
    BevelButton(const QString& caption, const QImage* icon, QWidget* parent,
                form::PictureAt at = form::PictureAt::Edge);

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
    form::PictureAt at_;
    QPixmap icon_;
    int iconOffset_ = 10;
    int captionOffset_ = 0;
};
