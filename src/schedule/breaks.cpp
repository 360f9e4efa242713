/*
 * Edits the break settings held in variables: whether breaks are on, how many blind increases come
 * between breaks, the break length and one message per break. Event_Open loads the stored values
 * into the controls and always shows break 1. Each handler then writes its change straight back,
 * except the message field. That text is stored only for the break shown, when the arrows move to
 * another break or when OK closes the window. The step rules live in schedule, and each step
 * starts from the number the window's own label shows.
 */
#include "schedule/breaks.h"
#include "app/App.h"
#include "app/num.h"
#include "app/windows.h"
#include "platform/ctl.h"
#include "platform/formkit.h"
#include "platform/littlearrows.h"
#include "platform/placement.h"
#include "platform/platform.h"
#include "schedule/schedulecalc.h"
#include "state/variables.h"
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Break numbers index breaktext directly, so a number outside 1 to schedule::kBreaks read from the
// label is never used as an index.
bool isBreakNumber(qint64 n) {
    return n >= 1 && n <= schedule::kBreaks;
}

} // namespace

breaks::breaks() {
    Layout();
    CreateControls();
}

void breaks::Layout() {
    form::modalDialog(this, "breaks", QStringLiteral("Break Setup"));
    setFixedSize(kWidth, kHeight);
}

void breaks::CreateControls() {
    popupMenu1_ = new QComboBox(this);
    popupMenu1_->setObjectName(QStringLiteral("popupMenu1"));
    popupMenu1_->addItems(minutes::rowTexts());
    popupMenu1_->setCurrentIndex(3);
    popupMenu1_->setGeometry(126, 105, 139, 21);
    ctl::onIndex(popupMenu1_, [this] { popupMenu1_Change(); });

    StaticText1_ =
        form::label(this, "StaticText1", {20, 66, 100, 20}, QStringLiteral("Break After Every"));

    CheckBox1_ = new QCheckBox(QStringLiteral("Enable Breaks During Tournament"), this);
    CheckBox1_->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1_->setFont(form::pixelFont(12));
    CheckBox1_->setChecked(false);
    CheckBox1_->setGeometry(20, 20, 245, 19);
    // Wired to clicked rather than toggled, so the setChecked calls in Event_Open store nothing;
    // only the director's clicks change the setting.
    connect(CheckBox1_, &QCheckBox::clicked, this, [this] { CheckBox1_Action(CheckBox1_); });

    brakeinc_ = form::label(this, "brakeinc", {126, 66, 19, 20}, QStringLiteral("X"));

    LittleArrows1_ = new platform::LittleArrows(this);
    LittleArrows1_->setObjectName(QStringLiteral("LittleArrows1"));
    LittleArrows1_->setGeometry(150, 63, 13, 23);
    connect(LittleArrows1_, &platform::LittleArrows::Up, this, [this] { LittleArrows1_Up(); });
    connect(LittleArrows1_, &platform::LittleArrows::Down, this, [this] { LittleArrows1_Down(); });

    StaticText2_ =
        form::label(this, "StaticText2", {169, 66, 96, 20}, QStringLiteral("Blind Increases"));
    StaticText3_ =
        form::label(this, "StaticText3", {20, 106, 100, 20}, QStringLiteral("Break Duration:"));

    PushButton1_ = form::button(this, "PushButton1", {196, 207, 69, 22}, QStringLiteral("OK"));
    connect(PushButton1_, &QPushButton::clicked, this, [this] { PushButton1_Action(); });

    StaticText4_ =
        form::label(this, "StaticText4", {20, 143, 156, 20}, QStringLiteral("Message For Break #"));
    StaticText5_ = form::label(this, "StaticText5", {151, 143, 26, 20}, QStringLiteral("X"));

    LittleArrows2_ = new platform::LittleArrows(this);
    LittleArrows2_->setObjectName(QStringLiteral("LittleArrows2"));
    LittleArrows2_->setGeometry(185, 140, 13, 23);
    connect(LittleArrows2_, &platform::LittleArrows::Up, this, [this] { LittleArrows2_Up(); });
    connect(LittleArrows2_, &platform::LittleArrows::Down, this, [this] { LittleArrows2_Down(); });

    EditField1_ = form::field(this, "EditField1", {20, 168, 245, 22});
    Separator1_ = form::separator(this, "Separator1", {20, 49, 245, 4});
}

