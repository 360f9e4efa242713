// A fresh install: no data folder, so the setup window starts on the
// built-in settings. Each step button opens its window showing them, and
// its OK keeps every one of them as it was.
#include "app/builtin.h"
#include "app/windows.h"
#include "appearance/audio.h"
#include "appearance/textncolors.h"
#include "builtinlevels.h"
#include "clock/timerwindow.h"
#include "controls.h"
#include "fakeplatform.h"
#include "payouts/configwindow.h"
#include "payouts/rusure.h"
#include "schedule/breaks.h"
#include "schedule/custominput.h"
#include "setup/Window1.h"
#include "state/variables.h"
#include "testenv.h"
#include "worksheet/tablelayout.h"
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <memory>

namespace {

// The folder a saved setup would live in; init removes it and each case checks it is absent, so
// the setup window can find no saved settings.
QString dataFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/Kestrova");
}

using fixtures::kBuiltinLevels;

// Every setting as a fresh install has it, written out. Once the clock has
// drawn, its white texts read (250, 250, 250).
void expectBuiltinSettings(const QColor& white = QColor(255, 255, 255)) {
    using namespace variables;
    // The variable tables are 1-based and the fixture is 0-based: i = 0 compares smallblind[1],
    // bigblind[1] and currentante[1] with row 0 of kBuiltinLevels, and i = 25 covers level 26.
    for (int i = 0; i < 26; ++i) {
        QCOMPARE(smallblind[size_t(i + 1)], kBuiltinLevels[i][0]);
        QCOMPARE(bigblind[size_t(i + 1)], kBuiltinLevels[i][1]);
        QCOMPARE(currentante[size_t(i + 1)], kBuiltinLevels[i][2]);
    }
    QCOMPARE(mins, qint64(15));
    QCOMPARE(bmins, qint64(5));
    QCOMPARE(enablebreaks, false);
    QCOMPARE(breaksafterevery, qint64(4));
    // Each break text carries its own number, so breaktext[7] must read "This Is Break # 7";
    // breaks 1 to 25 are checked.
    for (int k = 1; k <= 25; ++k)
        QCOMPARE(breaktext[size_t(k)], QStringLiteral("This Is Break # ") + QString::number(k));
    // A single payout place takes everything: place 1 holds 100.00 and 100.00 percent, and places
    // 2 to 30 hold 0.00.
    QCOMPARE(nnumberpayouts, qint64(1));
    QCOMPARE(npayout[1], QStringLiteral("100.00"));
    QCOMPARE(npercents[1], QStringLiteral("100.00"));
    for (size_t i = 2; i <= 30; ++i) {
        QCOMPARE(npayout[i], QStringLiteral("0.00"));
        QCOMPARE(npercents[i], QStringLiteral("0.00"));
    }
    // The totals agree with the per-player values: 10 players at a buy-in of 10 give the prize of
    // 100, and 10 players at 2000 chips each give the 20000 total chips.
    QCOMPARE(nplayers, qint64(10));
    QCOMPARE(ntotalchips, qint64(20000));
    QCOMPARE(ntotalprize, qint64(100));
    QCOMPARE(rebuyamount, qint64(10));
    QCOMPARE(rebuychips, qint64(1000));
    QCOMPARE(addonamount, qint64(10));
    QCOMPARE(addonchips, qint64(1000));
    QCOMPARE(nbuyin, qint64(10));
    QCOMPARE(nccp, qint64(2000));
    QCOMPARE(noofrebuys, qint64(0));
    QCOMPARE(noofaddons, qint64(0));
    QCOMPARE(welcometext, QStringLiteral("Hold'em Tournament"));
    QCOMPARE(scrolltext, QStringLiteral("Shuffle Up And Deal"));
    for (size_t i = 1; i <= 5; ++i)
        QCOMPARE(thetextcolor[i], white);
    // Entry 0 of both tables is a filler, so sizes[i] and tops[i] pair with the 1-based
    // textsize[i] and textv[i].
    const qint64 sizes[] = {0, 64, 140, 64, 60, 64};
    const qint64 tops[] = {0, 89, 264, 417, 1, 520};
    for (size_t i = 1; i <= 5; ++i) {
        QCOMPARE(textsize[i], sizes[i]);
        QCOMPARE(textv[i], tops[i]);
    }
    QCOMPARE(bkc, qint64(2));
    QCOMPARE(picabs, QString());
    QCOMPARE(BackgroundAnimation, qint64(0));
    QCOMPARE(ShowBlindNumber, false);
    QCOMPARE(HideTimeRemaining, false);
    QCOMPARE(audiosetting, qint64(0));
    QCOMPARE(audiosetting2, qint64(0));
    QCOMPARE(sndabs, QString());
    QCOMPARE(sndabs2, QString());
    QCOMPARE(versiontext, QStringLiteral("1.0 - Kestrova Data File"));
    QCOMPARE(saveallsettings, qint64(1));
    QCOMPARE(noerror, qint64(0));
    QCOMPARE(gcurrency, QStringLiteral("$"));
}

