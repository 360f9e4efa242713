#include "clock/timerwindow.h"
#include "panel/controlpanel.h"
#include "panelfixture.h"
#include "platform/codeset.h"
#include "platform/fakeplatform.h"
#include "platform/littlearrows.h"
#include "schedule/breaks.h"
#include "schedule/custominput.h"
#include "setup/Window1.h"
#include "state/defaults.h"
#include "state/variables.h"
#include "testenv.h"
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>

namespace {

void flushDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QString countdown() {
    using namespace variables;
    return QStringLiteral("%1%2:%3%4").arg(rmins2).arg(rmins1).arg(rsec2).arg(rsec1);
}

} // namespace

class TestPanel : public QObject, public PanelFixture {
    Q_OBJECT
    controlpanel* panel = nullptr;

  private slots:
    void init();
    void cleanup();
    void opensFromTheClockState();
    void pauseAndAdvance_data();
    void pauseAndAdvance();
    void advanceWhilePausedIsSettledByTheNextTick_data();
    void advanceWhilePausedIsSettledByTheNextTick();
    void playersArrows();
    void levelLengthAppliesFromTheNextLevel();
    void reopeningReloadsAndClosingClearsTheFlag();
    void exitThenCancelChangesNothing();
    void exitReturnsToSetupWithSettingsRestored();
    void exitAfterTheScheduleEndedDoesNothingMore();
    void advancingOutOfTheLastBreakEndsAtTheNextTick();
    void hintWindowIsCentred();
    void scheduleShortcutsOpenTheirWindows();
    void screenshot();
};

void TestPanel::init() {
    startTournament();
    panel = controlpanel::reach();
}

void TestPanel::cleanup() {
    closeAll();
}

void TestPanel::opensFromTheClockState() {
    QCOMPARE(panel->windowTitle(), QStringLiteral("Director's Panel"));
    QCOMPARE(panel->size(), QSize(265, 516));
    QVERIFY(clock->core().ctrl);
    QCOMPARE(panel->players()->text(), QStringLiteral("10"));
    QCOMPARE(panel->PopupMenu1()->currentText(), QStringLiteral("15 Mins"));
    QCOMPARE(panel->MenuBarVisible(), !clock->FullScreen());
    QCOMPARE(panel->pause()->text(), QStringLiteral("Pause Countdown"));
    QCOMPARE(controlpanel::reach(), panel);
}

// Puts the clock into one of the four states of a running tournament.
static void enterState(timerwindow* clock, controlpanel* panel, bool onBreak, bool paused) {
    if (onBreak) {
        variables::enablebreaks = true;
        variables::breaksafterevery = 1;
        clock->doincrease(); // level 1 ends: break 1 starts
        QVERIFY(variables::onbreak);
    }
    if (paused) panel->pause_Action();
}

void TestPanel::pauseAndAdvance_data() {
    QTest::addColumn<bool>("onBreak");
    QTest::addColumn<bool>("paused");
    QTest::addColumn<bool>("advance"); // else pause
    QTest::addColumn<int>("timer1");
    QTest::addColumn<int>("timer2");
    QTest::addColumn<bool>("breakAfter");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<qint64>("level");
    // pause toggles the timer of the phase that is on
    QTest::newRow("level running, pause")
        << false << false << false << 0 << 0 << false << "Resume Countdown" << qint64(1);
    QTest::newRow("level paused, resume")
        << false << true << false << 2 << 0 << false << "Pause Countdown" << qint64(1);
    QTest::newRow("break running, pause")
        << true << false << false << 0 << 0 << true << "Resume Countdown" << qint64(1);
    QTest::newRow("break paused, resume")
        << true << true << false << 0 << 2 << true << "Pause Countdown" << qint64(1);
    // advance ends the phase that is on
    QTest::newRow("level running, advance")
        << false << false << true << 2 << 0 << false << "Pause Countdown" << qint64(2);
    QTest::newRow("level paused, advance")
        << false << true << true << 0 << 0 << false << "Resume Countdown" << qint64(2);
    QTest::newRow("break running, advance")
        << true << false << true << 2 << 0 << false << "Pause Countdown" << qint64(2);
    QTest::newRow("break paused, advance")
        << true << true << true << 2 << 0 << false << "Resume Countdown" << qint64(2);
}

void TestPanel::pauseAndAdvance() {
    QFETCH(bool, onBreak);
    QFETCH(bool, paused);
    QFETCH(bool, advance);
    QFETCH(int, timer1);
    QFETCH(int, timer2);
    QFETCH(bool, breakAfter);
    QFETCH(QString, caption);
    QFETCH(qint64, level);
    enterState(clock, panel, onBreak, paused);
    const QString before = countdown();
    if (advance)
        panel->advance_Action();
    else
        panel->pause_Action();
    QCOMPARE(clock->Timer1()->Mode(), timer1);
    QCOMPARE(clock->Timer2()->Mode(), timer2);
    QCOMPARE(variables::onbreak, breakAfter);
    QCOMPARE(panel->pause()->text(), caption);
    QCOMPARE(variables::currentblind, level);
    QCOMPARE(clock->core().advancewhilepaused, advance && paused);
    if (!advance)
        QCOMPARE(countdown(), before); // pausing moves no digit
    else
        QCOMPARE(countdown(), QStringLiteral("15:00"));
}

