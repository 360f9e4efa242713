#include "settings/ewin.h"
#include "app/windows.h"
#include "platform/placement.h"
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

ewin::ewin() {
    setObjectName(QStringLiteral("ewin"));
    setWindowTitle(QStringLiteral("Error Loading File"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(441, 96);

    StaticText1 = new QLabel(
        QStringLiteral("Data Files May Not Be Loaded When A Tournament Is In Progress."), this);
    StaticText1->setObjectName(QStringLiteral("StaticText1"));
    StaticText1->setGeometry(20, 14, 401, 28);
    StaticText1->setAlignment(Qt::AlignCenter);
    StaticText1->setFont(form::pixelFont(12));
    PushButton1 = new QPushButton(QStringLiteral("OK"), this);
    PushButton1->setObjectName(QStringLiteral("PushButton1"));
    PushButton1->setGeometry(186, 54, 69, 22);
    PushButton1->setAutoDefault(false);
    PushButton1->setDefault(false);
    connect(PushButton1, &QPushButton::clicked, this, [this] { PushButton1_Action(); });
}

void ewin::Event_Open() {
    platform::centreOnMainScreen(this);
    menuBarFlag.setMenuBarVisible(!windows::clockFullScreen());
}

void ewin::PushButton1_Action() {
    if (ewin* w = ewin::current()) w->close();
}