// Each of the 26 rows of the schedule window must show its built-in level as decimal text;
// small(n), big(n) and ante(n) take the same 1-based level numbers as the variables.
void checkSchedule(QWidget* opened) {
    auto* w = qobject_cast<custominput*>(opened);
    QVERIFY(w);
    for (int i = 0; i < 26; ++i) {
        QCOMPARE(w->small(i + 1)->text(), QString::number(kBuiltinLevels[i][0]));
        QCOMPARE(w->big(i + 1)->text(), QString::number(kBuiltinLevels[i][1]));
        QCOMPARE(w->ante(i + 1)->text(), QString::number(kBuiltinLevels[i][2]));
    }
}

void checkPlayers(QWidget* opened) {
    auto* w = qobject_cast<configwindow*>(opened);
    QVERIFY(w);
    // The ten entry fields go into one list, so a single comparison reports every field that
    // differs; the order of the list decides which expected value each field is paired with.
    const QStringList fields{w->players()->text(),        w->buyin()->text(),
                             w->chipsperplayer()->text(), w->StaticText113()->text(),
                             w->EditField2()->text(),     w->EditField3()->text(),
                             w->Statictext108()->text(),  w->EditField4()->text(),
                             w->EditField5()->text(),     w->payouts()->text()};
    QCOMPARE(fields, (QStringList{"10", "10", "2000", "0", "10", "1000", "0", "10", "1000", "1"}));
    // The derived labels are products of those fields: 10 players times the 10 buy-in show as
    // $100, and 10 times 2000 chips show as 20000. The one payout of 100.00 makes the two totals
    // equal.
    QCOMPARE(w->prizepool()->text(), QStringLiteral("$100"));
    QCOMPARE(w->totalchips()->text(), QStringLiteral("20000"));
    QCOMPARE(w->totalpayout()->text(), QStringLiteral("$100.00"));
    QCOMPARE(w->totalpercent()->text(), QStringLiteral("100%"));
    QCOMPARE(w->warning()->text(), QStringLiteral("Prize Pool and Total Pay Out Are Equal"));
    QCOMPARE(w->money(1)->text(), QStringLiteral("100.00"));
    QCOMPARE(w->perce(1)->text(), QStringLiteral("100.00"));
    // With the payout count at 1, places 2 to 30 show zero and must be disabled.
    for (int i = 2; i <= 30; ++i) {
        QCOMPARE(w->money(i)->text(), QStringLiteral("0.00"));
        QVERIFY(!w->money(i)->isEnabled());
    }
}

void checkAudio(QWidget* opened) {
    auto* w = qobject_cast<audio*>(opened);
    QVERIFY(w);
    // Choice 0 of both radio groups matches audiosetting and audiosetting2 of 0, and in that state
    // neither choose button is enabled.
    QVERIFY(w->radioButton1(0)->isChecked());
    QVERIFY(w->radioButton2(0)->isChecked());
    QVERIFY(!w->choose()->isEnabled());
    QVERIFY(!w->choose2()->isEnabled());
}

void checkBreaks(QWidget* opened) {
    auto* w = qobject_cast<breaks*>(opened);
    QVERIFY(w);
    // These mirror bmins of 5, enablebreaks off, breaksafterevery of 4 and breaktext[1].
    QCOMPARE(w->popupMenu1()->currentText(), QStringLiteral("5 Mins"));
    QVERIFY(!w->CheckBox1()->isChecked());
    QCOMPARE(w->brakeinc()->text(), QStringLiteral("4"));
    QCOMPARE(w->EditField1()->text(), QStringLiteral("This Is Break # 1"));
    QCOMPARE(w->StaticText5()->text(), QStringLiteral("1"));
}

