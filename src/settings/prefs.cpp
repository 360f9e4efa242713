/*
 * Shows the three preferences from variables when the window opens and writes them back when it
 * closes. The auto-save box writes its variable at once. The currency symbol and the warning box
 * wait for store, which runs on OK or on a close that is not part of quitting.
 */
#include "settings/prefs.h"
#include "app/windows.h"
#include "platform/ctl.h"
#include "platform/formkit.h"
#include "state/variables.h"
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

prefs::prefs() {
    setObjectName(QStringLiteral("prefs"));
    setWindowTitle(QStringLiteral("Kestrova Prefs"));
    // These flags ask for a title bar without the standard title-bar buttons; application modality
    // blocks the other windows while this one is open.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(377, 186);

    GroupBox1_ = new QGroupBox(this);
    form::place(GroupBox1_, "GroupBox1", QRect(20, 14, 337, 118));
    CheckBox1_ = form::checkBox(this, "CheckBox1", QRect(36, 32, 281, 20),
                                QStringLiteral("Save All Settings When Tournament Starts"));
    StaticText1_ = form::label(this, "StaticText1", QRect(36, 63, 108, 20),
                               QStringLiteral("Currency Symbol:"), {.fit = false});
    EditField1_ = form::field(this, "EditField1", QRect(145, 62, 32, 22));
    CheckBox2_ = form::checkBox(this, "CheckBox2", QRect(36, 93, 315, 20),
                                QStringLiteral("Warn Me When Prizepool Does Not Equal Payouts"));
    PushButton1_ = form::button(this, "PushButton1", QRect(288, 144, 69, 22), QStringLiteral("OK"));

    ctl::onChecked(CheckBox1_, [this] { CheckBox1_Action(); });
    ctl::onChecked(CheckBox2_, [this] { CheckBox2_Action(); });
    connect(PushButton1_, &QPushButton::clicked, this, [this] { PushButton1_Action(); });
}

void prefs::Event_Open() {
    using namespace variables;
    ctl::setChecked(CheckBox1_, saveallsettings == 1);
    EditField1_->setText(gcurrency);
    // noerror 0 means warn; any value other than 0 or 1 leaves the box as it was.
    if (noerror == 0) ctl::setChecked(CheckBox2_, true);
    if (noerror == 1) ctl::setChecked(CheckBox2_, false);
}

void prefs::CheckBox1_Action() {
    variables::saveallsettings = CheckBox1_->isChecked() ? 1 : 0;
}

void prefs::CheckBox2_Action() {
    // read by OK
}

bool prefs::CancelClose(bool appQuitting) {
    // A window manager may give the window a close box of its own: it does
    // what OK does, so the edits are kept and the status line follows them.
    if (!appQuitting && !stored_) store();
    return false;
}

void prefs::PushButton1_Action() {
    store();
    close();
}

void prefs::store() {
    // stored_ keeps a later CancelClose from storing a second time after OK has already stored.
    stored_ = true;
    using namespace variables;
    // The status line follows saveallsettings, which CheckBox1 has already set, so it matches the
    // box as it now stands.
    windows::setAutoSaveStatus(saveallsettings == 1
                                   ? QStringLiteral("Auto-Save All Settings Upon Start: On")
                                   : QStringLiteral("Auto-Save Settings Upon Start: Off"));
    gcurrency = EditField1_->text();
    // A checked box means warn while a noerror of 0 means warn, so the value is inverted.
    noerror = CheckBox2_->isChecked() ? 0 : 1;
}