void TestPanel::advanceWhilePausedIsSettledByTheNextTick_data() {
    QTest::addColumn<bool>("breakDue");
    QTest::addColumn<bool>("fromBreak");
    QTest::addColumn<QString>("settled");
    QTest::newRow("paused level, break due") << true << false << "05:00";
    QTest::newRow("paused break") << false << true << "15:00";
}

void TestPanel::advanceWhilePausedIsSettledByTheNextTick() {
    QFETCH(bool, breakDue);
    QFETCH(bool, fromBreak);
    QFETCH(QString, settled);
    if (breakDue) {
        variables::enablebreaks = true;
        variables::breaksafterevery = 1;
    }
    enterState(clock, panel, fromBreak, true);
    panel->advance_Action();
    QVERIFY(clock->core().advancewhilepaused);
    if (variables::onbreak) {
        QCOMPARE(clock->Timer2()->Mode(), 2);
        clock->Timer2_Action();
    } else {
        QCOMPARE(clock->Timer1()->Mode(), 2);
        clock->Timer1_Action();
    }
    QCOMPARE(countdown(), settled);
    QCOMPARE(clock->Timer1()->Mode(), 0);
    QCOMPARE(clock->Timer2()->Mode(), 0);
    QVERIFY(!clock->core().advancewhilepaused);
    QCOMPARE(panel->pause()->text(), QStringLiteral("Resume Countdown"));
    panel->pause_Action(); // resume runs the phase that is on
    QCOMPARE(variables::onbreak ? clock->Timer2()->Mode() : clock->Timer1()->Mode(), 2);
}

void TestPanel::playersArrows() {
    QCOMPARE(clock->core().playersleft, qint64(10));
    panel->LittleArrows1_Up(); // at the limit: the hint, nothing else
    QVERIFY(Window2::isOpen());
    QCOMPARE(clock->core().playersleft, qint64(10));
    QCOMPARE(panel->players()->text(), QStringLiteral("10"));
    Window2::current()->PushButton1_Action();
    QVERIFY(!Window2::isOpen());
    panel->LittleArrows1_Down();
    QCOMPARE(clock->core().playersleft, qint64(9));
    QCOMPARE(panel->players()->text(), QStringLiteral("9"));
    panel->LittleArrows1_Up();
    QCOMPARE(clock->core().playersleft, qint64(10));
    clock->core().playersleft = 2;
    panel->LittleArrows1_Down();
    panel->LittleArrows1_Down();
    QCOMPARE(clock->core().playersleft, qint64(1));
    QCOMPARE(panel->players()->text(), QStringLiteral("1"));
    variables::nplayers = 0; // entered players lowered below those remaining
    panel->LittleArrows1_Up();
    QCOMPARE(clock->core().playersleft, qint64(1));
    QVERIFY(Window2::isOpen());
}

void TestPanel::levelLengthAppliesFromTheNextLevel() {
    clock->Timer1_Action();
    const QString running = countdown();
    ctl::setIndex(panel->PopupMenu1(), 1);
    QCOMPARE(variables::mins, qint64(5));
    QCOMPARE(countdown(), running);
    panel->advance_Action();
    QCOMPARE(countdown(), QStringLiteral("05:00"));
}

void TestPanel::reopeningReloadsAndClosingClearsTheFlag() {
    panel->LittleArrows1_Down();
    panel->LittleArrows1_Down();
    panel->LittleArrows1_Down();
    panel->close();
    QVERIFY(!clock->core().ctrl);
    QCOMPARE(clock->Timer1()->Mode(), 2);
    flushDeletes();
    variables::mins = 7; // not offered: the row stays as designed
    panel = controlpanel::reach();
    QCOMPARE(panel->players()->text(), QStringLiteral("7"));
    QCOMPARE(panel->PopupMenu1()->currentText(), QStringLiteral("15 Mins"));
    QCOMPARE(variables::mins, qint64(7));
    panel->close();
    flushDeletes();
    variables::mins = 90;
    panel = controlpanel::reach();
    QCOMPARE(panel->PopupMenu1()->currentIndex(), 12);
}