void checkAppearance(QWidget* opened) {
    auto* w = qobject_cast<textncolors*>(opened);
    QVERIFY(w);
    QCOMPARE(w->EditField1()->text(), QStringLiteral("Hold'em Tournament"));
    QCOMPARE(w->scroll()->text(), QStringLiteral("Shuffle Up And Deal"));
    QCOMPARE(w->previewbottom()->text(), QStringLiteral("Shuffle Up And Deal"));
    QCOMPARE(w->PopupMenu1()->currentText(), QStringLiteral("Brushed Blue"));
    QCOMPARE(w->PopupMenu2()->currentText(), QStringLiteral("No Animation"));
    QVERIFY(!w->cbShowBlindNumber()->isChecked());
    QVERIFY(!w->cbHideTimeRemaining()->isChecked());
    // As in the variable tables, entry 0 is an empty filler; all five text sizes are compared, but
    // only posbox 1 to 4.
    const char* sizes[] = {"", "64", "140", "64", "60", "64"};
    for (int i = 1; i <= 5; ++i) {
        QCOMPARE(w->sizebox(i)->text(), QLatin1String(sizes[i]));
        QCOMPARE(w->Oval1(i)->fillColor(), QColor(255, 255, 255));
    }
    const char* tops[] = {"", "89", "264", "417", "1"};
    for (int i = 1; i <= 4; ++i)
        QCOMPARE(w->posbox(i)->text(), QLatin1String(tops[i]));
    QCOMPARE(w->previewtimer()->textSize(), 35.0);
    QCOMPARE(w->previewplayers()->textSize(), 15.0);
    QCOMPARE(w->preview()->backdrop().size(), QSize(280, 200));
}

void checkWorksheet(QWidget* opened) {
    QVERIFY(qobject_cast<tablelayout*>(opened));
}

// One row per setup step holds the following. It has the setup window's button, by object name and
// caption, and a way to find the window that button opens. It has that window's OK, by object
// name, or null when there is none. It also has the checks of the window's contents.
struct Step {
    const char* button;
    const char* caption;
    QWidget* (*current)();
    const char* ok; // the window's OK, or none
    void (*check)(QWidget*);
};

// Wraps each window class's static current() in a plain function, so one Step type can hold all
// six.
template <class W> QWidget* currentOf() {
    return W::current();
}

// The rows follow PushButton1 to PushButton6. The OK is "PushButton1" in the schedule and breaks
// windows and "done" elsewhere. The worksheet row only checks which window opened.
const Step kSteps[] = {
    {"PushButton1", "Blinds and Ante Schedule...", &currentOf<custominput>, "PushButton1",
     &checkSchedule},
    {"PushButton2", "Players and Payout Setup...", &currentOf<configwindow>, "done", &checkPlayers},
    {"PushButton3", "Audio Alert Setup Options...", &currentOf<audio>, "done", &checkAudio},
    {"PushButton4", "Tournament Breaks Setup...", &currentOf<breaks>, "PushButton1", &checkBreaks},
    {"PushButton5", "Appearance/Display Setup...", &currentOf<textncolors>, "done",
     &checkAppearance},
    {"PushButton6", "Players/Table Worksheet (Optional)", &currentOf<tablelayout>, nullptr,
     &checkWorksheet},
};

} // namespace

// Each case runs under a fake platform held for the whole case, and the step case runs once per
// row of kSteps.
class TestFreshInstall : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();
    void stepWindowsShowAndKeepTheBuiltInSettings_data();
    void stepWindowsShowAndKeepTheBuiltInSettings();
    void windowsOverTheClockKeepTheBuiltInSettings();

  private:
    // Created in init and reset as the last step of cleanup, after every window is gone, so the
    // fake is still in place while the windows close.
    std::unique_ptr<platform::FakeGuard> fake_;
};

void TestFreshInstall::init() {
    // The fake goes in first, then the data folder and the variables are cleared, so the
    // Window1::reach of each case opens on the built-in settings.
    fake_ = std::make_unique<platform::FakeGuard>();
    QDir(dataFolder()).removeRecursively();
    variables::resetToStartValues();
}

