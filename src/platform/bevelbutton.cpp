/*
 * A push button that either lets the style draw its picture beside the caption or paints the
 * bevel, the picture and the caption itself. It never takes focus and is never a default button.
 */
#include "platform/bevelbutton.h"
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

BevelButton::BevelButton(const QString& caption, const QImage* icon, QWidget* parent,
                         form::PictureAt at)
    : QPushButton(caption, parent), at_(at) {
    if (at_ == form::PictureAt::BesideCaption) {
        // The style lays picture and caption out side by side.
        if (icon) setIcon(QIcon(QPixmap::fromImage(*icon)));
        setIconSize(QSize(16, 16));
    } else if (icon && !icon->isNull()) {
        icon_ = QPixmap::fromImage(*icon);
    }
    setFocusPolicy(Qt::NoFocus);
    setAutoDefault(false);
    setDefault(false);
}

void BevelButton::setIconOffset(int px) {
    iconOffset_ = px;
    update();
}

void BevelButton::setCaptionOffset(int px) {
    captionOffset_ = px;
    update();
}

int BevelButton::captionRoom() const {
    if (icon_.isNull()) return width();
    // A 100-pixel button with offset 5 and a 16-pixel picture leaves 75 pixels.
    return width() - (iconOffset_ + icon_.width() + 4);
}

void BevelButton::paintEvent(QPaintEvent* e) {
    if (at_ == form::PictureAt::BesideCaption) {
        QPushButton::paintEvent(e);
        return;
    }
    QStylePainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    opt.text.clear();
    opt.icon = QIcon();
    p.drawControl(QStyle::CE_PushButtonBevel, opt);
    // Both picture and caption move one pixel right and down while pressed.
    const int shift = isDown() ? 1 : 0;
    if (!icon_.isNull()) {
        const int y = (height() - icon_.height()) / 2;
        p.drawPixmap(iconOffset_ + shift, y + shift, icon_);
    }
    QRect r = rect().translated(captionOffset_ + shift, shift);
    // A caption too wide to sit centred beside the picture is centred in the
    // room to the picture's right instead.
    if (!icon_.isNull()) {
        const int iconRight = iconOffset_ + icon_.width() + 4;
        const int textWidth = fontMetrics().horizontalAdvance(text());
        // Offset 4 and a 16-pixel picture give iconRight 24; in an 80-pixel button, a 60-pixel
        // caption centred at 40 would start at 10, so it moves.
        if (r.center().x() - textWidth / 2 < iconRight) r.setLeft(iconRight + shift);
    }
    p.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    p.drawText(r, Qt::AlignCenter | Qt::TextSingleLine, text());
}
