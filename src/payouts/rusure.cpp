#include "payouts/rusure.h"
#include "payouts/confirm.h"
#include "platform/formkit.h"
#include "state/variables.h"
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <utility>

namespace {
// The window the question is about to stand over, while askNotEqual builds it.
QWidget* askedOver = nullptr;
} // namespace

void payouts::askNotEqual(QWidget* over, std::function<void()> onOk) {
    askedOver = over;
    rusure* r = rusure::reach();
    askedOver = nullptr;
    if (r) r->onOk_ = std::move(onOk);
}

// Stands over the window whose question it asks.
rusure::rusure() : SingleWindow(askedOver) {
    Layout();
    CreateControls();
}

void rusure::Layout() {
    form::modalDialog(this, "rusure", QStringLiteral("Are You Sure?"));
    setFixedSize(kWidth, kHeight);
}

void rusure::CreateControls() {
    GroupBox1_ = new QGroupBox(this);
    form::place(GroupBox1_, "GroupBox1", {20, 14, 331, 70});
    GroupBox1_->setFont(form::pixelFont(12));

    form::Caption top;
    top.align = Qt::AlignLeft | Qt::AlignTop;
    StaticText1_ = form::label(GroupBox1_, "StaticText1", {33 - 20, 37 - 14, 311, 34},
                               QStringLiteral("The Total Prize Pool And Total Payouts Are Not "
                                              "Equal. \nDo You Wish To Continue?"),
                               top);

    // Return presses "Cancel" wherever the focus is, never "OK".
    PushButton1_ = form::button(this, "PushButton1", {282, 96, 69, 22}, QStringLiteral("OK"));
    connect(PushButton1_, &QPushButton::clicked, this, [this] { PushButton1_Action(); });
    PushButton2_ = form::button(this, "PushButton2", {201, 96, 69, 22}, QStringLiteral("Cancel"));
    PushButton2_->setDefault(true);
    pressOnReturn(PushButton2_);
    connect(PushButton2_, &QPushButton::clicked, this, [this] { PushButton2_Action(); });

    CheckBox1_ = new QCheckBox(QStringLiteral("Don't Ask Again"), this);
    form::place(CheckBox1_, "CheckBox1", {20, 96, 158, 17});
    CheckBox1_->setFont(form::pixelFont(12));
    CheckBox1_->setChecked(false);
}

void rusure::PushButton1_Action() {
    if (CheckBox1_->isChecked()) variables::noerror = 1;
    // The window that asked stays open beneath until it stores. Taken out
    // first: what it runs may close the asking window and this one with it.
    const std::function<void()> onOk = std::exchange(onOk_, nullptr);
    if (onOk) onOk();
    close();
}

void rusure::PushButton2_Action() {
    close();
}
