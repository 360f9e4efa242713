/*
 * Stacks the two arrow buttons with no margin or gap and relays each button's click as the
 * widget's Up or Down signal; neither the widget nor its buttons ever takes the focus.
 */
#include "platform/littlearrows.h"
#include <QToolButton>
#include <QVBoxLayout>

namespace platform {

LittleArrows::LittleArrows(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    auto make = [this, box](Qt::ArrowType type, const char* name) {
        auto* b = new QToolButton(this);
        b->setObjectName(QLatin1String(name));
        b->setArrowType(type);
        b->setFocusPolicy(Qt::NoFocus);
        // Ignored size policies make the buttons share whatever size the widget is given instead
        // of asking for their own.
        b->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        box->addWidget(b);
        return b;
    };
    up_ = make(Qt::UpArrow, "up");
    down_ = make(Qt::DownArrow, "down");
    connect(up_, &QToolButton::clicked, this, &LittleArrows::Up);
    connect(down_, &QToolButton::clicked, this, &LittleArrows::Down);
}

} // namespace platform
