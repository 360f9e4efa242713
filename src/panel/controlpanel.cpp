/*
 * Builds the director's panel as a fixed-size tool window, along with the small Window2 notice.
 * Each clock action first looks up the running clock through windows::clock() and does nothing
 * when there is none. Event_Open marks the clock as controlled and loads the players count and
 * level length into the controls; Event_Close clears that mark. The pause button's caption doubles
 * as the paused state: pause_Action writes it from the clock's answer, and advance_Action reads it
 * back. The other buttons only open the matching setting windows or end the tournament.
 */
#include "panel/controlpanel.h"
#include "app/builtin.h"
#include "app/windows.h"
#include "clock/clockcore.h"
#include "platform/bevelbutton.h"
#include "platform/ctl.h"
#include "platform/formkit.h"
#include "platform/littlearrows.h"
#include "platform/placement.h"
#include "platform/platform.h"
#include "state/variables.h"
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace {

// Gives the four frame boxes the same look: no title, a 12-pixel font and the given geometry.
QGroupBox* groupBox(QWidget* parent, const char* name, QRect r) {
    auto* g = new QGroupBox(parent);
    g->setObjectName(QLatin1String(name));
    g->setGeometry(r);
    g->setFont(form::pixelFont(12));
    return g;
}

} // namespace

