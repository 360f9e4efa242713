#include "panel/controlpanel.h"
#include "app/builtin.h"
#include "clock/timerwindow.h"
#include "platform/codeset.h"
#include "platform/littlearrows.h"
#include "platform/placement.h"
#include "platform/platform.h"
#include "schedule/breaks.h"
#include "schedule/custominput.h"
#include "setup/Window1.h"
#include "state/variables.h"
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace {

QFont pixelFont(int px, bool bold = false) {
    QFont f;
    f.setPixelSize(px);
    f.setBold(bold);
    return f;
}

QGroupBox* groupBox(QWidget* parent, const char* name, QRect r) {
    auto* g = new QGroupBox(parent);
    g->setObjectName(QLatin1String(name));
    g->setGeometry(r);
    g->setFont(pixelFont(12));
    return g;
}

QLabel* label(QWidget* parent, const char* name, QRect r, const QString& text, const QFont& f) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(r);
    l->setFont(f);
    l->setTextInteractionFlags(Qt::NoTextInteraction);
    return l;
}

QPushButton* pushButton(QWidget* parent, const char* name, QRect r, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(r);
    b->setAutoDefault(false);
    b->setDefault(false);
    return b;
}

// A bevel button: icon at the left, caption beside it, takes no focus.
QPushButton* bevelButton(QWidget* parent, const char* name, QRect r, const QString& caption,
                         QImage* icon) {
    auto* b = pushButton(parent, name, r, caption);
    if (icon) b->setIcon(QIcon(QPixmap::fromImage(*icon)));
    b->setIconSize(QSize(16, 16));
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

} // namespace