void TestFreshInstall::cleanup() {
    // Each step window still open is closed. Then the posted deferred deletions are run, so
    // windows that delete themselves on close are gone before the lookups below.
    for (const Step& s : kSteps)
        if (QWidget* w = s.current()) w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete tablelayout::current(); // it may only hide on close
    if (timerwindow* c = timerwindow::current()) {
        // The running flag is cleared before the clock is deleted, so the next case does not start
        // with a tournament under way.
        variables::gameon = false;
        delete c;
    }
    delete Window1::current();
    fake_.reset();
}

void TestFreshInstall::stepWindowsShowAndKeepTheBuiltInSettings_data() {
    QTest::addColumn<int>("step");
    // Each row is named after its button's caption, so a failure names the step.
    for (int i = 0; i < int(std::size(kSteps)); ++i)
        QTest::newRow(kSteps[i].caption) << i;
}

void TestFreshInstall::stepWindowsShowAndKeepTheBuiltInSettings() {
    QFETCH(int, step);
    const Step& s = kSteps[step];
    QVERIFY(!QDir(dataFolder()).exists());
    Window1* w = Window1::reach();
    expectBuiltinSettings();
    // A failed QCOMPARE inside a helper only returns from that helper; this line stops the case
    // before it goes on from a known-bad state.
    if (QTest::currentTestFailed()) return;

    auto* button = w->findChild<QAbstractButton*>(QLatin1String(s.button));
    QVERIFY(button);
    QCOMPARE(button->text(), QLatin1String(s.caption));
    QTest::mouseClick(button, Qt::LeftButton);
    // The window must be open and visible as soon as the click returns.
    QWidget* opened = s.current();
    QVERIFY(opened);
    QVERIFY(opened->isVisible());
    s.check(opened);
    if (QTest::currentTestFailed()) return;

    if (s.ok) {
        controls::press(opened, s.ok);
        QVERIFY2(!s.current(), "OK left the window open");
        QVERIFY(!rusure::current());
    }
    // The fake records every message box, and a fresh install must raise none.
    QVERIFY((*fake_)->messages.isEmpty());
    // Checking again after the OK proves the window wrote back exactly the values it showed.
    expectBuiltinSettings();
}

void TestFreshInstall::windowsOverTheClockKeepTheBuiltInSettings() {
    // "Start Tournament" on a fresh install, then the players and the
    // appearance windows opened over the clock and their OK pressed.
    Window1* w = Window1::reach();
    // On a fresh install, start opens the clock and marks a tournament as running.
    controls::press(w, "start");
    timerwindow* c = timerwindow::current();
    QVERIFY(c);
    QVERIFY(variables::gameon);
    const QColor drawnWhite(250, 250, 250);
    expectBuiltinSettings(drawnWhite);
    if (QTest::currentTestFailed()) return;

    // The players window is opened over the running clock through windows, not through the setup
    // window's button.
    windows::openPlayers();
    QWidget* players = configwindow::current();
    QVERIFY(players);
    checkPlayers(players);
    controls::press(players, "done");
    QVERIFY(!configwindow::current());
    QVERIFY(!rusure::current());
    expectBuiltinSettings(drawnWhite);
    if (QTest::currentTestFailed()) return;

    windows::openAppearance();
    QWidget* look = textncolors::current();
    QVERIFY(look);
    controls::press(look, "done");
    QVERIFY(!textncolors::current());
    expectBuiltinSettings(drawnWhite);
    // The clock's background is "Brushed Blue" again, picture for picture.
    const QImage* blue = builtin::_x_bk2b();
    QVERIFY(blue);
    QCOMPARE(variables::custompic.size(), blue->size());
    for (const QPoint p : {QPoint(5, 5), QPoint(blue->width() / 2, blue->height() / 2),
                           QPoint(blue->width() - 5, blue->height() - 5)})
        QCOMPARE(variables::custompic.pixelColor(p), blue->pixelColor(p));
    QVERIFY((*fake_)->messages.isEmpty());
    QVERIFY(timerwindow::current());
}

KESTROVA_TEST_MAIN(TestFreshInstall)
#include "tst_freshinstall.moc"