void TestPanel::exitThenCancelChangesNothing() {
    clock->Timer1_Action();
    const QString before = countdown();
    (*fake)->answers.enqueue(platform::Button::Cancel);
    panel->PushButton6_Action();
    const auto& m = (*fake)->messages.last();
    QCOMPARE(m.text, QStringLiteral("Exit the Tournament?"));
    QCOMPARE(m.icon, platform::Icon::Question);
    QCOMPARE(m.action, QStringLiteral("Exit"));
    QCOMPARE(m.cancel, QStringLiteral("Cancel"));
    QVERIFY(m.alternate.isEmpty());
    QVERIFY(timerwindow::isOpen());
    QVERIFY(controlpanel::isOpen());
    QVERIFY(variables::gameon);
    QCOMPARE(countdown(), before);
    QCOMPARE(clock->Timer1()->Mode(), 2);
}

void TestPanel::exitReturnsToSetupWithSettingsRestored() {
    ctl::setIndex(panel->PopupMenu1(), 1);
    panel->advance_Action();
    panel->PushButton6_Action();
    QVERIFY(!variables::gameon);
    QVERIFY(!timerwindow::isOpen());
    QVERIFY(!controlpanel::isOpen());
    QVERIFY(Window1::current()->isVisible());
    QCOMPARE(variables::mins, qint64(15));
    QCOMPARE(Window1::current()->popupMenu1()->currentText(), QStringLiteral("15 Mins"));
    flushDeletes();
    variables::gameon = true;
    clock = timerwindow::reach();
    QCOMPARE(variables::currentblind, qint64(1));
}

void TestPanel::exitAfterTheScheduleEndedDoesNothingMore() {
    (*fake)->onMessage = [this](const platform::Message& m) {
        if (m.text != QLatin1String("Exit the Tournament?")) return;
        // While the question is up, the clock's tick ends the schedule.
        clock->core().quitme2 = true;
        clock->Timer1_Action();
        variables::mins = 42; // a later change the second end must not undo
    };
    panel->PushButton6_Action();
    (*fake)->onMessage = nullptr;
    QVERIFY((*fake)->messageTexts().contains(QStringLiteral("26 Blind Limit Reached")));
    QVERIFY(!timerwindow::isOpen());
    QCOMPARE(variables::mins, qint64(42));
    QVERIFY(!variables::gameon);
}

void TestPanel::advancingOutOfTheLastBreakEndsAtTheNextTick() {
    variables::enablebreaks = true;
    variables::breaksafterevery = 2;
    variables::currentblind = 26;
    clock->doincrease();
    QVERIFY(variables::onbreak);
    panel->pause_Action(); // paused or not, it ends at the first level tick
    panel->advance_Action();
    QCOMPARE(variables::currentblind, qint64(27));
    QVERIFY(clock->core().quitme2);
    QCOMPARE(clock->Timer1()->Mode(), 2);
    clock->Timer1_Action();
    QVERIFY(!timerwindow::isOpen());
    QVERIFY(!variables::gameon);
    QCOMPARE((*fake)->messageTexts().count(QStringLiteral("26 Blind Limit Reached")), 1);
    QVERIFY(Window1::current()->isVisible());
}

void TestPanel::hintWindowIsCentred() {
    (*fake)->screen = QSize(1365, 768);
    panel->LittleArrows1_Up();
    Window2* hint = Window2::current();
    QVERIFY(hint);
    QCOMPARE(hint->geometry().topLeft(), QPoint(492, 336));
    QCOMPARE(hint->windowTitle(), QStringLiteral("Players"));
    QVERIFY(hint->PushButton1()->isDefault());
    QCOMPARE(hint->MenuBarVisible(), !clock->FullScreen());
    QTest::keyClick(hint, Qt::Key_Escape);
    QVERIFY(Window2::isOpen());
    QTest::keyClick(hint, Qt::Key_Return);
    QVERIFY(!Window2::isOpen());
}

void TestPanel::scheduleShortcutsOpenTheirWindows() {
    variables::smallblind[2] = 40;
    panel->PushButton1()->click();
    custominput* editor = custominput::current();
    QVERIFY(editor && editor->isVisible());
    QCOMPARE(editor->small(2)->text(), QStringLiteral("40"));
    panel->PushButton1()->click(); // the open editor comes forward, not rebuilt
    QCOMPARE(custominput::current(), editor);
    panel->PushButton8()->click();
    QVERIFY(breaks::isOpen());
    QVERIFY(variables::gameon); // nothing else happened
    QCOMPARE(clock->Timer1()->Mode(), 2);
    editor->close();
    breaks::current()->close();
}

void TestPanel::screenshot() {
    QVERIFY(panel->grab().save(testenv::outputDir() + QStringLiteral("/panel.png")));
    panel->LittleArrows1_Up();
    QVERIFY(Window2::current()->grab().save(testenv::outputDir() +
                                            QStringLiteral("/players-hint.png")));
}

KESTROVA_TEST_MAIN(TestPanel)
#include "tst_panel.moc"
