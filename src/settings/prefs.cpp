#include "settings/prefs.h"
#include "app/windows.h"
#include "platform/codeset.h"
#include "platform/formkit.h"
#include "state/variables.h"
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
QFont twelve() {
    return form::pixelFont(12);
}
} // namespace

prefs::prefs() {
    setObjectName(QStringLiteral("prefs"));
    setWindowTitle(QStringLiteral("Kestrova Prefs"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(377, 186);

    GroupBox1 = new QGroupBox(this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(20, 14, 337, 118);
    CheckBox1 = new QCheckBox(QStringLiteral("Save All Settings When Tournament Starts"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setGeometry(36, 32, 281, 20);
    CheckBox1->setFont(twelve());
    StaticText1 = new QLabel(QStringLiteral("Currency Symbol:"), this);
    StaticText1->setObjectName(QStringLiteral("StaticText1"));
    StaticText1->setGeometry(36, 63, 108, 20);
    StaticText1->setFont(twelve());
    EditField1 = new QLineEdit(this);
    EditField1->setObjectName(QStringLiteral("EditField1"));
    EditField1->setGeometry(145, 62, 32, 22);
    EditField1->setFont(twelve());
    CheckBox2 =
        new QCheckBox(QStringLiteral("Warn Me When Prizepool Does Not Equal Payouts"), this);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    CheckBox2->setGeometry(36, 93, 315, 20);
    CheckBox2->setFont(twelve());
    PushButton1 = new QPushButton(QStringLiteral("OK"), this);
    PushButton1->setObjectName(QStringLiteral("PushButton1"));
    PushButton1->setGeometry(288, 144, 69, 22);
    PushButton1->setAutoDefault(false);
    PushButton1->setDefault(false);

    ctl::onChecked(CheckBox1, [this] { CheckBox1_Action(); });
    ctl::onChecked(CheckBox2, [this] { CheckBox2_Action(); });
    connect(PushButton1, &QPushButton::clicked, this, [this] { PushButton1_Action(); });
}

void prefs::Event_Open() {
    using namespace variables;
    ctl::setChecked(CheckBox1, saveallsettings == 1);
    EditField1->setText(gcurrency);
    if (noerror == 0) ctl::setChecked(CheckBox2, true);
    if (noerror == 1) ctl::setChecked(CheckBox2, false);
}

void prefs::CheckBox1_Action() {
    variables::saveallsettings = CheckBox1->isChecked() ? 1 : 0;
}

void prefs::CheckBox2_Action() {
    // read by OK
}

void prefs::PushButton1_Action() {
    using namespace variables;
    windows::setAutoSaveStatus(saveallsettings == 1
                                   ? QStringLiteral("Auto-Save All Settings Upon Start: On")
                                   : QStringLiteral("Auto-Save Settings Upon Start: Off"));
    gcurrency = EditField1->text();
    noerror = CheckBox2->isChecked() ? 0 : 1;
    close();
}
