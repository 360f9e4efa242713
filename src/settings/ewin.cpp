#include "settings/ewin.h"
#include "app/windows.h"
#include "platform/placement.h"
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

ewin::ewin() {
    form::modalDialog(this, "ewin", QStringLiteral("Error Loading File"));
    setFixedSize(441, 96);

    StaticText1_ = new QLabel(
        QStringLiteral("Data Files May Not Be Loaded When A Tournament Is In Progress."), this);
    StaticText1_->setObjectName(QStringLiteral("StaticText1"));
    StaticText1_->setGeometry(20, 14, 401, 28);
    StaticText1_->setAlignment(Qt::AlignCenter);
    StaticText1_->setFont(form::pixelFont(12));
    PushButton1_ = new QPushButton(QStringLiteral("OK"), this);
    PushButton1_->setObjectName(QStringLiteral("PushButton1"));
    PushButton1_->setGeometry(186, 54, 69, 22);
    PushButton1_->setAutoDefault(false);
    PushButton1_->setDefault(false);
    connect(PushButton1_, &QPushButton::clicked, this, [this] { PushButton1_Action(); });
}

void ewin::Event_Open() {
    platform::centreOnMainScreen(this);
    menuBarFlag.setMenuBarVisible(!windows::clockFullScreen());
}

void ewin::PushButton1_Action() {
    if (ewin* w = ewin::current()) w->close();
}