controlpanel::controlpanel() {
    setObjectName(QStringLiteral("controlpanel"));
    setWindowTitle(QStringLiteral("Director's Panel"));
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
    // The controls below sit at fixed pixel positions, so the panel cannot be resized.
    setFixedSize(265, 516);

    GroupBox1_ = groupBox(this, "GroupBox1", QRect(20, 14, 225, 45));
    LittleArrows1_ = new platform::LittleArrows(this);
    LittleArrows1_->setObjectName(QStringLiteral("LittleArrows1"));
    LittleArrows1_->setGeometry(203, 27, 22, 23);
    players_ = form::label(this, "players", QRect(153, 28, 38, 21), QStringLiteral("0"),
                           {.bold = true, .colour = QColor(0, 45, 119), .fit = false});
    StaticText1_ = form::label(this, "StaticText1", QRect(34, 28, 111, 20),
                               QStringLiteral("Players Remaining:"), {.fit = false});
    GroupBox2_ = groupBox(this, "GroupBox2", QRect(20, 67, 225, 112));
    pause_ = form::button(this, "pause", QRect(37, 87, 191, 22), QStringLiteral("Pause Countdown"));
    advance_ =
        form::button(this, "advance", QRect(37, 115, 191, 22), QStringLiteral("Advance Timer"));
    toggle_ =
        form::button(this, "toggle", QRect(37, 145, 191, 22), QStringLiteral("Toggle Full Screen"));
    GroupBox3_ = groupBox(this, "GroupBox3", QRect(20, 187, 225, 182));
    StaticText2_ = form::label(this, "StaticText2", QRect(34, 205, 79, 20),
                               QStringLiteral("Blind Increase:"), {.px = 11, .fit = false});
    PopupMenu1_ = new QComboBox(this);
    PopupMenu1_->setObjectName(QStringLiteral("PopupMenu1"));
    PopupMenu1_->setGeometry(123, 204, 105, 21);
    PopupMenu1_->setFont(form::pixelFont(12));
    PopupMenu1_->addItems(minutes::rowTexts());
    // Row 3 is the design default. Event_Open selects the stored level length instead when it
    // matches one of the choices.
    PopupMenu1_->setCurrentIndex(3);
    PushButton1_ = form::bevelButton(this, "PushButton1", QRect(37, 268, 191, 24),
                                     QStringLiteral("Revise Blinds / Antes"),
                                     builtin::_x_Blinds16(), form::PictureAt::BesideCaption);
    PushButton8_ = form::bevelButton(this, "PushButton8", QRect(37, 300, 191, 24),
                                     QStringLiteral("Breaks Duration Setup"),
                                     builtin::_x_Breaks16(), form::PictureAt::BesideCaption);
    PushButton9_ = form::bevelButton(this, "PushButton9", QRect(37, 235, 191, 24),
                                     QStringLiteral("Players/Rebuys/Prizes"),
                                     builtin::_x_Players16(), form::PictureAt::BesideCaption);
    PushButton10_ = form::bevelButton(this, "PushButton10", QRect(37, 333, 191, 24),
                                      QStringLiteral("Players/Table Worksheet"),
                                      builtin::_x_Table16(), form::PictureAt::BesideCaption);
    GroupBox4_ = groupBox(this, "GroupBox4", QRect(20, 369, 225, 93));
    PushButton3_ = form::bevelButton(this, "PushButton3", QRect(37, 389, 191, 24),
                                     QStringLiteral("Change Audio Options"), builtin::_x_Audio16(),
                                     form::PictureAt::BesideCaption);
    PushButton7_ = form::bevelButton(this, "PushButton7", QRect(37, 423, 191, 24),
                                     QStringLiteral("Display Settings"), builtin::_x_Display16(),
                                     form::PictureAt::BesideCaption);
    PushButton6_ = form::button(this, "PushButton6", QRect(37, 474, 191, 22),
                                QStringLiteral("Exit Tournament"));

    // Tab runs from pause through advance, toggle and the popup to the exit button. The arrows and
    // the bevel buttons are not placed in this chain here.
    setTabOrder(pause_, advance_);
    setTabOrder(advance_, toggle_);
    setTabOrder(toggle_, PopupMenu1_);
    setTabOrder(PopupMenu1_, PushButton6_);

    // Handlers come last, so the design values above run none of them.
    connect(LittleArrows1_, &platform::LittleArrows::Up, this, &controlpanel::LittleArrows1_Up);
    connect(LittleArrows1_, &platform::LittleArrows::Down, this, &controlpanel::LittleArrows1_Down);
    connect(pause_, &QPushButton::clicked, this, &controlpanel::pause_Action);
    connect(advance_, &QPushButton::clicked, this, &controlpanel::advance_Action);
    connect(toggle_, &QPushButton::clicked, this, &controlpanel::toggle_Action);
    ctl::onIndex(PopupMenu1_, [this] { PopupMenu1_Change(); });
    connect(PushButton1_, &QPushButton::clicked, this, &controlpanel::PushButton1_Action);
    connect(PushButton8_, &QPushButton::clicked, this, &controlpanel::PushButton8_Action);
    connect(PushButton9_, &QPushButton::clicked, this, &controlpanel::PushButton9_Action);
    connect(PushButton10_, &QPushButton::clicked, this, &controlpanel::PushButton10_Action);
    connect(PushButton3_, &QPushButton::clicked, this, &controlpanel::PushButton3_Action);
    connect(PushButton7_, &QPushButton::clicked, this, &controlpanel::PushButton7_Action);
    connect(PushButton6_, &QPushButton::clicked, this, &controlpanel::PushButton6_Action);
}

void controlpanel::Event_Open() {
    ClockCore* clock = windows::clock();
    if (!clock) return; // the panel belongs to a running clock only
    windows::keepInFrontOfClock(this);
    // Stays true only while the panel is open; Event_Close sets it back to false.
    clock->ctrl = true;
    // The panel's menu-bar setting is the opposite of the clock's full-screen state, so it is off
    // while the clock fills the screen.
    menuBarFlag.setMenuBarVisible(!windows::clockFullScreen());
    players_->setText(QString::number(clock->playersleft));
    // Selects the row whose value in minutechoices equals variables::mins. If no row matches, the
    // row chosen earlier stays.
    for (size_t i = 0; i < minutechoices.size(); ++i)
        if (variables::mins == minutechoices[i]) ctl::setIndex(PopupMenu1_, int(i));
}

void controlpanel::Event_Close() {
    if (ClockCore* clock = windows::clock()) clock->ctrl = false;
}

