/*
 * Builds the fixed-size notice with its centred message and OK button, centres it on the main
 * screen when it opens, and closes it on OK.
 */
#include "settings/ewin.h"
#include "app/windows.h"
#include "platform/placement.h"
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

ewin::ewin() {
    form::modalDialog(this, "ewin", QStringLiteral("Error Loading File"));
    setFixedSize(441, 96);

    StaticText1_ = form::label(
        this, "StaticText1", QRect(20, 14, 401, 28),
        QStringLiteral("Data Files May Not Be Loaded When A Tournament Is In Progress."),
        {.align = Qt::AlignCenter, .fit = false});
    PushButton1_ = form::button(this, "PushButton1", QRect(186, 54, 69, 22), QStringLiteral("OK"));
    connect(PushButton1_, &QPushButton::clicked, this, [this] { PushButton1_Action(); });
}

void ewin::Event_Open() {
    platform::centreOnMainScreen(this);
    menuBarFlag.setMenuBarVisible(!windows::clockFullScreen());
}

void ewin::PushButton1_Action() {
    // Closes whichever notice is current, and does nothing if none is.
    if (ewin* w = ewin::current()) w->close();
}