QList<QWidget*> breaks::dependentControls() const {
    return {StaticText1_, brakeinc_,    LittleArrows1_, StaticText2_,   StaticText3_,
            popupMenu1_,  StaticText4_, StaticText5_,   LittleArrows2_, EditField1_};
}

void breaks::setDependentEnabled(bool on) {
    for (QWidget* w : dependentControls())
        w->setEnabled(on);
}

void breaks::Event_Open() {
    windows::placeSettingWindow(this, menuBarFlag);

    // The message field always opens on break 1, whatever break was shown when the window last
    // closed; the label is set to match below.
    CheckBox1_->setChecked(variables::enablebreaks);
    setDependentEnabled(variables::enablebreaks);
    brakeinc_->setText(App::bignums(variables::breaksafterevery));
    // A length that no row offers leaves the design row and the stored value.
    const int row = minutes::rowFor(variables::bmins);
    if (row >= 0) ctl::setIndex(popupMenu1_, row);
    ctl::setText(EditField1_, variables::breaktext[1]);
    StaticText5_->setText(QStringLiteral("1"));
}

// Turning breaks off only disables the ten dependent controls; the stored count, length and
// messages stay as they were.
void breaks::CheckBox1_Action(QCheckBox* box) {
    variables::enablebreaks = box->isChecked();
    setDependentEnabled(variables::enablebreaks);
}

// schedule::breakCountStep returns nothing when no step is possible, and then neither the label
// nor the stored count changes. The repaint draws the new number at once rather than at the next
// paint event.
void breaks::stepCount(bool up) {
    const qint64 shown = num::intVal(brakeinc_->text());
    if (const auto next = schedule::breakCountStep(shown, variables::breaksafterevery, up)) {
        variables::breaksafterevery = *next;
        brakeinc_->setText(App::bignums(variables::breaksafterevery));
    }
    brakeinc_->repaint();
}

void breaks::LittleArrows1_Up() {
    stepCount(true);
}
void breaks::LittleArrows1_Down() {
    stepCount(false);
}

// A row that maps to no positive length leaves bmins unchanged.
void breaks::popupMenu1_Change() {
    const int m = minutes::forRow(popupMenu1_->currentIndex());
    if (m > 0) variables::bmins = m;
}

// When no next break exists, nothing is stored and the field keeps its text. Otherwise the shown
// break's message is stored first, cut to one line. The label then moves on, and the next break's
// message is loaded from the number read back from it. If stepping up from 3 gives 4, breaktext[3]
// takes the field's text and the field then shows breaktext[4].
void breaks::stepBreak(bool up) {
    const qint64 n = num::intVal(StaticText5_->text());
    const auto next = schedule::breakNumberStep(n, up);
    if (!next) return;
    if (isBreakNumber(n)) variables::breaktext[size_t(n)] = form::oneLine(EditField1_->text());
    StaticText5_->setText(QString::number(*next));
    const qint64 shown = num::intVal(StaticText5_->text());
    if (isBreakNumber(shown)) ctl::setText(EditField1_, variables::breaktext[size_t(shown)]);
}

void breaks::LittleArrows2_Up() {
    stepBreak(true);
}
void breaks::LittleArrows2_Down() {
    stepBreak(false);
}

// OK stores the message of the break still shown, which no arrow step has saved yet; every other
// setting was stored when it changed.
void breaks::PushButton1_Action() {
    const qint64 n = num::intVal(StaticText5_->text());
    if (isBreakNumber(n)) variables::breaktext[size_t(n)] = form::oneLine(EditField1_->text());
    close();
}