void controlpanel::LittleArrows1_Up() {
    ClockCore* clock = windows::clock();
    if (!clock) return;
    // playersUp reports whether the count could rise. When it could not, the hint window pointing
    // to the players window opens and the label keeps its old number.
    if (clock->playersUp()) {
        players_->setText(QString::number(clock->playersleft));
        // repaint draws the new count at once instead of waiting for the next paint pass.
        players_->repaint();
    } else {
        windows::openPlayersHint();
    }
}

void controlpanel::LittleArrows1_Down() {
    ClockCore* clock = windows::clock();
    if (!clock) return;
    // Shows the count again whatever playersDown did, so the label keeps matching the clock even
    // when the count could not fall.
    clock->playersDown();
    players_->setText(QString::number(clock->playersleft));
    players_->repaint();
}

void controlpanel::pause_Action() {
    ClockCore* clock = windows::clock();
    if (!clock) return;
    // pauseOrResume returns true when the clock is now paused, and the caption switches to the
    // resume wording. That wording is the state advance_Action reads.
    pause_->setText(clock->pauseOrResume() ? QStringLiteral("Resume Countdown")
                                           : QStringLiteral("Pause Countdown"));
    windows::redrawClock();
}

void controlpanel::advance_Action() {
    ClockCore* clock = windows::clock();
    if (!clock) return;
    // The paused flag comes from the caption, so this string must stay exactly as pause_Action
    // writes it or advancing would treat a paused clock as running.
    clock->advance(pause_->text() == QLatin1String("Resume Countdown"));
    // The clock window is redrawn so the new level shows without waiting for its next tick.
    windows::redrawClock();
}

void controlpanel::toggle_Action() {
    windows::toggleClockFullScreen();
}

void controlpanel::PopupMenu1_Change() {
    const int m = minutes::forRow(PopupMenu1_->currentIndex());
    // A row that maps to no positive number of minutes leaves variables::mins as it was.
    if (m > 0) variables::mins = m;
}

void controlpanel::PushButton1_Action() {
    windows::openSchedule();
}
void controlpanel::PushButton8_Action() {
    windows::openBreaks();
}
void controlpanel::PushButton9_Action() {
    windows::openPlayers();
}
void controlpanel::PushButton10_Action() {
    windows::openWorksheet();
}
void controlpanel::PushButton3_Action() {
    windows::openAudio();
}
void controlpanel::PushButton7_Action() {
    windows::openAppearance();
}

void controlpanel::PushButton6_Action() {
    platform::Message m;
    m.icon = platform::Icon::Question;
    m.action = QStringLiteral("Exit");
    m.cancel = QStringLiteral("Cancel");
    m.text = QStringLiteral("Exit the Tournament?");
    // Only the Exit button ends the tournament. Cancel or dismissing the box in any other way
    // keeps it running.
    if (platform::current().message(m) != platform::Button::Action) return;
    // The panel itself does no clean-up; ending goes through windows::endTournament with the Exit
    // reason.
    windows::endTournament(windows::Ending::Exit);
}

Window2::Window2() {
    setObjectName(QStringLiteral("Window2"));
    setWindowTitle(QStringLiteral("Players"));
    // Application-modal, so the director must dismiss the notice before using the panel or the
    // clock again.
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(380, 96);
    StaticText1_ =
        form::label(this, "StaticText1", QRect(20, 14, 340, 22),
                    QStringLiteral("To Add Players, Click the Players/Rebuys/Prizes Button"),
                    {.align = Qt::AlignCenter, .fit = false});
    PushButton1_ = form::button(this, "PushButton1", QRect(156, 54, 69, 22), QStringLiteral("OK"));
    PushButton1_->setAutoDefault(true);
    PushButton1_->setDefault(true);
    // Return presses OK, which closes the notice.
    pressOnReturn(PushButton1_);
    connect(PushButton1_, &QPushButton::clicked, this, &Window2::PushButton1_Action);
}

void Window2::Event_Open() {
    platform::centreOnMainScreen(this);
    // The notice's flag starts off and follows the clock's full-screen state in the same way as
    // the panel.
    menuBarFlag.setMenuBarVisible(!windows::clockFullScreen());
}

void Window2::PushButton1_Action() {
    close();
}