controlpanel::controlpanel() {
    setObjectName(QStringLiteral("controlpanel"));
    setWindowTitle(QStringLiteral("Director's Panel"));
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
    setFixedSize(265, 516);

    GroupBox1 = groupBox(this, "GroupBox1", QRect(20, 14, 225, 45));
    LittleArrows1 = new platform::LittleArrows(this);
    LittleArrows1->setObjectName(QStringLiteral("LittleArrows1"));
    LittleArrows1->setGeometry(203, 27, 22, 23);
    players =
        label(this, "players", QRect(153, 28, 38, 21), QStringLiteral("0"), pixelFont(12, true));
    QPalette pal = players->palette();
    pal.setColor(QPalette::WindowText, QColor(0, 45, 119));
    players->setPalette(pal);
    StaticText1 = label(this, "StaticText1", QRect(34, 28, 111, 20),
                        QStringLiteral("Players Remaining:"), pixelFont(12));
    GroupBox2 = groupBox(this, "GroupBox2", QRect(20, 67, 225, 112));
    pause = pushButton(this, "pause", QRect(37, 87, 191, 22), QStringLiteral("Pause Countdown"));
    advance = pushButton(this, "advance", QRect(37, 115, 191, 22), QStringLiteral("Advance Timer"));
    toggle =
        pushButton(this, "toggle", QRect(37, 145, 191, 22), QStringLiteral("Toggle Full Screen"));
    GroupBox3 = groupBox(this, "GroupBox3", QRect(20, 187, 225, 182));
    StaticText2 = label(this, "StaticText2", QRect(34, 205, 79, 20),
                        QStringLiteral("Blind Increase:"), pixelFont(11));
    PopupMenu1 = new QComboBox(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    PopupMenu1->setGeometry(123, 204, 105, 21);
    PopupMenu1->setFont(pixelFont(12));
    PopupMenu1->addItems(minutes::rowTexts());
    PopupMenu1->setCurrentIndex(3);
    PushButton1 = bevelButton(this, "PushButton1", QRect(37, 268, 191, 24),
                              QStringLiteral("Revise Blinds / Antes"), builtin::_x_Blinds16());
    PushButton8 = bevelButton(this, "PushButton8", QRect(37, 300, 191, 24),
                              QStringLiteral("Breaks Duration Setup"), builtin::_x_Breaks16());
    PushButton9 = bevelButton(this, "PushButton9", QRect(37, 235, 191, 24),
                              QStringLiteral("Players/Rebuys/Prizes"), builtin::_x_Players16());
    PushButton10 = bevelButton(this, "PushButton10", QRect(37, 333, 191, 24),
                               QStringLiteral("Players/Table Worksheet"), builtin::_x_Table16());
    GroupBox4 = groupBox(this, "GroupBox4", QRect(20, 369, 225, 93));
    PushButton3 = bevelButton(this, "PushButton3", QRect(37, 389, 191, 24),
                              QStringLiteral("Change Audio Options"), builtin::_x_Audio16());
    PushButton7 = bevelButton(this, "PushButton7", QRect(37, 423, 191, 24),
                              QStringLiteral("Display Settings"), builtin::_x_Display16());
    PushButton6 =
        pushButton(this, "PushButton6", QRect(37, 474, 191, 22), QStringLiteral("Exit Tournament"));

    setTabOrder(pause, advance);
    setTabOrder(advance, toggle);
    setTabOrder(toggle, PopupMenu1);
    setTabOrder(PopupMenu1, PushButton6);

    // Handlers come last, so the design values above run none of them.
    connect(LittleArrows1, &platform::LittleArrows::Up, this, &controlpanel::LittleArrows1_Up);
    connect(LittleArrows1, &platform::LittleArrows::Down, this, &controlpanel::LittleArrows1_Down);
    connect(pause, &QPushButton::clicked, this, &controlpanel::pause_Action);
    connect(advance, &QPushButton::clicked, this, &controlpanel::advance_Action);
    connect(toggle, &QPushButton::clicked, this, &controlpanel::toggle_Action);
    ctl::onIndex(PopupMenu1, [this] { PopupMenu1_Change(); });
    connect(PushButton1, &QPushButton::clicked, this, &controlpanel::PushButton1_Action);
    connect(PushButton8, &QPushButton::clicked, this, &controlpanel::PushButton8_Action);
    connect(PushButton9, &QPushButton::clicked, this, &controlpanel::PushButton9_Action);
    connect(PushButton10, &QPushButton::clicked, this, &controlpanel::PushButton10_Action);
    connect(PushButton3, &QPushButton::clicked, this, &controlpanel::PushButton3_Action);
    connect(PushButton7, &QPushButton::clicked, this, &controlpanel::PushButton7_Action);
    connect(PushButton6, &QPushButton::clicked, this, &controlpanel::PushButton6_Action);
}

void controlpanel::Event_Open() {
    timerwindow* clock = timerwindow::current();
    if (!clock) return; // the panel belongs to a running clock only
    clock->ctrl = true;
    MenuBarVisible = !clock->FullScreen();
    players->setText(QString::number(clock->playersleft));
    for (size_t i = 0; i < minutechoices.size(); ++i)
        if (variables::mins == minutechoices[i]) ctl::setIndex(PopupMenu1, int(i));
}

void controlpanel::Event_Close() {
    if (timerwindow* clock = timerwindow::current()) clock->ctrl = false;
}

void controlpanel::LittleArrows1_Up() {
    timerwindow* clock = timerwindow::current();
    if (!clock) return;
    if (clock->playersleft < variables::nplayers) {
        clock->playersleft += 1;
        players->setText(QString::number(clock->playersleft));
        players->repaint();
    } else {
        Window2::reach()->show();
    }
}

void controlpanel::LittleArrows1_Down() {
    timerwindow* clock = timerwindow::current();
    if (!clock) return;
    if (clock->playersleft > 1) clock->playersleft -= 1;
    players->setText(QString::number(clock->playersleft));
    players->repaint();
}

void controlpanel::pause_Action() {
    timerwindow* clock = timerwindow::current();
    if (!clock) return;
    platform::ModeTimer* t = variables::onbreak ? clock->Timer2 : clock->Timer1;
    if (t->Mode() == 2) {
        pause->setText(QStringLiteral("Resume Countdown"));
        t->setMode(0);
    } else {
        clock->advancewhilepaused = false;
        pause->setText(QStringLiteral("Pause Countdown"));
        t->setMode(2);
    }
    clock->drawthescreen();
}

void controlpanel::advance_Action() {
    timerwindow* clock = timerwindow::current();
    if (!clock) return;
    if (pause->text() == QLatin1String("Resume Countdown")) clock->advancewhilepaused = true;
    if (variables::onbreak)
        clock->endbreak();
    else
        clock->doincrease();
    clock->drawthescreen();
}

void controlpanel::toggle_Action() {
    if (timerwindow* clock = timerwindow::current()) clock->tog();
}

void controlpanel::PopupMenu1_Change() {
    const int m = minutes::forRow(PopupMenu1->currentIndex());
    if (m > 0) variables::mins = m;
}

void controlpanel::PushButton1_Action() {
    custominput::reach()->show();
}
void controlpanel::PushButton8_Action() {
    breaks::reach()->show();
}
// The other setting windows open here once they exist; each is reached and shown.
void controlpanel::PushButton9_Action() {}
void controlpanel::PushButton10_Action() {}
void controlpanel::PushButton3_Action() {}
void controlpanel::PushButton7_Action() {}

void controlpanel::PushButton6_Action() {
    platform::Message m;
    m.icon = platform::Icon::Question;
    m.action = QStringLiteral("Exit");
    m.cancel = QStringLiteral("Cancel");
    m.text = QStringLiteral("Exit the Tournament?");
    if (platform::current().message(m) != platform::Button::Action) return;
    // The clock keeps ticking while the question is up. If the schedule ran
    // out meanwhile, the tournament has already ended and the settings are
    // restored: a second end would open a new clock.
    timerwindow* clock = timerwindow::current();
    if (!clock || !variables::gameon) return;
    variables::gameon = false;
    clock->close();
    Window1::reach()->setupdefaults();
    Window1* setup = Window1::reach();
    setup->show();
    setup->raise();
    setup->activateWindow();
}

Window2::Window2() {
    setObjectName(QStringLiteral("Window2"));
    setWindowTitle(QStringLiteral("Players"));
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(380, 96);
    QFont f;
    f.setPixelSize(12);
    StaticText1 =
        new QLabel(QStringLiteral("To Add Players, Click the Players/Rebuys/Prizes Button"), this);
    StaticText1->setObjectName(QStringLiteral("StaticText1"));
    StaticText1->setGeometry(20, 14, 340, 22);
    StaticText1->setAlignment(Qt::AlignCenter);
    StaticText1->setFont(f);
    PushButton1 = new QPushButton(QStringLiteral("OK"), this);
    PushButton1->setObjectName(QStringLiteral("PushButton1"));
    PushButton1->setGeometry(156, 54, 69, 22);
    PushButton1->setDefault(true);
    connect(PushButton1, &QPushButton::clicked, this, &Window2::PushButton1_Action);
}

void Window2::Event_Open() {
    platform::centreOnMainScreen(this);
    MenuBarVisible = !(timerwindow::current() && timerwindow::current()->FullScreen());
}

void Window2::PushButton1_Action() {
    close();
}

void Window2::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}
