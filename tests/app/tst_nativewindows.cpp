// Only top-level windows get a window of the window system: a control made
// native drags every sibling along (some 220 X windows for the players
// window's controls), which the director pays for in redraws.
#include "app/windows.h"
#include "clock/timerwindow.h"
#include "controls.h"
#include "fakeplatform.h"
#include "panel/controlpanel.h"
#include "payouts/configwindow.h"
#include "payouts/rusure.h"
#include "platform/ctl.h"
#include "setup/Window1.h"
#include "state/defaults.h"
#include "state/variables.h"
#include "testenv.h"
#include <QCheckBox>
#include <QDir>

namespace {

// Every control (not a window) that has a window-system window of its own.
QStringList nativeControls() {
    QStringList found;
    for (QWidget* w : QApplication::allWidgets()) {
        if (w->isWindow()) continue;
        if (w->internalWinId() || w->testAttribute(Qt::WA_NativeWindow))
            found << w->window()->objectName() + QLatin1Char('/') + w->objectName();
    }
    return found;
}

} // namespace

class TestNativeWindows : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();
    void overTheClock_data();
    void overTheClock();
    void areYouSureOverThePlayersWindow_data();
    void areYouSureOverThePlayersWindow();

  private:
    platform::FakeGuard* fake_ = nullptr;
};

void TestNativeWindows::init() {
    variables::resetToStartValues();
    QDir(defaults::dataFolder()).removeRecursively();
    fake_ = new platform::FakeGuard;
    Window1::reach()->setupdefaults();
}

void TestNativeWindows::cleanup() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w != Window1::current() && w != timerwindow::current()) w->close();
    if (timerwindow::current()) {
        variables::gameon = false;
        timerwindow::current()->close();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (Window1* s = Window1::current()) s->hide();
    delete fake_;
    fake_ = nullptr;
}

void TestNativeWindows::overTheClock_data() {
    QTest::addColumn<QString>("button");
    QTest::newRow("Players/Rebuys/Prizes") << "PushButton9";
    QTest::newRow("Revise Blinds / Antes") << "PushButton1";
    QTest::newRow("Breaks Duration Setup") << "PushButton8";
    QTest::newRow("Players/Table Worksheet") << "PushButton10";
    QTest::newRow("Change Audio Options") << "PushButton3";
    QTest::newRow("Display Settings") << "PushButton7";
    QTest::newRow("Toggle Full Screen") << "toggle";
}

void TestNativeWindows::overTheClock() {
    QFETCH(QString, button);
    variables::gameon = true;
    timerwindow::reach();
    windows::openPanel();
    controlpanel* panel = controlpanel::current();
    QVERIFY(panel);
    QApplication::setActiveWindow(panel); // the director works in the panel
    QCOMPARE(nativeControls(), QStringList());
    controls::press(panel, qPrintable(button));
    QCoreApplication::processEvents();
    QCOMPARE(nativeControls(), QStringList());
    // The hint the players' Up arrow shows when the field is full.
    if (button == QLatin1String("toggle")) {
        panel->LittleArrows1_Up();
        QVERIFY(Window2::current());
        QCOMPARE(nativeControls(), QStringList());
    }
}

void TestNativeWindows::areYouSureOverThePlayersWindow_data() {
    QTest::addColumn<bool>("duringTournament");
    QTest::newRow("before the tournament") << false;
    QTest::newRow("from the panel over the clock") << true;
}

// "Are You Sure?" stands over the players window that asks; its buttons,
// clicked, do what they say, and no control becomes native on the way.
void TestNativeWindows::areYouSureOverThePlayersWindow() {
    QFETCH(bool, duringTournament);
    if (duringTournament) {
        variables::gameon = true;
        timerwindow::reach();
        windows::openPanel();
        QApplication::setActiveWindow(controlpanel::current());
        controls::press(controlpanel::current(), "PushButton9");
    } else {
        controls::press(Window1::current(), "PushButton2");
    }
    configwindow* players = configwindow::current();
    QVERIFY(players && players->isVisible());
    QApplication::setActiveWindow(players);
    const QString before = variables::npayout[1];
    ctl::setText(players->money(1), QStringLiteral("99.99"));

    // "Cancel": the players window stays with its entries, nothing stored.
    controls::press(players, "done");
    rusure* r = rusure::current();
    QVERIFY(r && r->isVisible());
    QCOMPARE(nativeControls(), QStringList());
    controls::press(r, "PushButton2");
    QVERIFY(!rusure::isOpen());
    QCOMPARE(configwindow::current(), players);
    QCOMPARE(players->money(1)->text(), QStringLiteral("99.99"));
    QCOMPARE(variables::npayout[1], before);

    // "Don't Ask Again" ticked, then "OK": stored, both windows gone, and
    // the next unequal pool is not asked about.
    controls::press(players, "done");
    r = rusure::current();
    QVERIFY(r);
    controls::press(r, "CheckBox1", controls::At::LeftEdge);
    QVERIFY(r->CheckBox1()->isChecked());
    controls::press(r, "PushButton1");
    QVERIFY(!rusure::isOpen());
    QVERIFY(!configwindow::isOpen());
    QCOMPARE(variables::noerror, qint64(1));
    QCOMPARE(variables::npayout[1], QStringLiteral("99.99"));
    QCOMPARE(nativeControls(), QStringList());
}

KESTROVA_TEST_MAIN(TestNativeWindows)
#include "tst_nativewindows.moc"
